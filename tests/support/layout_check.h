#pragma once
// The layout check: what is wrong with the text a player sees on the screen right now.
// Every visible label of the running scene is looked at as it is drawn (its scale and its
// parents' included), and a fault is reported for
//   - a text that runs past its box, past the button or picture it is written on, or off
//     the screen;
//   - a text squeezed sideways below 90% of its width (kMinimumSqueeze, ui/creation.h), or
//     squashed below 90% of its height;
//   - a text set below the readable size (kReadableFontSize, ui/creation.h);
//   - a character drawn as the missing-glyph box (no font has it);
//   - two texts whose ink overlaps, unless something opaque is drawn between them.
// Labels hidden behind an opaque full-screen layer, and rows of a scrolled list outside
// its window, are not seen, so not checked.
//
//     ExpectLayoutFits("shop, KOR");   // a test failure per fault, naming the screen
#include <string>
#include <vector>

#include "engine/core/node.h"

namespace kalvexa_test {

// Every fault of the text on screen, one line each ("" when there is none).
std::vector<std::string> LayoutFaults(engine::Node* root);
// LayoutFaults of the running scene; adds one test failure per fault, naming `where`.
// True when there was none.
bool ExpectLayoutFits(const std::string& where);

}  // namespace kalvexa_test
