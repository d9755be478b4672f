#pragma once
// The one wall clock the game may read (tap lengths, save dates, seeding).
// Frame time never comes from here: it is the dt handed to Director::Step.
#include <cstdint>
#include <ctime>
#include <functional>

namespace engine {

// Microseconds since the Unix epoch.
int64_t WallClockMicros();
// Seconds since the Unix epoch, as time() gives them.
std::time_t WallClockSeconds();

// Replaces the clock (tests); an empty function restores the system clock.
void SetWallClock(std::function<int64_t()> microsSource);

}  // namespace engine
