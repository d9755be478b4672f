#pragma once

#include <map>
#include <string>

#include "tools/content_check/content_set.h"

namespace content_check {

// The parts of a run that a mini event's CASE looks at.
struct RunState {
    std::map<std::string, int> levels;  // skill ID -> level; absent means 0
    int sin = 0;
    int extra = 0;
};

// A mini event's weight in the weekly draw, by the same rules as the game: 0 or below means the event
// has no entry in the draw.
int MiniEventWeight(const MiniEventRecord& event, const RunState& run, const ContentSet& content,
                    const std::string& skillRoot);

}  // namespace content_check
