#include "engine/core/action.h"

#include <algorithm>

namespace engine {

void IntervalAction::StartWithTarget(Node* target) {
    Action::StartWithTarget(target);
    elapsed_ = 0;
}

void IntervalAction::Step(float dt) {
    elapsed_ += dt;
    Update(duration_ > 0 ? std::min(1.0f, elapsed_ / duration_) : 1.0f);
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
