#include "content/game_state.h"
#include "content/mini_event.h"
#include "engine/core/actions.h"
#include "events/card_rules.h"
#include "game/game_main.h"
#include "state/game_data.h"

void GameMain::AddEvent(int type, int value) {
    queue.Add(type, value);
}

void GameMain::RemoveEvent(int type) {
    queue.Remove(type);
}

void GameMain::Die(int cause) {
    queue.Die(cause);
}

void GameMain::FirePlannedMiniEvent(int hour) {
    GameData* game = GameState::getGame();
    const MiniEvent* planned = plan.PlannedFor(game->GetDayOfWeek());
    if (planned == nullptr || planned->GetEventTime() != hour) return;
    int event = cards::EventOfMiniEvent(planned->GetID());
    if (event == ToInt(EventType::Ill2)) {
        queue.Add(event, Bind(&GameMain::SuccessLeave), Bind(&GameMain::FailLeave));
    } else {
        queue.Add(event, -1);
    }
}

void GameMain::ResultEnd() {
    std::weak_ptr<engine::Node> weak = weak_from_this();
    RunAction(engine::Sequence::Create({engine::DelayTime::Create(0), engine::CallFunc::Create([weak] {
                                            if (auto alive = weak.lock())
                                                static_cast<GameMain*>(alive.get())->ResultEndCore();
                                        })}));
}

void GameMain::ResultEndCore() {
    SaveGame();
    plan.Draw();
    PlayMainBGM();
}
