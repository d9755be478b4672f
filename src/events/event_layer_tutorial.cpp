// The guided tour: eight pages paged with "OK".
#include "events/event_layer.h"

void EventLayer::TutorialBegin(Pressed) {
    Close();
}
void EventLayer::Tutorial(int) {
    Close();
}
void EventLayer::TutorialNext(Pressed) {
    Close();
}
