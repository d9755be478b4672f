/*
 * Delivers named text messages synchronously to handlers kept in one process-wide list. Each entry
 * pairs its owner and name with a shared handler and a shared alive flag. Post walks copies of the
 * matching entries, so handlers may add or remove observers while it runs.
 */
#include "engine/core/notification_center.h"

#include <algorithm>

namespace engine {

NotificationCenter& NotificationCenter::Get() {
    static NotificationCenter instance;
    return instance;
}

void NotificationCenter::AddObserver(const void* owner, const std::string& name, Handler handler) {
    // Registering the same owner and name again replaces the handler and moves the entry to the
    // end of the calling order.
    RemoveObserver(owner, name);
    observers_.push_back(
        {owner, name, std::make_shared<Handler>(std::move(handler)), std::make_shared<bool>(true)});
}

void NotificationCenter::RemoveObserver(const void* owner, const std::string& name) {
    auto gone = [&](const Observer& o) { return o.owner == owner && o.name == name; };
    for (Observer& o : observers_) {
        // A running Post holds copies that share this flag; erasing the entry alone would still
        // let them call the handler.
        if (gone(o)) *o.alive = false;
    }
    observers_.erase(std::remove_if(observers_.begin(), observers_.end(), gone), observers_.end());
}

void NotificationCenter::RemoveAllObservers(const void* owner) {
    auto gone = [&](const Observer& o) { return o.owner == owner; };
    for (Observer& o : observers_) {
        if (gone(o)) *o.alive = false;
    }
    observers_.erase(std::remove_if(observers_.begin(), observers_.end(), gone), observers_.end());
}

bool NotificationCenter::HasObserver(const void* owner, const std::string& name) const {
    return std::any_of(observers_.begin(), observers_.end(),
                       [&](const Observer& o) { return o.owner == owner && o.name == name; });
}

void NotificationCenter::Post(const std::string& name, const std::string& text) {
    std::vector<Observer> snapshot;
    for (const Observer& o : observers_) {
        if (o.name == name) snapshot.push_back(o);
    }
    const std::string textCopy = text;  // the caller's string may die with an observer
    for (const Observer& o : snapshot) {
        if (*o.alive) (*o.handler)(textCopy);
    }
}

void NotificationCenter::Reset() {
    for (Observer& o : observers_) *o.alive = false;
    observers_.clear();
}

}  // namespace engine
