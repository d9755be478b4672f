#include "ui/system_layer.h"

std::shared_ptr<SystemLayer> SystemLayer::create(int mode) {
    auto layer = std::make_shared<SystemLayer>();
    return layer->Init(mode) ? layer : nullptr;
}

bool SystemLayer::Init(int) {
    return TouchBlockLayer::init({0, 0, 0, 160});
}

void SystemLayer::Refresh() {}

void SystemLayer::Close() {
    SetVisible(false);
}
