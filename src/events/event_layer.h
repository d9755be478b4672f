#pragma once
// The event screen: shows one queued record at a time (a card, or a longer sequence) and
// runs the record's callbacks when it closes. Created once by the main screen, hidden.
#include <memory>

#include "state/event_data.h"
#include "ui/touch_block_layer.h"

class EventLayer : public TouchBlockLayer {
  public:
    static std::shared_ptr<EventLayer> create();

    // Shows the record; the screen keeps its own copies of the callbacks.
    virtual void SetEvent(const EventData& event);
    // Hides the screen; onClose runs at the next action step.
    void Close();

  protected:
    bool Init();

    EventData::Callback onSuccess;
    EventData::Callback onFailure;
    EventData::Callback onClose;
};
