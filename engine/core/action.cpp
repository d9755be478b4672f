/*
 * Turns elapsed seconds into the normalised time passed to Update: interval actions end on exactly
 * 1 however far a step overshoots, and instant actions finish on their first step.
 */
#include "engine/core/action.h"

#include <algorithm>

namespace engine {

void IntervalAction::StartWithTarget(Node* target) {
    Action::StartWithTarget(target);
    elapsed_ = 0;
}

void IntervalAction::Step(float dt) {
    elapsed_ += dt;
    bool done = elapsed_ >= duration_ - kTimeEpsilon;
    Update(done ? 1.0f : static_cast<float>(elapsed_ / duration_));
}

void InstantAction::StartWithTarget(Node* target) {
    Action::StartWithTarget(target);
    done_ = false;
}

void InstantAction::Step(float) {
    done_ = true;
    Update(1);
}

}  // namespace engine
