/*
 * Advances actions, child schedulers and per-frame callbacks from one scaled clock. Update runs
 * them in that order, then clears out what was removed or has expired. Removal only marks an
 * entry, because callbacks may schedule and unschedule while Update is walking the list.
 */
#include "engine/core/scheduler.h"

#include <algorithm>

namespace engine {

Scheduler::Scheduler() : actionRunner_(std::make_shared<ActionRunner>()) {}
Scheduler::~Scheduler() = default;

void Scheduler::Schedule(const void* owner, int key, Callback callback, std::weak_ptr<void> guard) {
    Unschedule(owner, key);
    // An empty guard also reads as expired, so this flag records whether there was one; Update
    // could not otherwise tell no guard from one that died.
    bool guarded = !guard.expired();
    entries_.push_back(
        {owner, key, std::make_shared<Callback>(std::move(callback)), std::move(guard), guarded, false});
}

void Scheduler::Unschedule(const void* owner, int key) {
    for (Entry& entry : entries_) {
        // Erasing here would shift the entries under the index and fixed count that Update uses.
        if (entry.owner == owner && entry.key == key) entry.removed = true;
    }
}

void Scheduler::UnscheduleAll(const void* owner) {
    for (Entry& entry : entries_) {
        if (entry.owner == owner) entry.removed = true;
    }
}

bool Scheduler::IsScheduled(const void* owner, int key) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return !e.removed && e.owner == owner && e.key == key; });
}

void Scheduler::AddChild(const std::shared_ptr<Scheduler>& child) {
    // A scheduler that was its own child would make Update recurse without end.
    if (child && child.get() != this) children_.push_back(child);
}

void Scheduler::RemoveChild(const Scheduler* child) {
    children_.erase(std::remove_if(children_.begin(), children_.end(),
                                   [&](const std::weak_ptr<Scheduler>& w) {
                                       auto locked = w.lock();
                                       return !locked || locked.get() == child;
                                   }),
                    children_.end());
}

void Scheduler::Update(float dt) {
    // Scales multiply down the tree: a dt of 0.02 at scale 1 reaches a child at scale 2 as 0.02,
    // and its callbacks get 0.04.
    float scaled = dt * timeScale_;
    // Hold ourselves: a callback may drop the last owner of a child scheduler.
    actionRunner_->Update(scaled);

    std::vector<std::shared_ptr<Scheduler>> children;
    for (auto& weak : children_) {
        if (auto child = weak.lock()) children.push_back(child);
    }
    for (auto& child : children) child->Update(scaled);

    const size_t count = entries_.size();  // callbacks scheduled now start next frame
    for (size_t i = 0; i < count; ++i) {
        if (entries_[i].removed) continue;
        std::shared_ptr<void> alive;
        if (entries_[i].guarded) {
            // The lock is held through the call, so the guarded object cannot die halfway through
            // its own callback.
            alive = entries_[i].guard.lock();
            if (!alive) {
                entries_[i].removed = true;
                continue;
            }
        }
        // A callback that schedules another may reallocate entries_; this copy keeps the running
        // function alive.
        std::shared_ptr<Callback> callback = entries_[i].callback;
        (*callback)(scaled);
    }
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.removed; }),
                   entries_.end());
    // No live child equals null, so this drops only the expired ones.
    RemoveChild(nullptr);
}

bool Scheduler::HasEndingActions() const {
    // Children receive this scheduler's scaled time, so at 0 they stand still as well.
    if (timeScale_ == 0) return false;
    if (actionRunner_->HasEndingActions()) return true;
    for (const auto& weak : children_) {
        auto child = weak.lock();
        if (child && child->HasEndingActions()) return true;
    }
    return false;
}

}  // namespace engine
