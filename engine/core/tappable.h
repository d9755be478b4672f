#pragma once
// What a finger could press at this moment: the buttons that are visible and enabled and
// would receive a touch beginning at their centre (no swallowing listener in front of
// them claims it). The test driver and the bot choose among these, so they press only
// what a player could.
#include <vector>

#include "engine/core/geometry.h"

namespace engine {

class Node;

struct TappableButton {
    Node* node = nullptr;
    Vec2 centre;  // design coordinates
};

// The buttons under `root`, front first.
std::vector<TappableButton> TappableButtons(Node* root);
// The running scene's; none while scenes cross-fade or the frame loop is stopped, when a
// touch would be dropped.
std::vector<TappableButton> TappableButtons();

// True while something on screen is on its way somewhere: a scene fade, or an action that
// ends (a move, a fade, a delay) on any action runner. Actions repeated forever (a blink,
// a two-frame animation) do not count: they never settle.
bool IsAnimating();

}  // namespace engine
