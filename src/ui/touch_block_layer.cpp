/*
 * Sizes a colour layer to the visible screen and ties its touch listener to the time between
 * OnEnter and OnExit. The listener is attached after the base class has entered and detached
 * before it exits, the mirror order.
 */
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
    touch_.Attach(this);
}

void TouchBlockLayer::OnExit() {
    touch_.Detach(this);
    engine::LayerColor::OnExit();
}

bool TouchBlockLayer::TouchBegan(const engine::Touch&) {
    return IsVisible();
}
