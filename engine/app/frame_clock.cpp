/*
 * Adds up frame lengths and serves start plus sum as the wall clock while installed. The installed
 * callback holds this object's address, so it must be removed before the object dies.
 */
#include "engine/app/frame_clock.h"

#include <cmath>

#include "engine/app/clock.h"

namespace engine {

FrameClock::~FrameClock() {
    Uninstall();
}

void FrameClock::Install(int64_t startMicros) {
    startMicros_ = startMicros;
    elapsedSeconds_ = 0;
    installed_ = true;
    SetWallClock([this] { return NowMicros(); });
}

void FrameClock::Uninstall() {
    // A clock that is not installed must not clear a source set by someone else.
    if (!installed_) return;
    installed_ = false;
    SetWallClock(nullptr);
}

void FrameClock::Advance(float dt) {
    elapsedSeconds_ += static_cast<double>(dt);
}

int64_t FrameClock::NowMicros() const {
    return startMicros_ + static_cast<int64_t>(std::llround(elapsedSeconds_ * 1e6));
}

}  // namespace engine
