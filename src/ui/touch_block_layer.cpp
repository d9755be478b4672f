#include "ui/touch_block_layer.h"

#include "engine/core/director.h"
#include "ui/swallowing_listener.h"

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
    listener_ = MakeSwallowingListener(this);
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
