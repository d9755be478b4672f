/*
 * Turns touches into button presses and keeps each button's look in step with its state. A Menu
 * listens for touches on behalf of its items: TouchBegan picks an item and holds it in selected_,
 * TouchMoved switches its pressed look as the finger leaves and returns, and TouchEnded runs its
 * callback if it can still be pressed. While selected_ is set, a further touch is refused, so
 * every way out of a press must clear it. Items only hold flags and a callback; a change of flag
 * goes through UpdateLook, where sprite items swap pictures and label items recolour or zoom their
 * caption.
 */
#include "engine/render/menu.h"

#include "engine/core/director.h"
#include "engine/render/sprite_frame_cache.h"

namespace engine {

// ---- MenuItem

std::shared_ptr<MenuItem> MenuItem::Create(Callback callback) {
    auto item = std::make_shared<MenuItem>();
    item->SetCallback(std::move(callback));
    return item;
}

// A button dims and greys as a whole, its pictures and caption with it: screens show an
// unavailable choice by the button's own opacity or colour.
MenuItem::MenuItem() {
    SetCascadeOpacityEnabled(true);
    SetCascadeColorEnabled(true);
}

void MenuItem::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Disabling drops the press as well, so the item does not come back looking pressed when it is
    // enabled again.
    if (!enabled) selected_ = false;
    UpdateLook();
}

void MenuItem::Selected() {
    selected_ = true;
    UpdateLook();
}

void MenuItem::Unselected() {
    selected_ = false;
    UpdateLook();
}

void MenuItem::Activate() {
    // A disabled item or one without a callback ignores the call. The selected state plays no
    // part, so code can activate an item without a touch.
    if (!enabled_ || !callback_) return;
    // The callback may drop the last owner of this item or replace its own callback.
    std::shared_ptr<Node> keep = shared_from_this();
    Callback callback = callback_;
    callback(this);
}

// ---- MenuItemSprite

std::shared_ptr<MenuItemSprite> MenuItemSprite::Create(std::shared_ptr<Sprite> normal,
                                                       std::shared_ptr<Sprite> pressed,
                                                       std::shared_ptr<Sprite> disabled, Callback callback) {
    // The normal picture is required because UpdateLook falls back on it; the other two may be
    // null.
    if (!normal) return nullptr;
    auto item = std::make_shared<MenuItemSprite>();
    item->SetNormalImage(std::move(normal));
    item->SetPressedImage(std::move(pressed));
    item->SetDisabledImage(std::move(disabled));
    item->SetCallback(std::move(callback));
    return item;
}

void MenuItemSprite::Replace(std::shared_ptr<Sprite>& slot, std::shared_ptr<Sprite> sprite) {
    // The old sprite is removed while the slot still owns it, so the raw pointer is valid during
    // the call.
    if (slot) RemoveChild(slot.get());
    slot = std::move(sprite);
    if (slot) {
        // Pictures are pinned by their lower-left corner, so pictures of different sizes line up
        // there and not at their centres.
        slot->SetAnchorPoint({0, 0});
        slot->SetPosition(0, 0);
        AddChild(slot);
    }
    // Decides at once whether the new sprite is the one to show, so a pressed picture set on an
    // idle button is hidden.
    UpdateLook();
}

void MenuItemSprite::SetNormalImage(std::shared_ptr<Sprite> sprite) {
    // Null is ignored, unlike for the other two pictures, so a button cannot lose its normal
    // picture.
    if (!sprite) return;
    // The size is read before the move empties the pointer. Only the normal picture sets the
    // item's size; the others leave it alone.
    SetContentSize(sprite->GetContentSize());
    Replace(normal_, std::move(sprite));
}

void MenuItemSprite::SetPressedImage(std::shared_ptr<Sprite> sprite) {
    Replace(pressed_, std::move(sprite));
}

void MenuItemSprite::SetDisabledImage(std::shared_ptr<Sprite> sprite) {
    Replace(disabled_, std::move(sprite));
}

void MenuItemSprite::UpdateLook() {
    // Starts from the normal picture and replaces it only when the state has one of its own: a
    // disabled button without a disabled picture still shows the normal one.
    Sprite* shown = normal_.get();
    if (!IsEnabled() && disabled_) shown = disabled_.get();
    if (IsEnabled() && IsSelected() && pressed_) shown = pressed_.get();
    for (Sprite* sprite : {normal_.get(), pressed_.get(), disabled_.get()}) {
        if (sprite) sprite->SetVisible(sprite == shown);
    }
}

// ---- MenuItemImage

std::shared_ptr<Sprite> MenuItemImage::Picture(const std::string& name) const {
    // The source is given when the item is built, so pictures changed by name later are looked up
    // in the same place.
    return source_ == Source::Files ? Sprite::Create(name) : Sprite::CreateWithFrameName(name);
}

std::shared_ptr<MenuItemImage> MenuItemImage::Build(Source source, const std::string& normal,
                                                    const std::string& pressed, const std::string& disabled,
                                                    Callback callback) {
    auto item = std::make_shared<MenuItemImage>(source);
    if (!item->SetNormalPicture(normal)) return nullptr;
    // An empty name means no such picture, but a name that cannot be loaded fails the whole build.
    if (!pressed.empty() && !item->SetPressedPicture(pressed)) return nullptr;
    if (!disabled.empty() && !item->SetDisabledPicture(disabled)) return nullptr;
    item->SetCallback(std::move(callback));
    return item;
}

std::shared_ptr<MenuItemImage> MenuItemImage::Create(const std::string& normal, const std::string& pressed,
                                                     const std::string& disabled, Callback callback) {
    return Build(Source::Files, normal, pressed, disabled, std::move(callback));
}

std::shared_ptr<MenuItemImage> MenuItemImage::CreateWithFrameNames(const std::string& normal,
                                                                   const std::string& pressed,
                                                                   const std::string& disabled,
                                                                   Callback callback) {
    return Build(Source::Frames, normal, pressed, disabled, std::move(callback));
}

bool MenuItemImage::SetNormalPicture(const std::string& name) {
    auto sprite = Picture(name);
    // On failure the old picture stays and the caller learns of it from the result.
    if (!sprite) return false;
    SetNormalImage(std::move(sprite));
    return true;
}

// The member pointer says which slot to set, so the pressed and disabled pictures follow the same
// rules.
bool MenuItemImage::SetOptionalPicture(const std::string& name,
                                       void (MenuItemSprite::*set)(std::shared_ptr<Sprite>)) {
    // An empty name clears the picture; an unknown one leaves the button as it was.
    if (name.empty()) {
        (this->*set)(nullptr);
        return true;
    }
    auto sprite = Picture(name);
    if (!sprite) return false;
    (this->*set)(std::move(sprite));
    return true;
}

bool MenuItemImage::SetPressedPicture(const std::string& name) {
    return SetOptionalPicture(name, &MenuItemSprite::SetPressedImage);
}

bool MenuItemImage::SetDisabledPicture(const std::string& name) {
    return SetOptionalPicture(name, &MenuItemSprite::SetDisabledImage);
}

// ---- MenuItemLabel

namespace {
// A caption 200 wide is drawn 220 wide while pressed. The item keeps the unscaled size, so its own
// bounds do not grow with the zoom.
constexpr float kPressedZoom = 1.1f;
}

std::shared_ptr<MenuItemLabel> MenuItemLabel::Create(std::shared_ptr<Label> label, Callback callback) {
    if (!label) return nullptr;
    auto item = std::make_shared<MenuItemLabel>();
    item->label_ = label;
    // Centred in the item, so the pressed zoom grows it about its middle.
    label->SetAnchorPoint({0.5f, 0.5f});
    item->AddChild(label);
    item->FitToLabel();
    item->SetCallback(std::move(callback));
    return item;
}

void MenuItemLabel::FitToLabel() {
    Size size = label_->GetContentSize();
    // This runs at every visit, so the size is set only when it has really changed.
    if (GetContentSize() != size) SetContentSize(size);
    label_->SetPosition(size.width / 2, size.height / 2);
}

void MenuItemLabel::SetString(const std::string& text) {
    // The label measures its new text inside this call, so FitToLabel already reads the new size.
    label_->SetString(text);
    FitToLabel();
}

void MenuItemLabel::SetDisabledColor(Color3B color) {
    disabledColor_ = color;
    // If the item is greyed now, the last colour branch of UpdateLook applies the new colour at
    // once.
    UpdateLook();
}

void MenuItemLabel::Visit(Canvas& canvas, const DrawState& parentState) {
    FitToLabel();  // the caption may have been changed through the label itself
    MenuItem::Visit(canvas, parentState);
}

void MenuItemLabel::UpdateLook() {
    if (!label_) return;
    // The colour is touched only when the enabled state flips, so a caption coloured
    // after creation keeps its colour through presses.
    if (!IsEnabled() && !greyed_) {
        // Saved only on the step into grey. Saving again while greyed would store the grey itself
        // and lose the real colour.
        enabledColor_ = label_->GetColor();
        label_->SetColor(disabledColor_);
        greyed_ = true;
    } else if (IsEnabled() && greyed_) {
        label_->SetColor(enabledColor_);
        greyed_ = false;
    } else if (greyed_) {
        // Reached while the item stays disabled. A colour put on the caption meanwhile is
        // overwritten here, and enabling restores the saved one.
        label_->SetColor(disabledColor_);
    }
    label_->SetScale(IsEnabled() && IsSelected() ? kPressedZoom : 1.0f);
}

// ---- Menu

std::shared_ptr<Menu> Menu::Create(const std::vector<std::shared_ptr<MenuItem>>& items) {
    auto menu = std::make_shared<Menu>();
    for (const auto& item : items) menu->AddItem(item);
    return menu;
}

Menu::Menu() {
    // With this anchor and the design size, a menu placed at (0, 0) lets its items use design
    // coordinates directly.
    SetAnchorPoint({0, 0});
    SetContentSize(Director::Get().GetDesignSize());
    auto listener = std::make_shared<TouchListener>();
    listener->swallowTouches = true;
    // The callbacks capture a plain `this`, so the listener must not call them once the menu is
    // gone.
    listener->onTouchBegan = [this](const Touch& touch) { return TouchBegan(touch); };
    listener->onTouchMoved = [this](const Touch& touch) { TouchMoved(touch); };
    listener->onTouchEnded = [this](const Touch& touch) { TouchEnded(touch); };
    listener->onTouchCancelled = [this](const Touch& touch) { TouchCancelled(touch); };
    listener->claimsAt = [this](Vec2 point) { return ClaimsAt(point); };
    listener->tapTargets = [this] { return TapTargets(); };
    AddTouchListener(listener);
}

bool Menu::ClaimsAt(Vec2 world) const {
    // The same conditions as in TouchBegan, but without starting a press. Keep the two in step, or
    // the answer will differ from what a touch does.
    return enabled_ && IsVisibleInTree() && !selected_ && ItemAt(world) != nullptr;
}

// A button whose centre lies under another of the group's buttons cannot be pressed there.
std::vector<TapTarget> Menu::TapTargets() const {
    std::vector<TapTarget> targets;
    const auto& children = GetChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(it->get());
        if (!item || !item->IsVisible() || !item->IsEnabled()) continue;
        Size size = item->GetContentSize();
        Vec2 centre = item->ConvertToWorldSpace({size.width / 2, size.height / 2});
        // Of two buttons with the same centre, only the one ItemAt finds first is listed. Targets
        // come out in that same last-to-first order.
        if (ItemAt(centre) == item) targets.push_back({item, centre});
    }
    return targets;
}

void Menu::AddItem(const std::shared_ptr<MenuItem>& item, int zOrder, int tag) {
    // Null is skipped, so the result of a failed Create can be passed in directly.
    if (item) AddChild(item, zOrder, tag);
}

MenuItem* Menu::ItemAt(Vec2 world) const {
    const auto& children = GetChildren();
    // Goes from the last child to the first, so the later of two overlapping items wins. Hidden
    // and disabled items are passed over, and one beneath them can still be pressed.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(it->get());
        if (item && item->IsVisible() && item->IsEnabled() && item->HitTest(world)) return item;
    }
    return nullptr;
}

namespace {
// The pressed item still counts as under the finger only while it can still be pressed.
bool StillPressable(const Menu& menu, MenuItem& item, Vec2 location) {
    // The item may have been moved to another parent, hidden or disabled since the press began, so
    // all of this is asked again with each move and at the end.
    return menu.IsEnabled() && item.GetParent() == &menu && item.IsRunning() && item.IsVisibleInTree() &&
           item.IsEnabled() && item.HitTest(location);
}
}  // namespace

bool Menu::TouchBegan(const Touch& touch) {
    if (!enabled_ || !IsVisibleInTree() || selected_) return false;
    MenuItem* item = ItemAt(touch.location);
    if (item == nullptr) return false;
    // Shared ownership keeps the item alive until the touch ends, even if it is removed from the
    // menu meanwhile.
    selected_ = std::static_pointer_cast<MenuItem>(item->shared_from_this());
    selected_->Selected();
    return true;
}

void Menu::TouchMoved(const Touch& touch) {
    if (!selected_) return;
    // Sliding off drops the pressed look but keeps the hold, so sliding back restores it. Another
    // item under the finger is not picked up.
    bool inside = StillPressable(*this, *selected_, touch.location);
    if (inside && !selected_->IsSelected()) selected_->Selected();
    if (!inside && selected_->IsSelected()) selected_->Unselected();
}

void Menu::TouchEnded(const Touch& touch) {
    // The press is cleared before the callback runs, so if the callback takes the menu off the
    // scene, OnExit finds nothing left to cancel. The local pointer keeps the item alive
    // meanwhile.
    std::shared_ptr<MenuItem> item = std::move(selected_);
    selected_.reset();
    if (!item) return;
    bool inside = StillPressable(*this, *item, touch.location);
    item->Unselected();
    // Comes last because the callback may tear down the menu; no member is touched after it.
    if (inside) item->Activate();
}

void Menu::TouchCancelled(const Touch&) {
    std::shared_ptr<MenuItem> item = std::move(selected_);
    selected_.reset();
    // A cancelled touch restores the look but does not run the callback.
    if (item) item->Unselected();
}

void Menu::OnExit() {
    // Leaving the scene in mid-press must release the item: a selected_ left set would make
    // TouchBegan refuse every touch after the menu came back.
    TouchCancelled(Touch{});
    Node::OnExit();
}

}  // namespace engine
