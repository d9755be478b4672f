#pragma once
// Follows one run frame by frame for the balance report: the events shown, the deaths and
// endings queued, the trials, the money and unpaid wages at each week's start, and when
// the run ended.
#include "game_result.h"
#include "game_view.h"

namespace bot {

class RunTracker {
  public:
    // Every frame: what the main screen has queued and shows (cheap).
    void ObserveFrame();
    // After every action, with the whole view.
    void ObserveView(const GameView& view);

    bool HasEnded() const { return ended_; }
    int64_t EndedAtFrame() const { return endedAtFrame_; }
    void SetFrame(int64_t frame) { frame_ = frame; }
    // Writes what was seen into the result: outcome, cause or ending, days, weeks, skills.
    void Fill(GameResult& result) const;

  private:
    int64_t frame_ = 0;
    bool ended_ = false;
    bool died_ = false;
    int64_t endedAtFrame_ = 0;
    int queuedDeathCause_ = -1;
    int queuedEnding_ = -1;
    int shownEvent_ = -1;
    bool wonTrial_ = false;
    int days_ = 0;
    int lastWeek_ = 0;
    GameResult seen_;
};

}  // namespace bot
