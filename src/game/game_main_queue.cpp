#include <algorithm>
#include <random>
#include <vector>

#include "content/game_state.h"
#include "content/mini_event.h"
#include "engine/core/actions.h"
#include "events/event_layer.h"
#include "game/game_main.h"
#include "state/game_data.h"
#include "state/mini_event_weight.h"
#include "state/random.h"

namespace {

// A mini event weighs at most this much in the weekly draw: its weight grows with levels
// and points read from the save, and every unit is one entry of the list to shuffle.
constexpr int kMaxMiniEventWeight = 100;
constexpr int kWorkdays = 5;

// A draw in 0 .. bound-1 from the generator with no bias, so the shuffle is uniform and
// the same on every platform for the same seed.
uint32_t UniformBelow(std::mt19937& generator, uint32_t bound) {
    const uint32_t limit = UINT32_MAX - (UINT32_MAX % bound + 1) % bound;
    uint32_t value;
    do {
        value = static_cast<uint32_t>(generator());
    } while (value > limit);
    return value % bound;
}

}  // namespace

void GameMain::AddEvent(int type, int value) {
    eventQueue.emplace_back(type, value);
}

void GameMain::AddEvent(int type, Callback onClose) {
    EventData record(type, 0);
    record.onClose = std::move(onClose);
    eventQueue.push_back(std::move(record));
}

void GameMain::AddEvent(int type, Callback onSuccess, Callback onFailure) {
    EventData record(type, 0);
    record.onSuccess = std::move(onSuccess);
    record.onFailure = std::move(onFailure);
    eventQueue.push_back(std::move(record));
}

void GameMain::AddEvent(int type, const std::string& text) {
    EventData record(type, 0);
    record.text = text;
    eventQueue.push_back(std::move(record));
}

void GameMain::RemoveEvent(int type) {
    std::deque<EventData> kept;
    for (EventData& record : eventQueue) {
        if (record.type != type) kept.push_back(std::move(record));
    }
    eventQueue = std::move(kept);
}

void GameMain::Die(int cause) {
    eventQueue.clear();
    AddEvent(ToInt(EventType::Death), cause);
}

void GameMain::Accuse() {
    if (eventLayer) eventLayer->SetEvent(EventData(ToInt(EventType::Accuse), 0));
}

void GameMain::RandomEventSetting() {
    weekMiniEvents.fill(nullptr);
    GameData* game = GameState::getGame();
    if (game == nullptr || game->GetWeek() == 1) return;
    const GameState::MiniEventList& list = GameState::getInstance().GetMiniEventList();
    // A weight of 0 or below never enters the plan.
    std::vector<size_t> entries;
    for (size_t i = 0; i < list.size(); ++i) {
        int weight = std::min(GetEventPercent(*list[i], game), kMaxMiniEventWeight);
        for (int n = 0; n < weight; ++n) entries.push_back(i);
    }
    std::mt19937 generator(ShuffleSeed());
    for (size_t i = entries.size(); i > 1; --i) {
        size_t j = UniformBelow(generator, static_cast<uint32_t>(i));
        std::swap(entries[i - 1], entries[j]);
    }
    // Content weighing less than five in all plans fewer days.
    size_t planned = std::min<size_t>(kWorkdays, entries.size());
    for (size_t day = 0; day < planned; ++day) weekMiniEvents[day] = list[entries[day]].get();
}

const MiniEvent* GameMain::GetPlannedMiniEvent(int dayOfWeek) const {
    if (dayOfWeek < 0 || dayOfWeek >= static_cast<int>(weekMiniEvents.size())) return nullptr;
    return weekMiniEvents[static_cast<size_t>(dayOfWeek)];
}

void GameMain::FirePlannedMiniEvent(int hour) {
    GameData* game = GameState::getGame();
    const MiniEvent* planned = GetPlannedMiniEvent(game->GetDayOfWeek());
    if (planned == nullptr || planned->GetEventTime() != hour) return;
    if (planned->GetEventNumber() == ToInt(EventType::Ill2)) {
        AddEvent(ToInt(EventType::Ill2), Bind(&GameMain::SuccessLeave), Bind(&GameMain::FailLeave));
    } else {
        AddEvent(planned->GetEventNumber(), -1);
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
    RandomEventSetting();
    PlayMainBGM();
}
