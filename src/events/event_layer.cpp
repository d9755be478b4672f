#include "events/event_layer.h"

#include "engine/core/actions.h"

std::shared_ptr<EventLayer> EventLayer::create() {
    auto layer = std::make_shared<EventLayer>();
    return layer->Init() ? layer : nullptr;
}

bool EventLayer::Init() {
    return TouchBlockLayer::init({0, 0, 0, 0});
}

void EventLayer::SetEvent(const EventData& event) {
    SetVisible(true);
    onSuccess = event.onSuccess;
    onFailure = event.onFailure;
    onClose = event.onClose;
}

void EventLayer::Close() {
    EventData::Callback closing = onClose;
    onSuccess = onFailure = onClose = nullptr;
    RunAction(engine::CallFunc::Create([closing] {
        if (closing) closing();
    }));
    SetVisible(false);
}
