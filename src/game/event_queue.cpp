/*
 * Builds event records and appends them at the back, while Pop takes them from the front. Records
 * are moved in and out, so their texts and callbacks are not copied on the way.
 */
#include "game/event_queue.h"

#include <utility>

void EventQueue::Add(int type, int value) {
    records.emplace_back(type, value);
}

void EventQueue::Add(int type, Callback onClose) {
    EventData record(type, 0);
    record.onClose = std::move(onClose);
    records.push_back(std::move(record));
}

void EventQueue::Add(int type, Callback onSuccess, Callback onFailure) {
    EventData record(type, 0);
    record.onSuccess = std::move(onSuccess);
    record.onFailure = std::move(onFailure);
    records.push_back(std::move(record));
}

void EventQueue::Add(int type, const std::string& text) {
    EventData record(type, 0);
    record.text = text;
    records.push_back(std::move(record));
}

void EventQueue::Remove(int type) {
    std::deque<EventData> kept;
    for (EventData& record : records) {
        if (record.type != type) kept.push_back(std::move(record));
    }
    records = std::move(kept);
}

// Clearing first makes the death the next record popped; callbacks of the dropped records are not
// called.
void EventQueue::Die(int cause) {
    records.clear();
    Add(ToInt(EventType::Death), cause);
}

// The queue must not be empty: front() on an empty deque is undefined.
EventData EventQueue::Pop() {
    EventData front = std::move(records.front());
    records.pop_front();
    return front;
}
