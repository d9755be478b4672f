// Death, the endings and the second-try offer.
#include "events/event_layer.h"

void EventLayer::Die(int) {
    Close();
}
void EventLayer::GameOver(Pressed) {}
void EventLayer::Ending() {
    Close();
}
void EventLayer::EndingEnd() {}
void EventLayer::BackToEnding(Pressed) {}
void EventLayer::BackToTitle(Pressed) {}
void EventLayer::ShareChooser(Pressed) {}
void EventLayer::Succeed() {
    Close();
}
void EventLayer::NotNeed(Pressed) {}
void EventLayer::doNotNeedNotification(const std::string&) {}
