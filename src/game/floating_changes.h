#pragma once
// The changes of an hour floating up from the stage: the asset's picture with the change
// beside it, rising into the clock's row and fading. Nothing shows for a change of 0.
#include "engine/core/geometry.h"

namespace engine {
class Node;
}
class DigitalClock;

// Health, extra points and the like: "+2" in black, "-3" in red. A change too long for the
// room left of the clock's first digit is squeezed to end short of it.
void ShowPointChange(engine::Node& screen, const DigitalClock* clock, int asset, int n, engine::Vec2 at);
// Money, with its sign and unit.
void ShowMoneyChange(engine::Node& screen, const DigitalClock* clock, int asset, int n, engine::Vec2 at);
