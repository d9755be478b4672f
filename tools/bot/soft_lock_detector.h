#pragma once
// Tells a game that cannot go on from one that is only slow. A game is soft-locked when
//   - the game clock has not moved, nothing can be tapped and nothing is on its way
//     somewhere (no fade, no move, no delay) for `stillSeconds` of game frames: nothing a
//     player could do would change it (the back key was tried too); or
//   - the same screen has been in front for `tapsOnOneScreen` taps while the clock stood
//     still: whatever a player presses, he gets nowhere; or
//   - the main screen has been in front with nothing over it for `bareMainSeconds` in all
//     since its clock last moved: the clock that runs an hour a second has stopped for good;
//   - the main screen has been up (whatever is over it) for `frozenClockSeconds`, or for
//     `frozenClockTaps` taps, since its clock last moved: the player goes round screens
//     over a clock that never runs (a shop opened and closed for ever, a screen waited on
//     for ever while its buttons lead nowhere).
// Whatever changes the screen in front, the clock or what can be tapped starts the first
// two counts again; only the clock (or leaving the main screen) starts the last two again.
#include <cstdint>
#include <string>

#include "game_view.h"

namespace bot {

class SoftLockDetector {
  public:
    struct Limits {
        double stillSeconds = 60;
        int tapsOnOneScreen = 400;
        double bareMainSeconds = 60;
        double frozenClockSeconds = 900;
        int frozenClockTaps = 1000;
    };
    SoftLockDetector() = default;
    explicit SoftLockDetector(Limits limits) : limits_(limits) {}

    // After every action: what the bot sees now, how many seconds of frames passed since
    // the last call, and whether the action pressed something. True when the game is
    // soft-locked; Describe() then says how.
    bool Observe(const GameView& view, double seconds, bool tapped);
    const std::string& Describe() const { return description_; }

  private:
    Limits limits_;
    bool started_ = false;
    int64_t clock_ = 0;
    std::string front_;
    double stillSeconds_ = 0;
    int taps_ = 0;
    int64_t mainClock_ = 0;
    double bareMainSeconds_ = 0;
    double frozenSeconds_ = 0;
    int frozenTaps_ = 0;
    std::string description_;
};

}  // namespace bot
