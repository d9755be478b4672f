/*
 * Shows a contract page that leads on to the main game once the player stamps it, or back to the
 * title on the Back key. init() loads the sprite sheet before it builds the page; the stamp button
 * runs Sign(), which calls StartGame() after a pause. Both exits store NextScene's result in
 * leaving, so once a change is accepted neither can start another.
 */
#include "scenes/contract_scene.h"

#include <string>

#include "content/game_state.h"
#include "content/sprite_sheet_hooks.h"
#include "engine/core/actions.h"
#include "engine/core/director.h"
#include "scenes/scene_manager.h"
#include "sound/game_sound.h"
#include "state/game_data.h"
#include "ui/creation.h"

namespace {

constexpr int kTerms = 5;
constexpr float kTermSpacing = 100;
constexpr float kSignedPause = 1.0f;

std::string SheetPath() {
    return GameState::getInstance().GetResourcePath("CONTRACT_PLIST");
}

}  // namespace

std::shared_ptr<engine::Scene> Contract::scene() {
    auto layer = create();
    if (!layer) return nullptr;
    auto scene = engine::Scene::Create();
    scene->AddChild(layer);
    return scene;
}

std::shared_ptr<Contract> Contract::create() {
    auto layer = std::make_shared<Contract>();
    return layer->init() ? layer : nullptr;
}

// Balances the load in init(), so the sheet is let go with the layer.
Contract::~Contract() {
    UnloadSpriteSheet(SheetPath());
}

bool Contract::init() {
    GameState& state = GameState::getInstance();
    LoadSpriteSheet(SheetPath());
    engine::Size screen = engine::Director::Get().GetVisibleSize();
    const float w = screen.width, h = screen.height;
    AddChild(engine::LayerColor::Create({255, 255, 255, 255}), -1);

    CreateLabel(this, state.GetSystemString("CONTRACT_TITLE"), w / 2, h - 100, 50);
    for (int n = 1; n <= kTerms; ++n) {
        std::string key = "CONTRACT_TERM" + std::to_string(n);
        // The rows step down by kTermSpacing: term 1 sits at h - 200 and term 5 at h - 600, above
        // the sixth at h - 800.
        auto term = CreateLabel(this, state.GetSystemString(key), 50, h - 100 - kTermSpacing * n, 32);
        if (!term) continue;
        // With the anchor on the left edge, x = 50 is where the text begins, and a width of w -
        // 100 leaves the same margin on the right.
        term->SetAnchorPoint({0, 0.5f});
        FitLabel(term.get(), w - 100);
    }
    CreateLabel(this, state.GetSystemString("CONTRACT_TERM6"), w / 4, h - 800, 32);
    // A long name keeps to its half of the page.
    auto name = CreateLabel(this, GameState::getGame()->GetPlayerName(), 3 * w / 4, h - 800, 32);
    FitLabel(name.get(), w / 2 - 20);
    CreateSprite(this, state.GetResource("STAMP_REROZ"), w / 4, h - 900);

    auto menu = engine::Menu::Create();
    menu->SetPosition(0, 0);
    AddChild(menu);
    auto stamp =
        CreateTextMenuItem(menu.get(), state.GetResource("OK_BUTTON"), state.GetSystemString("PUSH_STAMP"),
                           3 * w / 4, h - 900, 32, engine::Color3B::Black());
    if (stamp) stamp->SetCallback([this](engine::MenuItem* item) { Sign(item); });
    GameSound::getInstance().PreloadEffect("HAMMER");

    backKey = std::make_shared<engine::KeyListener>();
    backKey->onKeyReleased = [this](engine::KeyCode key) {
        // signedByPlayer is not tested, so Back still works during the pause after signing.
        if (key != engine::KeyCode::Back || leaving) return;
        leaving = SceneManager::getInstance().NextScene(SCENE_TITLE, EFFECT_NONE, 0.5f);
    };
    AddKeyListener(backKey);
    return true;
}

// The button is hidden and its place taken by the player's stamp; signedByPlayer makes a repeated
// press do nothing.
void Contract::Sign(engine::MenuItem* pressed) {
    if (signedByPlayer || leaving || pressed == nullptr) return;
    signedByPlayer = true;
    pressed->SetVisible(false);
    engine::Vec2 at = pressed->GetPosition();
    CreateSprite(this, GameState::getInstance().GetResource("STAMP_YOU"), at.x, at.y, 10);
    GameSound::getInstance().PlayEffect("HAMMER");
    RunDelayAction(this, kSignedPause, engine::CallFunc::Create([this] { StartGame(); }));
}

void Contract::StartGame() {
    // Back may have started the way to the title while the pause ran; that choice stands.
    if (leaving) return;
    GameSound::getInstance().UnloadEffect("HAMMER");
    leaving = SceneManager::getInstance().NextScene(SCENE_GAME_MAIN, EFFECT_NONE, 0.5f);
}
