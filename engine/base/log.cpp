/*
 * Formats a line of whatever length it needs and hands it to the sink, or to stderr when none is
 * set.
 */
#include "engine/base/log.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

namespace engine {
namespace {
// Built on first use, so static initialisers may log too.
LogSink& Sink() {
    static LogSink sink;
    return sink;
}
}  // namespace

void Log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list copy;
    // Measuring uses up an argument list, and the formatting below needs an unread one.
    va_copy(copy, args);
    int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string line;
    if (length > 0) {
        std::vector<char> buffer(static_cast<size_t>(length) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), format, args);
        line.assign(buffer.data(), static_cast<size_t>(length));
    }
    va_end(args);
    if (Sink()) {
        Sink()(line);
    } else {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

void SetLogSink(LogSink sink) {
    Sink() = std::move(sink);
}

}  // namespace engine
