/*
 * Takes a snapshot of the game for the bot: the figures of the current run, the screen in front
 * and the buttons that can be tapped. LookAtGame gathers it, with ReadRun reading the game's own
 * state and FrontScreen asking the engine's touch listeners which node would take a tap. The view
 * holds a pointer into the game, so it describes the moment it was taken and should not be kept
 * across scene changes.
 */
#include "game_view.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "content/game_state.h"
#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/core/tappable.h"
#include "engine/render/label.h"
#include "engine/render/text_field.h"
#include "events/event_layer.h"
#include "game/digital_clock.h"
#include "game/game_main.h"
#include "state/game_data.h"

namespace bot {
namespace {

// The node of the first swallowing listener that would claim a touch in the middle of the
// screen: the modal screen in front, when one is.
engine::Node* FrontScreen(engine::Node* root) {
    engine::Director& director = engine::Director::Get();
    engine::Vec2 middle = director.GetVisibleOrigin() + engine::Vec2{director.GetVisibleSize().width / 2,
                                                                     director.GetVisibleSize().height / 2};
    // The list runs from front to back, so the first claim wins. A listener's own claimsAt is
    // preferred to the node's hit test, and one that does not swallow touches is passed over,
    // since they go on to what lies behind.
    for (const engine::TouchTarget& target : engine::EventDispatcher::ListenersFrontToBack(root)) {
        const engine::TouchListener& listener = *target.listener;
        if (!listener.swallowTouches || !listener.enabled || !target.node->IsRunning()) continue;
        bool claims = listener.claimsAt ? listener.claimsAt(middle) : target.node->HitTest(middle);
        if (claims) return target.node.get();
    }
    return root;
}

// A scene is known by the screen it holds: its first child of a type of its own (Title,
// GameMain), or by its own type.
std::string SceneName(engine::Scene& scene) {
    for (const auto& child : scene.GetChildren()) {
        std::string name = TypeName(*child);
        // An engine type says nothing of which screen this is, so the search goes on to the next
        // child; rfind at 0 tests the prefix alone.
        if (name.rfind("engine::", 0) != 0) return name;
    }
    return TypeName(scene);
}

void ReadRun(GameView& view) {
    GameData* game = GameState::getGame();
    if (game == nullptr) return;
    view.hasRun = true;
    view.day = game->GetDay();
    view.week = game->GetWeek();
    view.money = game->GetPlayerAsset(GameData::ASSET_MONEY);
    view.unpaid = game->GetPlayerAsset(GameData::ASSET_KALVEXA);
    view.health = game->GetPlayerAsset(GameData::ASSET_HEALTH);
    view.healthMax = game->GetHealthMax();
    view.hunger = game->GetPlayerAsset(GameData::ASSET_HUNGRY);
    view.hungerMax = game->GetHungryMax();
    view.extra = game->GetPlayerAsset(GameData::ASSET_EXTRA);
    view.skillLevels = game->GetTotalSkillLevel();
    view.gameOver = game->IsGameOver();
    view.cleared = game->IsCleared();
    view.main = dynamic_cast<GameMain*>(game->GetGameMain());
    if (view.main && view.main->IsRunning() && view.main->GetStage().clock) {
        view.onMainScreen = true;
        view.clockMinutes = view.main->GetStage().clock->GetTime();
        // Hours counted across days: day 3 at 14 o'clock gives 3 * 24 + 14 = 86.
        view.clockHours = static_cast<int64_t>(view.day) * 24 + view.main->GetStage().clock->GetHour();
        view.speed = view.main->GetSpeed();
        EventLayer* events = view.main->GetScreen<EventLayer>();
        if (events && events->IsVisibleInTree()) view.eventType = events->GetEventType();
    } else {
        // Clears the pointer set above, so that within a run main is non-null exactly when
        // onMainScreen is true.
        view.main = nullptr;
    }
}

}  // namespace

std::string TypeName(const engine::Node& node) {
    const char* mangled = typeid(node).name();
    int status = 0;
    // The demangler allocates its text with malloc, so it is copied into name before the free;
    // when it fails, the mangled name serves instead.
    char* readable = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && readable ? readable : mangled;
    std::free(readable);
    return name;
}

GameView LookAtGame() {
    GameView view;
    ReadRun(view);
    engine::Director& director = engine::Director::Get();
    engine::Scene* scene = director.GetRunningScene();
    view.animating = engine::IsAnimating();
    view.keyboard = engine::TextField::GetAttached() != nullptr;
    if (scene == nullptr) return view;
    engine::Node* front = FrontScreen(scene);
    view.front = TypeName(*front);
    // With GameMain in the scene and an EventLayer claiming the middle, front becomes "GameMain >
    // EventLayer"; with no claim it is "GameMain" alone.
    view.bareScene = front == scene;
    if (front != scene) view.front = SceneName(*scene) + " > " + view.front;
    if (front == scene) view.front = SceneName(*scene);
    for (const engine::TappableButton& button : engine::TappableButtons()) {
        view.buttons.push_back({button.node, button.centre, engine::CaptionOf(button.node)});
    }
    return view;
}

}  // namespace bot
