#include "run_tracker.h"

#include "content/game_state.h"
#include "content/skill_data.h"
#include "events/event_layer.h"
#include "game/game_main.h"
#include "state/event_data.h"
#include "state/game_data.h"
#include "state/skill.h"

namespace bot {
namespace {

// The death a lost trial ends in.
constexpr int kLostTrial = 3;

GameMain* MainScreen() {
    GameData* game = GameState::getGame();
    return game ? dynamic_cast<GameMain*>(game->GetGameMain()) : nullptr;
}

}  // namespace

void RunTracker::ObserveFrame() {
    GameMain* main = MainScreen();
    if (!main) return;
    for (const EventData& event : main->GetEventQueue()) {
        if (event.type == ToInt(EventType::Death)) queuedDeathCause_ = event.value;
        if (event.type == ToInt(EventType::EndingReached)) queuedEnding_ = event.value;
    }
    EventLayer* layer = main->GetEventLayer();
    int shown = layer && layer->IsVisibleInTree() ? layer->GetEventType() : -1;
    if (shown == shownEvent_) return;
    shownEvent_ = shown;
    if (shown < 0) return;
    ++seen_.events[shown];
    // A trial ends in the ending it opens or in the death it costs.
    if (shown == ToInt(EventType::Accuse)) {
        ++seen_.trials;
        trialOpen_ = true;
    } else if (trialOpen_ && shown == ToInt(EventType::EndingReached)) {
        ++seen_.trialsWon;
        trialOpen_ = false;
    } else if (trialOpen_ && shown == ToInt(EventType::Death)) {
        ++seen_.trialsLost;
        trialOpen_ = false;
    }
}

void RunTracker::ObserveView(const GameView& view) {
    if (!view.hasRun) return;
    if (!ended_) {
        days_ = std::max(days_, view.day);
        if (view.week > lastWeek_ && view.main) {
            for (int week = lastWeek_ + 1; week <= view.week; ++week) {
                seen_.weeklyMoney.push_back(view.money);
                seen_.weeklyUnpaid.push_back(view.unpaid);
            }
            lastWeek_ = view.week;
        }
        seen_.skillLevels = view.skillLevels;
    }
    if (!ended_ && (view.gameOver || view.cleared)) {
        ended_ = true;
        died_ = view.gameOver && !view.cleared;
        endedAtFrame_ = frame_;
        if (GameData* game = GameState::getGame()) {
            for (const auto& skill : game->GetSkillList()) {
                if (skill->GetLevel() > 0) seen_.skills[skill->GetData()->GetID()] = skill->GetLevel();
            }
        }
    }
}

void RunTracker::Fill(GameResult& result) const {
    result.days = days_ + 1;
    result.weeklyMoney = seen_.weeklyMoney;
    result.weeklyUnpaid = seen_.weeklyUnpaid;
    result.skillLevels = seen_.skillLevels;
    result.skills = seen_.skills;
    result.trials = seen_.trials;
    result.trialsWon = seen_.trialsWon;
    result.trialsLost = seen_.trialsLost;
    result.events = seen_.events;
    if (!ended_ || result.outcome == GameResult::Outcome::Failure) return;
    result.outcome = died_ ? GameResult::Outcome::Death : GameResult::Outcome::Ending;
    std::vector<GameState::TombData>& tombs = GameState::getInstance().GetTombList();
    result.deathCause = died_ ? (!tombs.empty() ? tombs.back().reason : queuedDeathCause_) : -1;
    if (!died_) {
        const std::set<int>& clears = GameState::getInstance().GetClears();
        result.ending = queuedEnding_ >= 0 ? queuedEnding_ : clears.empty() ? -1 : *clears.rbegin();
    }
    // The verdict plays inside the trial's own screen, so no other event shows between the
    // question and the death or ending it leads to: the run's end tells how it went.
    if (trialOpen_) {
        if (died_ && result.deathCause == kLostTrial) ++result.trialsLost;
        if (!died_) ++result.trialsWon;
    }
}

}  // namespace bot
