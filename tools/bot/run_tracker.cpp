/*
 * Gathers a run's history from two sources and turns it into a result at the end. The per-frame
 * look catches queued and shown events that may be gone by the next action; the per-action look
 * samples money and skills and latches the end of the run once. The frame number must be set
 * before the view is observed, as the end is stamped with it. Fill changes nothing here and
 * combines both.
 */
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

GameMain* MainScreen() {
    GameData* game = GameState::getGame();
    return game ? dynamic_cast<GameMain*>(game->GetGameMain()) : nullptr;
}

// The death a lost trial ends in (the event screen's Lose).
constexpr int kLostTrialDeath = 3;

}  // namespace

void RunTracker::ObserveFrame() {
    GameMain* main = MainScreen();
    if (!main) return;
    // An event may sit in the queue for many frames; storing its value again is harmless, and the
    // last one in the queue wins.
    for (const EventData& event : main->GetEventQueue()) {
        if (event.type == ToInt(EventType::Death)) queuedDeathCause_ = event.value;
        if (event.type == ToInt(EventType::EndingReached)) queuedEnding_ = event.value;
    }
    EventLayer* layer = main->GetScreen<EventLayer>();
    int shown = layer && layer->IsVisibleInTree() ? layer->GetEventType() : -1;
    // Counts an event when it appears, not for each frame it stays up. Hiding the screen sets -1,
    // so the same type shown again afterwards counts again.
    if (shown == shownEvent_) return;
    shownEvent_ = shown;
    if (shown < 0) return;
    ++seen_.events[shown];
}

void RunTracker::ObserveView(const GameView& view) {
    if (!view.hasRun) return;
    if (!ended_) {
        days_ = std::max(days_, view.day);
        if (view.week > lastWeek_ && view.main) {
            // If the view jumps from week 1 to week 3, two entries with the current figures are
            // added, so entry 0 stays week 1, entry 1 week 2 and so on.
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
        // A run both over and cleared counts as an ending, not a death.
        died_ = view.gameOver && !view.cleared;
        endedAtFrame_ = frame_;
        // A trial is won inside the accusation's own screen, which goes on to the ending
        // the unpaid wages allow; the other endings come as events of their own.
        wonTrial_ = view.cleared && view.eventType == ToInt(EventType::Accuse);
        if (GameData* game = GameState::getGame()) {
            for (const auto& skill : game->GetSkillList()) {
                if (skill->GetLevel() > 0) seen_.skills[skill->GetData()->GetID()] = skill->GetLevel();
            }
        }
    }
}

void RunTracker::Fill(GameResult& result) const {
    // Days count from 0, so a highest day of 6 means 7 days played.
    result.days = days_ + 1;
    result.weeklyMoney = seen_.weeklyMoney;
    result.weeklyUnpaid = seen_.weeklyUnpaid;
    result.skillLevels = seen_.skillLevels;
    result.skills = seen_.skills;
    result.events = seen_.events;
    // The figures above are filled in even for a failed or unfinished game, but a Failure already
    // set is kept.
    if (!ended_ || result.outcome == GameResult::Outcome::Failure) return;
    result.outcome = died_ ? GameResult::Outcome::Death : GameResult::Outcome::Ending;
    std::vector<GameState::TombData>& tombs = GameState::getInstance().GetTombList();
    // The newest tomb's reason comes before the queued cause, which serves when there are no
    // tombs.
    result.deathCause = died_ ? (!tombs.empty() ? tombs.back().reason : queuedDeathCause_) : -1;
    // A trial held ends the run: won, or lost and paid for with the worker's life.
    result.trialsWon = wonTrial_ ? 1 : 0;
    result.trialsLost = result.deathCause == kLostTrialDeath ? 1 : 0;
    result.trials = result.trialsWon + result.trialsLost;
    if (!died_) {
        const std::set<int>& clears = GameState::getInstance().GetClears();
        // With no ending queued, the highest number among the clears is taken: {2, 7} gives 7, an
        // empty set -1.
        result.ending = queuedEnding_ >= 0 ? queuedEnding_ : clears.empty() ? -1 : *clears.rbegin();
    }
}

}  // namespace bot
