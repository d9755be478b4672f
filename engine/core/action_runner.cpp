/*
 * Steps a list of started actions once per Update and drops those that finish, are removed or lose
 * their guarding node. Add starts an action at once but parks it in pending_; Update moves the
 * pending entries into entries_ and then walks them. Removal only marks an entry, so callbacks can
 * add and remove actions while the walk is under way, and the marked entries are swept out at its
 * end.
 */
#include "engine/core/action_runner.h"

#include <algorithm>

namespace engine {

void ActionRunner::Add(const ActionPtr& action, Node* target, std::weak_ptr<Node> guard) {
    if (!action || target == nullptr) return;
    // A kept action run again restarts rather than running twice.
    Remove(action.get());
    Entry entry;
    entry.action = action;
    entry.target = target;
    // An empty weak pointer counts as expired, so an entry added without a guard is stepped with
    // no lifetime check and its target must outlive it.
    entry.guarded = !guard.expired();
    entry.guard = std::move(guard);
    action->StartWithTarget(target);
    pending_.push_back(std::move(entry));
}

// The mark is set before Stop, so a nested removal of the same entry returns early and Stop runs
// once per entry.
void ActionRunner::StopEntry(Entry& entry) {
    if (entry.removed) return;
    entry.removed = true;
    ActionPtr keep = entry.action;  // Stop may release the last other reference
    keep->Stop();
}

void ActionRunner::Remove(const Action* action) {
    for (auto* list : {&entries_, &pending_}) {
        for (Entry& entry : *list) {
            if (!entry.removed && entry.action.get() == action) StopEntry(entry);
        }
    }
}

void ActionRunner::RemoveAllFromTarget(const Node* target) {
    for (auto* list : {&entries_, &pending_}) {
        for (Entry& entry : *list) {
            if (!entry.removed && entry.target == target) StopEntry(entry);
        }
    }
}

// Stops the first match only, looking at stepped entries before pending ones.
void ActionRunner::RemoveByTag(int tag, const Node* target) {
    for (auto* list : {&entries_, &pending_}) {
        for (Entry& entry : *list) {
            if (!entry.removed && entry.target == target && entry.action->GetTag() == tag) {
                StopEntry(entry);
                return;
            }
        }
    }
}

Action* ActionRunner::GetByTag(int tag, const Node* target) const {
    for (const auto* list : {&entries_, &pending_}) {
        for (const Entry& entry : *list) {
            if (!entry.removed && entry.target == target && entry.action->GetTag() == tag) {
                return entry.action.get();
            }
        }
    }
    return nullptr;
}

size_t ActionRunner::CountForTarget(const Node* target) const {
    size_t count = 0;
    for (const auto* list : {&entries_, &pending_}) {
        for (const Entry& entry : *list) count += (!entry.removed && entry.target == target) ? 1 : 0;
    }
    return count;
}

size_t ActionRunner::Count() const {
    size_t count = 0;
    for (const auto* list : {&entries_, &pending_}) {
        for (const Entry& entry : *list) count += entry.removed ? 0 : 1;
    }
    return count;
}

void ActionRunner::Update(float dt) {
    if (updating_) return;
    updating_ = true;
    for (Entry& entry : pending_) {
        if (!entry.removed) entries_.push_back(std::move(entry));
    }
    pending_.clear();

    // Indexing, not iterators: nothing is appended to entries_ during the walk, but
    // entries can be marked removed by the actions' own callbacks.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        if (entries_[i].removed) continue;
        std::shared_ptr<Node> alive;
        if (entries_[i].guarded) {
            // The lock keeps the node alive through the step, even if a callback drops its last
            // other reference.
            alive = entries_[i].guard.lock();
            if (!alive) {
                entries_[i].removed = true;
                continue;
            }
        }
        ActionPtr action = entries_[i].action;
        action->Step(dt);
        // A callback may have run this same action again: Add then marked this entry removed and
        // queued a new one, and stopping here would end the new run.
        if (!entries_[i].removed && action->IsDone()) StopEntry(entries_[i]);
    }
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.removed; }),
                   entries_.end());
    updating_ = false;
}

bool ActionRunner::HasEndingActions() const {
    for (const auto* list : {&entries_, &pending_}) {
        for (const Entry& entry : *list) {
            // RepeatForever derives from Action directly, so this cast fails for it.
            if (!entry.removed && dynamic_cast<const FiniteTimeAction*>(entry.action.get())) return true;
        }
    }
    return false;
}

}  // namespace engine
