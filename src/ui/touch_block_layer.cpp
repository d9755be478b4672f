#include "ui/touch_block_layer.h"

#include "engine/core/director.h"

std::shared_ptr<TouchBlockLayer> TouchBlockLayer::create(engine::Color4B color) {
    auto layer = std::make_shared<TouchBlockLayer>();
    return layer->init(color) ? layer : nullptr;
}

TouchBlockLayer::TouchBlockLayer() : engine::LayerColor({0, 0, 0, 0}) {}

bool TouchBlockLayer::init(engine::Color4B color) {
    SetFillColor(color);
    SetContentSize(engine::Director::Get().GetVisibleSize());
    return true;
}

void TouchBlockLayer::OnEnter() {
    engine::LayerColor::OnEnter();
    if (listener_) return;
    // The handlers reach the layer through a plain pointer: the listener lives in the
    // layer and is removed with it, and dispatch keeps the layer alive while it runs.
    listener_ = std::make_shared<engine::TouchListener>();
    listener_->swallowTouches = true;
    listener_->onTouchBegan = [this](const engine::Touch& touch) { return TouchBegan(touch); };
    listener_->onTouchMoved = [this](const engine::Touch& touch) { TouchMoved(touch); };
    listener_->onTouchEnded = [this](const engine::Touch& touch) { TouchEnded(touch); };
    listener_->onTouchCancelled = [this](const engine::Touch& touch) { TouchCancelled(touch); };
    AddTouchListener(listener_);
}

void TouchBlockLayer::OnExit() {
    if (listener_) {
        RemoveTouchListener(listener_.get());
        listener_.reset();
    }
    engine::LayerColor::OnExit();
}

bool TouchBlockLayer::TouchBegan(const engine::Touch&) {
    return IsVisible();
}
