#pragma once
// A wall clock that follows the frames: while installed, WallClockMicros() is the start
// time plus the lengths of the frames begun so far. A recording and its replay both run on
// it, so what the game reads from the clock (a tap's length, a save's date) is the same in
// both, however fast the replay runs.
#include <cstdint>

namespace engine {

class FrameClock {
  public:
    FrameClock() = default;
    ~FrameClock();
    FrameClock(const FrameClock&) = delete;
    FrameClock& operator=(const FrameClock&) = delete;

    // Replaces the wall clock, starting at `startMicros`.
    void Install(int64_t startMicros);
    // Gives the system clock back.
    void Uninstall();
    void Advance(float dt);
    int64_t NowMicros() const;

  private:
    bool installed_ = false;
    int64_t startMicros_ = 0;
    // Summed in double: sixty frames of 1/60 s make a second, a year of frames too.
    double elapsedSeconds_ = 0;
};

}  // namespace engine
