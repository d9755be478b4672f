#pragma once
// The platform log: printf-style lines to stderr (and the Android log on phones).
// Tests can capture lines with a sink to check the game's fixed messages.
#include <functional>
#include <string>

namespace engine {

void Log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Receives every logged line (without a trailing newline). An empty sink restores stderr.
using LogSink = std::function<void(const std::string& line)>;
void SetLogSink(LogSink sink);

}  // namespace engine
