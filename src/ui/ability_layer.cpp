#include "ui/ability_layer.h"

std::shared_ptr<AbilityLayer> AbilityLayer::create() {
    auto layer = std::make_shared<AbilityLayer>();
    return layer->Init() ? layer : nullptr;
}

bool AbilityLayer::Init() {
    return TouchBlockLayer::init({0, 0, 0, 160});
}

void AbilityLayer::Refresh() {}

void AbilityLayer::Close() {
    SetVisible(false);
}
