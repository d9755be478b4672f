/*
 * Routes queued input to listeners found by walking the tree at the moment of dispatch. A
 * beginning touch is offered front to back, and those who claim it are kept as weak references;
 * its moves and its end go straight to these claims without another walk. Keys go through the
 * whole tree, hidden nodes included, and a scroll stops at the first listener that takes it.
 * Targets are gathered or copied before handlers run, because a handler may change the tree or
 * cancel the touch.
 */
#include "engine/core/event_dispatcher.h"

#include <algorithm>

#include "engine/core/node.h"

namespace engine {

// The reverse of drawing order, each node's listeners in the order added.
std::vector<TouchTarget> EventDispatcher::ListenersFrontToBack(Node* root) {
    std::vector<TouchTarget> targets;
    root->ForEachInDrawOrder([&](Node& node) {
        const auto& listeners = node.GetTouchListeners();
        // Walked backwards because the whole list is reversed below: a rear node with listeners A,
        // B and a front node with C give B, A, C here, then C, A, B.
        for (auto it = listeners.rbegin(); it != listeners.rend(); ++it) {
            targets.push_back({node.shared_from_this(), *it});
        }
    });
    std::reverse(targets.begin(), targets.end());
    return targets;
}

void EventDispatcher::DispatchQueued(Node* root) {
    std::vector<InputEvent> events;
    // Swapping leaves queue_ empty, so a handler can queue events without growing the vector being
    // walked.
    events.swap(queue_);
    for (const InputEvent& event : events) {
        // With no scene to hear it, the event is dropped, not kept for later.
        if (root == nullptr) continue;
        if (event.kind == InputEvent::Kind::Touch) {
            DispatchTouch(root, event.phase, event.touchId, event.location);
        } else if (event.kind == InputEvent::Kind::Scroll) {
            DispatchScroll(root, event.location, event.delta);
        } else {
            DispatchKey(root, event.kind == InputEvent::Kind::KeyPressed, event.key);
        }
    }
}

void EventDispatcher::DispatchTouch(Node* root, TouchPhase phase, int id, Vec2 location) {
    if (phase == TouchPhase::Began) {
        if (active_) return;
        touch_ = Touch{id, location, location, location};
        claims_.clear();
        for (const TouchTarget& target : ListenersFrontToBack(root)) {
            const TouchListener& listener = *target.listener;
            if (!listener.enabled || !listener.onTouchBegan) continue;
            // An earlier handler may have hidden or removed this node.
            if (!target.node->IsVisibleInTree() || !target.node->IsRunning()) continue;
            if (listener.onTouchBegan(touch_)) {
                claims_.push_back({target.node, target.listener});
                // A claimant that does not swallow lets the search go on, so several listeners can
                // hold one touch.
                if (listener.swallowTouches) break;
            }
        }
        // An unclaimed touch leaves the dispatcher idle: its moves and end are ignored, and
        // another finger may begin.
        active_ = !claims_.empty();
        return;
    }
    if (!active_ || id != touch_.id) return;
    touch_.previousLocation = touch_.location;
    touch_.location = location;
    // The copy stays whole if a handler calls CancelActiveTouch or Clear, which empty claims_.
    std::vector<Claim> claims = claims_;
    // The touch is over before its last handlers run, so cancelling from inside one finds nothing
    // active.
    if (phase != TouchPhase::Moved) {
        active_ = false;
        claims_.clear();
    }
    for (const Claim& claim : claims) {
        auto node = claim.node.lock();
        auto listener = claim.listener.lock();
        if (!node || !listener || !node->IsRunning()) continue;
        const Touch touch = touch_;
        switch (phase) {
            case TouchPhase::Moved:
                if (listener->onTouchMoved) listener->onTouchMoved(touch);
                break;
            case TouchPhase::Ended:
                if (listener->onTouchEnded) listener->onTouchEnded(touch);
                break;
            case TouchPhase::Cancelled:
                if (listener->onTouchCancelled) listener->onTouchCancelled(touch);
                break;
            case TouchPhase::Began:
                break;
        }
    }
}

void EventDispatcher::DispatchKey(Node* root, bool pressed, KeyCode key) {
    std::vector<std::pair<std::shared_ptr<Node>, std::shared_ptr<KeyListener>>> targets;
    std::function<void(Node&)> collect = [&](Node& node) {
        // A node comes before its children, the reverse of the order for touches, and visibility
        // is not asked.
        for (const auto& listener : node.GetKeyListeners())
            targets.emplace_back(node.shared_from_this(), listener);
        for (const auto& child : node.GetChildren()) collect(*child);
    };
    collect(*root);
    for (auto& [node, listener] : targets) {
        // Tested at delivery, so an earlier handler can silence a later listener by disabling it
        // or removing its node.
        if (!listener->enabled || !node->IsRunning()) continue;
        auto& handler = pressed ? listener->onKeyPressed : listener->onKeyReleased;
        if (handler) handler(key);
    }
}

void EventDispatcher::DispatchScroll(Node* root, Vec2 location, Vec2 delta) {
    if (active_) return;
    for (const TouchTarget& target : ListenersFrontToBack(root)) {
        const TouchListener& listener = *target.listener;
        if (!listener.enabled || !listener.onScroll) continue;
        if (!target.node->IsVisibleInTree() || !target.node->IsRunning()) continue;
        if (listener.onScroll(location, delta)) return;
    }
}

void EventDispatcher::CancelActiveTouch() {
    if (!active_) return;
    std::vector<Claim> claims;
    // Emptied before any handler runs, so a nested call returns at once and nobody is cancelled
    // twice.
    claims.swap(claims_);
    active_ = false;
    for (const Claim& claim : claims) {
        auto node = claim.node.lock();
        auto listener = claim.listener.lock();
        // Unlike a move or an end, a cancel also reaches a node that has stopped running, letting
        // it drop its pressed state.
        if (node && listener && listener->onTouchCancelled) listener->onTouchCancelled(touch_);
    }
}

// Forgets the touch without telling its claimants; CancelActiveTouch is the call that tells them.
void EventDispatcher::Clear() {
    queue_.clear();
    claims_.clear();
    active_ = false;
}

}  // namespace engine
