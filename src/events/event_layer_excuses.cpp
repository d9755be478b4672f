// The excuse lists, the four roads to the winning face, the die and its outcome.
#include "events/event_layer.h"

void EventLayer::ShowCause() {
    Fail();
}
void EventLayer::ShowCallCause() {
    Fail();
}
void EventLayer::CreateCause(engine::Menu*, float, float, int, const char*, const char*,
                             const engine::MenuItem::Callback&, const char*) {}
void EventLayer::CheckSuccessRate(Pressed) {}
void EventLayer::SelectRelative(Pressed) {}
void EventLayer::SelectItem(Pressed) {}
void EventLayer::SelectNo(Pressed) {}
void EventLayer::SelectSick(Pressed) {}
void EventLayer::Try(engine::Node*) {}
void EventLayer::RollDice() {}
void EventLayer::SuccessAnimation() {
    Success();
}
void EventLayer::FailAnimation() {
    Fail();
}
