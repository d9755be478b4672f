/*
 * Builds the sprites, labels and buttons of the screens and attaches them to their parents. The
 * overloads narrow down to a few working versions: sprites and labels end in Place, which
 * positions and adds them, while buttons are added through their menu. A captioned button is an
 * image button with a label as its child, found again later by the name "Text". Labels without a
 * box are fitted with FitLabel as they are made, and callers may fit them again to a narrower
 * room.
 */
#include "ui/creation.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/core/director.h"

namespace {

// Position and tag are set before the node joins its parent. With a null parent nothing else holds
// the node, and the caller's returned pointer alone keeps it alive.
void Place(engine::Node* parent, const std::shared_ptr<engine::Node>& node, float x, float y, int z,
           int tag) {
    node->SetPosition(x, y);
    if (tag != -1) node->SetTag(tag);
    if (parent != nullptr) parent->AddChild(node, z);
}

std::shared_ptr<engine::Label> NewLabel(const std::string& text, float fontSize, engine::Size box,
                                        engine::TextAlignment alignment) {
    auto label = engine::Label::Create(text, fontSize, box, alignment, engine::VerticalAlignment::Top);
    if (!label) engine::Log("Label '%s' create failed!", text.c_str());
    return label;
}

}  // namespace

std::shared_ptr<engine::Sprite> CreateSprite(engine::Node* parent, const std::string& name, float x, float y,
                                             int z, int tag) {
    return CreateSprite(parent, ResourceData(name), x, y, z, tag);
}

std::shared_ptr<engine::Sprite> CreateSprite(engine::Node* parent, const ResourceData& resource, float x,
                                             float y, int z, int tag) {
    // An empty path means no picture: null is returned without trying to load anything.
    if (resource.path.empty()) return nullptr;
    auto sprite = resource.isFrame ? engine::Sprite::CreateWithFrameName(resource.path)
                                   : engine::Sprite::Create(resource.path);
    if (!sprite) return nullptr;
    Place(parent, sprite, x, y, z, tag);
    return sprite;
}

// Takes the smaller of the two ratios and never enlarges: a 200 by 100 sprite in a 100 by 80 box
// gets min(0.5, 0.8) = 0.5. The scale is set, not multiplied, so any earlier scale is replaced.
// Null is accepted, so a failed CreateSprite can be passed straight in.
void FitSprite(engine::Sprite* sprite, float maxWidth, float maxHeight) {
    if (sprite == nullptr) return;
    engine::Size size = sprite->GetContentSize();
    float scale = 1;
    if (size.width > maxWidth) scale = maxWidth / size.width;
    if (size.height > maxHeight) scale = std::min(scale, maxHeight / size.height);
    sprite->SetScale(scale);
}

std::string GetFontPath() {
    return "";
}

std::shared_ptr<engine::Label> CreateLabel(engine::Node* parent, const std::string& text, float x, float y,
                                           float fontSize, engine::Color3B color, int z, int tag) {
    auto label = NewLabel(text, fontSize, {}, engine::TextAlignment::Center);
    if (!label) return nullptr;
    label->SetColor(color);
    // The limit comes from the screen, not from the parent or x: 620 on a screen 640 wide. The
    // result is not checked, so a text too long even at its smallest is still placed. Callers with
    // less room fit the label again afterwards.
    FitLabel(label.get(), engine::Director::Get().GetVisibleSize().width - 20);
    Place(parent, label, x, y, z, tag);
    return label;
}

std::shared_ptr<engine::Label> CreateLabel(engine::Node* parent, const std::string& text, float x, float y,
                                           float fontSize, int z, int tag) {
    return CreateLabel(parent, text, x, y, fontSize, engine::Color3B::Black(), z, tag);
}

std::shared_ptr<engine::Label> CreateLabel(engine::Node* parent, const std::string& text, float x, float y,
                                           float fontSize, int width, int height,
                                           engine::TextAlignment alignment, engine::Color3B color, int z,
                                           int tag) {
    // FitLabel is not called here: the text keeps the given size, however many lines it takes,
    // unless the caller fits it.
    auto label = NewLabel(text, fontSize, {static_cast<float>(width), static_cast<float>(height)}, alignment);
    if (!label) return nullptr;
    label->SetColor(color);
    Place(parent, label, x, y, z, tag);
    return label;
}

std::shared_ptr<engine::MenuItemImage> CreateMenuItem(engine::Menu* parent, const ResourceData& normal,
                                                      const ResourceData& pressed, float x, float y, int z,
                                                      int tag) {
    // Only normal.isFrame is looked at; the pressed picture is loaded the same way whatever its
    // own flag says.
    std::shared_ptr<engine::MenuItemImage> item =
        normal.isFrame ? engine::MenuItemImage::CreateWithFrameNames(normal.path, pressed.path)
                       : engine::MenuItemImage::Create(normal.path, pressed.path);
    if (!item) {
        engine::Log("MenuItem '%s' create failed!", normal.path.c_str());
        return nullptr;
    }
    item->SetPosition(x, y);
    if (parent != nullptr) {
        // A menu takes its buttons through AddItem, which also receives the tag, so Place is not
        // used. Without a menu the tag has to be set here, and z has no use.
        parent->AddItem(item, z, tag);
    } else if (tag != -1) {
        item->SetTag(tag);
    }
    return item;
}

std::shared_ptr<engine::MenuItemImage> CreateMenuItem(engine::Menu* parent, const ResourceData& picture,
                                                      float x, float y, int z, int tag) {
    return CreateMenuItem(parent, picture, picture, x, y, z, tag);
}

std::shared_ptr<engine::MenuItemImage> CreateTextMenuItem(engine::Menu* parent, const ResourceData& normal,
                                                          const ResourceData& pressed,
                                                          const std::string& caption, float x, float y,
                                                          float fontSize, engine::Color3B color, int z,
                                                          int tag) {
    auto item = CreateMenuItem(parent, normal, pressed, x, y, z, tag);
    if (!item) return nullptr;
    // The caption is a child of the button, so its position counts from the button's corner and
    // half the size is the middle. The size is read before the caller can scale the button.
    engine::Size size = item->GetBoundingBox().size;
    auto label = CreateLabel(item.get(), caption, size.width / 2, size.height / 2, fontSize, color, 10, 100);
    // A caption that could not be made does not fail the button, which is returned with its
    // picture alone.
    if (label) {
        // FitCaptionsAlike and CustomMessageBox look the caption up by this name.
        label->SetName("Text");
        // Clear of the rounded ends of the button pictures, whose rims a caption any wider
        // runs into.
        FitLabel(label.get(), size.width - 2 * kCaptionMargin);
    }
    return item;
}

std::shared_ptr<engine::MenuItemImage> CreateTextMenuItem(engine::Menu* parent, const ResourceData& picture,
                                                          const std::string& caption, float x, float y,
                                                          float fontSize, engine::Color3B color, int z,
                                                          int tag) {
    return CreateTextMenuItem(parent, picture, picture, caption, x, y, fontSize, color, z, tag);
}

// Uses the narrowest button's room for all: widths 200 and 240 leave 168 and 208, so each caption
// gets 168. Null buttons and those without a "Text" label are skipped, and true is returned when
// no caption is found.
bool FitCaptionsAlike(const std::vector<engine::MenuItem*>& buttons) {
    std::vector<engine::Label*> captions;
    float room = 0;
    for (engine::MenuItem* button : buttons) {
        auto* caption = button ? dynamic_cast<engine::Label*>(button->GetChildByName("Text")) : nullptr;
        if (caption == nullptr) continue;
        float width = button->GetContentSize().width - 2 * kCaptionMargin;
        // An empty list marks the first caption, whose width replaces the starting 0; room must
        // therefore be worked out before the push, or the minimum would stay 0.
        room = captions.empty() ? width : std::min(room, width);
        captions.push_back(caption);
    }
    return captions.empty() || FitLabels(captions, room);
}

void RunDelayAction(engine::Node* node, float delay, const engine::FiniteActionPtr& action) {
    // A null node or action is ignored, so the result of a failed creation can be passed in
    // unchecked.
    if (node == nullptr || !action) return;
    node->RunAction(engine::Sequence::Create({engine::DelayTime::Create(delay), action}));
}
