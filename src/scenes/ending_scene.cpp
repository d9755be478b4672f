/*
 * Builds a white screen with one menu row per ending and replays a reached ending when its row is
 * pressed. init() asks GameState which endings are cleared, tags each row with its ending's index
 * and lays a hidden event layer over the rows; ShowEnding() later hands that tag to the layer. The
 * button and the back key both leave through BackToTitle(), and once a switch has succeeded the
 * leaving flag makes further presses do nothing.
 */
#include "scenes/ending_scene.h"

#include <algorithm>
#include <string>

#include "content/game_state.h"
#include "engine/core/director.h"
#include "events/event_layer.h"
#include "scenes/scene_manager.h"
#include "state/event_data.h"
#include "ui/creation.h"

namespace {

constexpr float kRowSpacing = 90;
constexpr float kTopRow = 60;
constexpr float kCaptionWidth = 500;
constexpr float kCaptionInset = 90;
constexpr uint8_t kUnreachedOpacity = 128;
constexpr int kEventScreenZOrder = 100;
// The way back stands at the foot of the screen, as on the graveyard, so that the eleven
// rows keep clear of it; more endings than fit above it draw their rows closer.
constexpr float kBackY = 50;
constexpr float kLowestRowY = 150;

}  // namespace

std::shared_ptr<engine::Scene> Ending::scene() {
    auto layer = create();
    if (!layer) return nullptr;
    auto scene = engine::Scene::Create();
    scene->AddChild(layer);
    return scene;
}

std::shared_ptr<Ending> Ending::create() {
    auto layer = std::make_shared<Ending>();
    return layer->init() ? layer : nullptr;
}

bool Ending::init() {
    GameState& state = GameState::getInstance();
    engine::Size screen = engine::Director::Get().GetVisibleSize();
    const float cx = screen.width / 2;

    backKey = std::make_shared<engine::KeyListener>();
    backKey->onKeyReleased = [this](engine::KeyCode key) {
        if (key == engine::KeyCode::Back) BackToTitle(nullptr);
    };
    AddKeyListener(backKey);

    AddChild(engine::LayerColor::Create({255, 255, 255, 255}), -1);
    auto menu = engine::Menu::Create();
    menu->SetPosition(0, 0);
    AddChild(menu);
    const int endings = state.GetEndingMax();
    float spacing = kRowSpacing;
    // The last row may not sink below 150, so the gaps share the height less 60 and 150. On a
    // screen 1110 high, eleven rows get 900 / 10 = 90, the full spacing, and sixteen get 900 / 15
    // = 60. The condition keeps the divisor at 1 or more.
    if (endings > 1)
        spacing =
            std::min(kRowSpacing, (screen.height - kTopRow - kLowestRowY) / static_cast<float>(endings - 1));
    for (int i = 0; i < endings; ++i) {
        bool reached = state.IsClear(i);
        // Ending 3 reads ENDING_NAME3 once reached and ENDING_CASE3 until then.
        std::string key = std::string(reached ? "ENDING_NAME" : "ENDING_CASE") + std::to_string(i);
        std::string caption = state.GetSystemString(key);
        // An ending reached only on Relaxed says so; one reached on Normal needs no word.
        if (reached && state.IsRelaxedClearOnly(i))
            caption +=
                std::string(" (") + state.GetSystemString(DifficultyNameKey(Difficulty::Relaxed)) + ")";
        auto row = CreateTextMenuItem(menu.get(), state.GetResource("SELECTION"), caption, cx,
                                      screen.height - (spacing * static_cast<float>(i) + kTopRow), 32,
                                      engine::Color3B::Black());
        // A row that could not be made leaves a gap; the others keep their places, as each height
        // comes from i alone.
        if (!row) continue;
        if (auto* caption = dynamic_cast<engine::Label*>(row->GetChildByName("Text"))) {
            // Between the picture's two end bars.
            caption->SetScaleX(1);
            // A row 560 wide allows 560 - 90 = 470; from 590 on the limit stays 500.
            FitLabel(caption, std::min(kCaptionWidth, row->GetContentSize().width - kCaptionInset));
        }
        row->SetTag(i);
        if (reached) {
            row->SetCallback([this](engine::MenuItem* item) { ShowEnding(item); });
        } else {
            // With no callback set, a press here does not get to ShowEnding().
            row->SetOpacity(kUnreachedOpacity);
        }
    }
    auto back =
        CreateTextMenuItem(menu.get(), state.GetResource("OK_BUTTON"), state.GetSystemString("BACK_TO_TITLE"),
                           cx, kBackY, 32, engine::Color3B::Black());
    if (back) back->SetCallback([this](engine::MenuItem* item) { BackToTitle(item); });

    eventLayer = EventLayer::create();
    // Without the event layer the gallery still opens, and ShowEnding() then returns at once.
    if (eventLayer) {
        eventLayer->SetVisible(false);
        AddChild(eventLayer, kEventScreenZOrder);
    }
    return true;
}

void Ending::ShowEnding(engine::MenuItem* pressed) {
    if (leaving || !eventLayer || pressed == nullptr) return;
    eventLayer->SetEvent(EventData(static_cast<int32_t>(EventType::EndingReplay), pressed->GetTag()));
}

void Ending::BackToTitle(engine::MenuItem*) {
    if (leaving) return;
    // When the title cannot be built this stays false, so the player can try again.
    leaving = SceneManager::getInstance().NextScene(SCENE_TITLE, EFFECT_NONE, 0.5f);
}
