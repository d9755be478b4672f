#include "scenes/system_scene.h"

#include "content/game_setting.h"
#include "ui/system_layer.h"

namespace {
// The title's form of the settings page: volumes and the language.
constexpr int kTitlePage = 0;
}  // namespace

std::shared_ptr<engine::Scene> System::scene(int) {
    auto layer = create();
    if (!layer) return nullptr;
    auto scene = engine::Scene::Create();
    scene->AddChild(layer);
    return scene;
}

std::shared_ptr<System> System::create() {
    auto layer = std::make_shared<System>();
    return layer->init() ? layer : nullptr;
}

System::System() : engine::LayerColor({244, 188, 78, 255}) {}

System::~System() {
    GameSetting::getInstance().Save();
}

bool System::init() {
    page = SystemLayer::create(kTitlePage);
    if (!page) return false;
    AddChild(page);
    backKey = std::make_shared<engine::KeyListener>();
    backKey->onKeyReleased = [this](engine::KeyCode key) {
        if (key == engine::KeyCode::Back) Back();
    };
    AddKeyListener(backKey);
    return true;
}

// The page's BACK reloads the content when the language changed, and then goes to the title.
void System::Back() {
    if (leaving) return;
    leaving = true;
    page->Close();
}
