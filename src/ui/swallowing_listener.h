#pragma once
// The one-touch listener the modal and scroll layers install when they enter the scene:
// it swallows what it claims and hands every phase (and the mouse wheel) to the layer's
// virtual handlers, so a derived screen overrides them. The handlers reach the layer through a plain pointer:
// the listener lives in the layer, and dispatch keeps the layer alive while it runs.
#include <memory>

#include "engine/core/input.h"
#include "engine/core/node.h"

template <typename Layer>
std::shared_ptr<engine::TouchListener> MakeSwallowingListener(Layer* layer) {
    auto listener = std::make_shared<engine::TouchListener>();
    listener->swallowTouches = true;
    listener->onTouchBegan = [layer](const engine::Touch& touch) { return layer->TouchBegan(touch); };
    listener->onTouchMoved = [layer](const engine::Touch& touch) { layer->TouchMoved(touch); };
    listener->onTouchEnded = [layer](const engine::Touch& touch) { layer->TouchEnded(touch); };
    listener->onTouchCancelled = [layer](const engine::Touch& touch) { layer->TouchCancelled(touch); };
    listener->onScroll = [layer](engine::Vec2 location, engine::Vec2 delta) {
        return layer->Scrolled(location, delta);
    };
    return listener;
}

// Installs the listener on the layer once, however often it enters, and removes it when the
// layer leaves the stage.
class SwallowingTouch {
  public:
    template <typename Layer>
    void Attach(Layer* layer) {
        if (listener_) return;
        listener_ = MakeSwallowingListener(layer);
        layer->AddTouchListener(listener_);
    }
    // The installed listener (null before Attach), for the layer to say what it claims.
    engine::TouchListener* Get() const { return listener_.get(); }
    void Detach(engine::Node* layer) {
        if (!listener_) return;
        layer->RemoveTouchListener(listener_.get());
        listener_.reset();
    }

  private:
    std::shared_ptr<engine::TouchListener> listener_;
};
