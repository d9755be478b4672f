/*
 * Asks for the worker's name in a field filled with the remembered one and carries it to the
 * contract scene. Ok() stops an empty name and passes any other to StartGame(), which stores it
 * before switching. The back key returns to the title and stores nothing. Both ways out share the
 * leaving flag, so nothing more happens after the first successful switch.
 */
#include "scenes/input_name_scene.h"

#include "content/game_state.h"
#include "engine/core/director.h"
#include "scenes/scene_manager.h"
#include "sound/game_sound.h"
#include "state/game_data.h"
#include "ui/creation.h"
#include "ui/name_change_layer.h"

std::shared_ptr<engine::Scene> InputName::scene() {
    auto layer = create();
    if (!layer) return nullptr;
    auto scene = engine::Scene::Create();
    scene->AddChild(layer);
    return scene;
}

std::shared_ptr<InputName> InputName::create() {
    auto layer = std::make_shared<InputName>();
    return layer->init() ? layer : nullptr;
}

bool InputName::init() {
    GameState& state = GameState::getInstance();
    engine::Size screen = engine::Director::Get().GetVisibleSize();
    float cx = screen.width / 2, cy = screen.height / 2;
    AddChild(engine::LayerColor::Create({255, 255, 255, 255}), -1);
    CreateLabel(this, state.GetSystemString("INPUT_NAME"), cx, cy + 300, 32);

    nameField = NameChangeLayer::create();
    // Ok() uses the field without a null check, so the scene is not built without one.
    if (!nameField) return false;
    nameField->SetPosition(cx - nameField->GetCentreOffset(), cy + 200);
    nameField->setString(state.GetDefaultName());
    AddChild(nameField);

    auto menu = engine::Menu::Create();
    menu->SetPosition(0, 0);
    AddChild(menu);
    auto ok = CreateTextMenuItem(menu.get(), state.GetResource("OK_BUTTON"), state.GetSystemString("OK"), cx,
                                 100, 32, engine::Color3B::Black());
    if (ok) ok->SetCallback([this](engine::MenuItem* item) { Ok(item); });

    backKey = std::make_shared<engine::KeyListener>();
    backKey->onKeyReleased = [this](engine::KeyCode key) {
        if (key != engine::KeyCode::Back || leaving) return;
        leaving = SceneManager::getInstance().NextScene(SCENE_TITLE, EFFECT_NONE, 0.5f);
    };
    AddKeyListener(backKey);
    GameSound::getInstance().PlayMusic("BGM_MAIN", true);
    return true;
}

void InputName::Ok(engine::MenuItem*) {
    if (leaving) return;
    std::string name = nameField->GetName();
    if (name.empty()) {
        GameState::getInstance().Warning(this, GameState::getInstance().GetSystemString("INPUT_NAME"));
        return;
    }
    StartGame(name);
}

void InputName::StartGame(const std::string& name) {
    if (leaving) return;
    // NextScene() builds the contract scene during the call, so the name must be stored before it.
    GameState::getGame()->SetPlayerName(name);
    GameState::getInstance().SetDefaultName(name);
    // If the switch fails, leaving stays false and OK works again; the name is already stored and
    // is simply overwritten.
    leaving = SceneManager::getInstance().NextScene(SCENE_CONTRACT, EFFECT_NONE, 0.5f);
}
