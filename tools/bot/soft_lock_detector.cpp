/*
 * Adds up game seconds and taps between changes and reports when a count reaches its limit.
 * Observe keeps two groups of counts: one for the main screen's clock, tested first, and one for
 * the screen in front. The first limit reached writes the description and returns, so the later
 * tests are skipped.
 */
#include "soft_lock_detector.h"

#include <cstdio>

namespace bot {

bool SoftLockDetector::Observe(const GameView& view, double seconds, bool tapped) {
    int64_t clock = view.clockHours * 60 + view.clockMinutes;
    if (!view.onMainScreen || clock != mainClock_) {
        mainClock_ = clock;
        bareMainSeconds_ = 0;
        frozenSeconds_ = 0;
        frozenTaps_ = 0;
    } else {
        // Time under another screen does not clear this sum: with the clock still, 40 s bare, a
        // visit to a shop and 20 s bare reach the default 60.
        if (view.bareScene) bareMainSeconds_ += seconds;
        frozenSeconds_ += seconds;
        if (tapped) ++frozenTaps_;
    }
    char text[256];
    if (frozenSeconds_ >= limits_.frozenClockSeconds || frozenTaps_ >= limits_.frozenClockTaps) {
        std::snprintf(text, sizeof text,
                      "the main screen's clock has stood at day %d %02d:%02d through %.0f s and %d taps "
                      "(%s in front)",
                      view.day + 1, view.clockMinutes / 60, view.clockMinutes % 60, frozenSeconds_,
                      frozenTaps_, view.front.c_str());
        description_ = text;
        return true;
    }
    if (bareMainSeconds_ >= limits_.bareMainSeconds) {
        std::snprintf(text, sizeof text,
                      "the main screen's clock has stood at day %d %02d:%02d through %.0f s with "
                      "nothing over the screen",
                      view.day + 1, view.clockMinutes / 60, view.clockMinutes % 60, bareMainSeconds_);
        description_ = text;
        return true;
    }
    // The first call stores what to compare with; the seconds of a step that changed something are
    // not counted.
    if (!started_ || clock != clock_ || view.front != front_) {
        started_ = true;
        clock_ = clock;
        front_ = view.front;
        stillSeconds_ = 0;
        taps_ = 0;
        return false;
    }
    bool idle = view.buttons.empty() && !view.animating && !view.keyboard;
    // One look with a button, an animation or a keyboard puts the time back to 0, but leaves taps_
    // as it is.
    stillSeconds_ = idle ? stillSeconds_ + seconds : 0;
    if (tapped) ++taps_;
    if (stillSeconds_ >= limits_.stillSeconds) {
        std::snprintf(text, sizeof text,
                      "%s in front, nothing to tap, nothing moving and the clock still for %.0f s",
                      front_.c_str(), stillSeconds_);
        description_ = text;
        return true;
    }
    if (taps_ >= limits_.tapsOnOneScreen) {
        std::snprintf(text, sizeof text, "%s in front for %d taps while the clock stood still",
                      front_.c_str(), taps_);
        description_ = text;
        return true;
    }
    return false;
}

}  // namespace bot
