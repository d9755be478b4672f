#include "ui/relative_layer.h"

std::shared_ptr<RelativeLayer> RelativeLayer::create() {
    auto layer = std::make_shared<RelativeLayer>();
    return layer->Init() ? layer : nullptr;
}

bool RelativeLayer::Init() {
    return TouchBlockLayer::init({0, 0, 0, 192});
}

void RelativeLayer::Refresh() {}

void RelativeLayer::Close() {
    SetVisible(false);
}
