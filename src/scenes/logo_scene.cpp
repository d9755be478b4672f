#include "scenes/logo_scene.h"

#include "content/game_state.h"
#include "content/sprite_sheet_hooks.h"
#include "engine/core/actions.h"
#include "engine/core/director.h"
#include "scenes/scene_manager.h"
#include "sound/game_sound.h"
#include "ui/creation.h"

namespace {
// Long enough for the logo to be drawn before the loading holds the frame.
constexpr float kLoadingDelay = 0.1f;
}  // namespace

std::shared_ptr<engine::Scene> Logo::scene() {
    auto layer = create();
    if (!layer) return nullptr;
    auto scene = engine::Scene::Create();
    scene->AddChild(layer);
    return scene;
}

std::shared_ptr<Logo> Logo::create() {
    auto layer = std::make_shared<Logo>();
    return layer->init() ? layer : nullptr;
}

Logo::Logo() : engine::LayerColor({255, 255, 255, 255}) {}

bool Logo::init() {
    engine::Size screen = engine::Director::Get().GetVisibleSize();
    CreateSprite(this, "images/logo.png", screen.width / 2, screen.height / 2);
    RunDelayAction(this, kLoadingDelay, engine::CallFunc::Create([this] { GotoTitle(); }));
    return true;
}

void Logo::GotoTitle() {
    GameState& state = GameState::getInstance();
    state.Init();
    GameSound::getInstance().Init();
    GameSound::getInstance().PreloadEffect("ITEM");
    LoadSpriteSheet(state.GetResourcePath("UI_PLIST"));
    state.SetSaveSlot(0);
    SceneManager::getInstance().NextScene(SCENE_TITLE, EFFECT_NONE, 0.5f);
}
