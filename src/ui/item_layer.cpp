#include "ui/item_layer.h"

std::shared_ptr<ItemLayer> ItemLayer::create() {
    auto layer = std::make_shared<ItemLayer>();
    return layer->Init() ? layer : nullptr;
}

bool ItemLayer::Init() {
    return TouchBlockLayer::init({0, 0, 0, 160});
}

void ItemLayer::Refresh() {}

void ItemLayer::Close() {
    SetVisible(false);
}
