#pragma once
// The records waiting for the event screen, first in first out: the main screen hands the
// front one over when nothing else holds the hour. Plain data: copying a record copies its
// callbacks.
#include <deque>
#include <string>

#include "state/event_data.h"

class EventQueue {
  public:
    using Callback = EventData::Callback;
    using const_iterator = std::deque<EventData>::const_iterator;

    // A record of this type and value, with no text and no callbacks.
    void Add(int type, int value);
    // With onClose; value 0.
    void Add(int type, Callback onClose);
    // A confrontation's outcomes; value 0, no onClose.
    void Add(int type, Callback onSuccess, Callback onFailure);
    // With a text (an item ID for StealItem); value 0.
    void Add(int type, const std::string& text);
    // Removes every record of this type; the others keep their order.
    void Remove(int type);
    // Drops everything and queues the death with this cause.
    void Die(int cause);
    // Takes the front record off.
    EventData Pop();

    bool empty() const { return records.empty(); }
    size_t size() const { return records.size(); }
    const EventData& operator[](size_t i) const { return records[i]; }
    const EventData& front() const { return records.front(); }
    const EventData& back() const { return records.back(); }
    const_iterator begin() const { return records.begin(); }
    const_iterator end() const { return records.end(); }

  private:
    std::deque<EventData> records;
};
