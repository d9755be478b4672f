#pragma once
// What the run needs of the main screen: appending to its event queue and dropping queued
// events of one type. The main screen implements it and registers with
// GameData::SetGameMain while it exists.
class EventQueueHost {
  public:
    virtual ~EventQueueHost() = default;
    // Appends a record of this type and value, with no text and no callbacks.
    virtual void AddEvent(int type, int value) = 0;
    // Removes every queued record of this type; the others keep their order.
    virtual void RemoveEvent(int type) = 0;
};
