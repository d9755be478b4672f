#pragma once
// The base of every modal screen: a full-screen colour layer (fully transparent is fine)
// that swallows every touch while it is visible, so nothing drawn beneath it can be
// pressed, while its own buttons, drawn above it, still can. Hidden, it blocks nothing.
#include <memory>

#include "engine/core/scene.h"
#include "ui/swallowing_listener.h"

class TouchBlockLayer : public engine::LayerColor {
  public:
    static std::shared_ptr<TouchBlockLayer> create(engine::Color4B color);
    TouchBlockLayer();

    // What derived screens call first in their own initialisation.
    virtual bool init(engine::Color4B color);

    void OnEnter() override;
    void OnExit() override;

    // Claims a touch exactly when the layer is visible.
    virtual bool TouchBegan(const engine::Touch& touch);
    virtual void TouchMoved(const engine::Touch& touch) {}
    virtual void TouchEnded(const engine::Touch& touch) {}
    virtual void TouchCancelled(const engine::Touch& touch) {}
    // A visible modal layer takes the mouse wheel too, so nothing beneath it scrolls.
    virtual bool Scrolled(engine::Vec2 location, engine::Vec2 delta) { return IsVisible(); }

  private:
    SwallowingTouch touch_;
};
