#pragma once
// The local time's offset from UTC, and a fixed one put in force: a replay writes its save
// dates in the zone the recording was made in, and the bot in UTC, whatever the machine's.
#include <cstdint>
#include <ctime>

namespace engine {

// Seconds east of UTC of local time at `when`.
int32_t UtcOffsetAt(std::time_t when);
// Makes local time UTC plus `seconds` (whole minutes) for the rest of the process.
void UseFixedUtcOffset(int32_t seconds);

}  // namespace engine
