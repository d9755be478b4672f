#pragma once
// Runs the actions of the nodes bound to it, in the order they were started. An action
// started while the runner is stepping waits for the next step, so work deferred from a
// callback never runs inside the handler that asked for it.
#include <memory>
#include <vector>

#include "engine/core/action.h"

namespace engine {

class Node;

class ActionRunner {
  public:
    // Starts the action on the target; it is stepped from the runner's next Update.
    void Add(const ActionPtr& action, Node* target, std::weak_ptr<Node> guard);
    void Remove(const Action* action);
    void RemoveAllFromTarget(const Node* target);
    void RemoveByTag(int tag, const Node* target);
    Action* GetByTag(int tag, const Node* target) const;
    size_t CountForTarget(const Node* target) const;
    size_t Count() const;
    // True when a running action will end by itself (not one repeated forever).
    bool HasEndingActions() const;

    void Update(float dt);

  private:
    struct Entry {
        ActionPtr action;
        Node* target = nullptr;
        std::weak_ptr<Node> guard;
        bool guarded = false;
        bool removed = false;
    };
    void StopEntry(Entry& entry);

    std::vector<Entry> entries_;
    std::vector<Entry> pending_;
    bool updating_ = false;
};

}  // namespace engine
