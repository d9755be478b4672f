#pragma once
// One thing the bot does with its hands, then how long it waits before looking again.
#include <string>

#include "engine/core/geometry.h"

namespace bot {

struct BotAction {
    enum class Kind {
        Wait,        // nothing
        Tap,         // press at `at`, lift a frame later
        Drag,        // press at `at`, move to `to` over a few frames, lift
        Back,        // the back key
        Type,        // `text` into the field with the keyboard, then enter
        Backspace,   // the field's backspace key
        Background,  // the home button, and back after `frames` frames
    };
    Kind kind = Kind::Wait;
    engine::Vec2 at;
    engine::Vec2 to;
    std::string text;
    int frames = 1;    // frames waited after the action (for Background: spent away)
    std::string what;  // what was pressed, for the failure report
};

}  // namespace bot
