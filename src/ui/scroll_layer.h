#pragma once
// A window onto a larger area of content that the player drags around, whose registered
// items answer a tap or a long tap. A movement of 100 points or more is a drag, not a
// tap; a touch held 300 ms or more is a long tap. The mouse wheel over the window drags the
// content as a finger would, and never taps.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/node.h"
#include "ui/swallowing_listener.h"

class ScrollLayer : public engine::Node {
  public:
    static std::shared_ptr<ScrollLayer> create();
    ScrollLayer();

    virtual bool init();
    void OnEnter() override;
    void OnExit() override;

    engine::Node* GetScrollNode() const { return scrollNode.get(); }
    void SetScrollArea(int areaWidth, int areaHeight, int layerWidth, int layerHeight);
    // The tappable items, in registration order; the later of two overlapping items wins.
    std::vector<std::shared_ptr<engine::Node>>& GetTouchItemArray() { return touchItems; }
    int GetLayerWidth() const { return layerWidth; }
    int GetLayerHeight() const { return layerHeight; }
    // Pulls the scroll position back under its upper bounds after the area shrank.
    void CheckScroll();
    void SetFixedTouchPos(float x, float y) { fixedTouchPos = {x, y}; }
    void SetTouchable(bool enabled) { touchable = enabled; }
    bool IsTouchable() const { return touchable; }

    virtual bool TouchBegan(const engine::Touch& touch);
    virtual void TouchMoved(const engine::Touch& touch);
    virtual void TouchEnded(const engine::Touch& touch);
    virtual void TouchCancelled(const engine::Touch& touch);
    // The wheel over the window: drags the content by `delta`. True when the pointer is over
    // the window, whether or not the content could move further.
    virtual bool Scrolled(engine::Vec2 location, engine::Vec2 delta);
    virtual void TouchEvent(engine::Node* item) {}
    virtual void TouchLongEvent(engine::Node* item) { TouchEvent(item); }

    // What the question of what can be tapped asks (engine/core/tappable.h): whether a touch
    // at a design point would be claimed, and the centres of the items a tap there would
    // reach, front first (those now inside the window).
    bool ClaimsAt(engine::Vec2 world) const;
    std::vector<engine::TapTarget> TapTargets() const;
    // Whether a tap at this design point may reach an item: a derived screen keeps its fixed
    // panels out.
    virtual bool AcceptsTapAt(engine::Vec2 world) const { return true; }

  protected:
    std::shared_ptr<engine::Node> scrollNode;
    std::vector<std::shared_ptr<engine::Node>> touchItems;
    int layerWidth = 1136;
    int layerHeight = 640;
    int areaWidth = 0;
    int areaHeight = 0;
    engine::Vec2 lastTouchPos;
    bool tapPending = false;
    float moveDistance = 0;
    int64_t touchStartMs = 0;
    engine::Vec2 fixedTouchPos;
    bool touchable = true;

  private:
    bool InWindow(engine::Vec2 location) const;
    // Moves the content by `delta`, kept inside the scroll area.
    void ScrollBy(engine::Vec2 delta);

    SwallowingTouch touch_;
};
