#pragma once
// Buttons. A Menu groups items and handles their touches like phone buttons: a touch-down
// on an enabled, visible item is claimed (and hidden from what lies behind), the item
// shows its pressed picture while the finger stays on it, and its callback runs when the
// finger lifts inside it. Lifting outside, or a cancelled touch, fires nothing.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"

namespace engine {

// A button's opacity and colour reach everything it holds (its pictures and a caption
// added as a child), so a dimmed or greyed button looks dimmed or greyed as a whole.
class MenuItem : public Node {
  public:
    using Callback = std::function<void(MenuItem*)>;
    // An invisible button: a touch area of its content size that draws nothing.
    static std::shared_ptr<MenuItem> Create(Callback callback = nullptr);
    MenuItem();

    void SetCallback(Callback callback) { callback_ = std::move(callback); }
    virtual void SetEnabled(bool enabled);
    bool IsEnabled() const { return enabled_; }
    bool IsSelected() const { return selected_; }
    // Pressed look on and off; the menu calls them as the finger comes and goes.
    virtual void Selected();
    virtual void Unselected();
    // Runs the callback when enabled.
    virtual void Activate();

  protected:
    virtual void UpdateLook() {}

  private:
    Callback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

// A button of three pictures: normal, pressed (normal when absent) and disabled (normal
// when absent). Its content size is the normal picture's.
class MenuItemSprite : public MenuItem {
  public:
    static std::shared_ptr<MenuItemSprite> Create(std::shared_ptr<Sprite> normal,
                                                  std::shared_ptr<Sprite> pressed = nullptr,
                                                  std::shared_ptr<Sprite> disabled = nullptr,
                                                  Callback callback = nullptr);
    void SetNormalImage(std::shared_ptr<Sprite> sprite);
    void SetPressedImage(std::shared_ptr<Sprite> sprite);
    void SetDisabledImage(std::shared_ptr<Sprite> sprite);
    Sprite* GetNormalImage() const { return normal_.get(); }
    Sprite* GetPressedImage() const { return pressed_.get(); }
    Sprite* GetDisabledImage() const { return disabled_.get(); }

  protected:
    void UpdateLook() override;

  private:
    void Replace(std::shared_ptr<Sprite>& slot, std::shared_ptr<Sprite> sprite);
    std::shared_ptr<Sprite> normal_, pressed_, disabled_;
};

// An image button whose pictures are all image files or all frames of loaded sheets.
// Empty names mean no such picture. Null when a named picture is missing.
class MenuItemImage : public MenuItemSprite {
  public:
    enum class Source { Files, Frames };
    static std::shared_ptr<MenuItemImage> Create(const std::string& normal, const std::string& pressed = "",
                                                 const std::string& disabled = "",
                                                 Callback callback = nullptr);
    static std::shared_ptr<MenuItemImage> CreateWithFrameNames(const std::string& normal,
                                                               const std::string& pressed = "",
                                                               const std::string& disabled = "",
                                                               Callback callback = nullptr);
    explicit MenuItemImage(Source source) : source_(source) {}
    Source GetSource() const { return source_; }
    // New pictures of the same kind as the button's; false (nothing changed) when missing.
    bool SetNormalPicture(const std::string& name);
    bool SetPressedPicture(const std::string& name);
    bool SetDisabledPicture(const std::string& name);

  private:
    static std::shared_ptr<MenuItemImage> Build(Source source, const std::string& normal,
                                                const std::string& pressed, const std::string& disabled,
                                                Callback callback);
    std::shared_ptr<Sprite> Picture(const std::string& name) const;
    bool SetOptionalPicture(const std::string& name, void (MenuItemSprite::*set)(std::shared_ptr<Sprite>));
    Source source_;
};

// A text button: its label is its picture, grown a little while pressed and greyed
// when disabled. The content size follows the label's.
class MenuItemLabel : public MenuItem {
  public:
    static std::shared_ptr<MenuItemLabel> Create(std::shared_ptr<Label> label, Callback callback = nullptr);
    Label* GetLabel() const { return label_.get(); }
    void SetString(const std::string& text);
    void SetDisabledColor(Color3B color);
    void Visit(Canvas& canvas, const DrawState& parentState) override;

  protected:
    void UpdateLook() override;

  private:
    void FitToLabel();
    std::shared_ptr<Label> label_;
    Color3B disabledColor_{126, 126, 126};
    Color3B enabledColor_;
    bool greyed_ = false;
};

// The button group: a node covering the design area, placed by its bottom-left corner,
// whose direct MenuItem children are its buttons.
class Menu : public Node {
  public:
    static std::shared_ptr<Menu> Create(const std::vector<std::shared_ptr<MenuItem>>& items = {});
    Menu();
    void AddItem(const std::shared_ptr<MenuItem>& item, int zOrder = 0, int tag = -1);
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    bool IsEnabled() const { return enabled_; }
    // The item held down now, or null.
    MenuItem* GetSelectedItem() const { return selected_.get(); }
    // The enabled, visible item under a design point, front first; null when none.
    MenuItem* ItemAt(Vec2 world) const;
    // What the question of what can be tapped asks: whether a touch beginning at a point
    // would be claimed, and the centres of the buttons that can be pressed, front first.
    bool ClaimsAt(Vec2 world) const;
    std::vector<TapTarget> TapTargets() const;

    void OnExit() override;

  private:
    bool TouchBegan(const Touch& touch);
    void TouchMoved(const Touch& touch);
    void TouchEnded(const Touch& touch);
    void TouchCancelled(const Touch& touch);

    bool enabled_ = true;
    std::shared_ptr<MenuItem> selected_;
};

}  // namespace engine
