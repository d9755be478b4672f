/*
 * Reads the time from one replaceable source, falling back to the system clock while that source
 * is empty.
 */
#include "engine/app/clock.h"

#include <chrono>

namespace engine {
namespace {
std::function<int64_t()>& Source() {
    // Built on first use, so it is ready even for a call made during static initialization.
    static std::function<int64_t()> source;
    return source;
}
}  // namespace

int64_t WallClockMicros() {
    if (Source()) return Source()();
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

std::time_t WallClockSeconds() {
    return static_cast<std::time_t>(WallClockMicros() / 1000000);
}

void SetWallClock(std::function<int64_t()> microsSource) {
    Source() = std::move(microsSource);
}

}  // namespace engine
