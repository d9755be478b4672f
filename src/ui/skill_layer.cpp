#include "ui/skill_layer.h"

std::shared_ptr<SkillLayer> SkillLayer::create() {
    auto layer = std::make_shared<SkillLayer>();
    return layer->Init() ? layer : nullptr;
}

bool SkillLayer::Init() {
    return TouchBlockLayer::init({0, 0, 0, 160});
}

void SkillLayer::Refresh() {}

void SkillLayer::Close() {
    SetVisible(false);
}
