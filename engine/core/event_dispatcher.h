#pragma once
// Delivers queued input to the listeners of the running scene. A touch goes first to the
// listener of the node drawn in front; hidden subtrees get nothing. One touch at a time:
// a second finger is ignored until the first lifts.
#include <memory>
#include <vector>

#include "engine/core/input.h"

namespace engine {

class Node;

// A listener with the node it belongs to.
struct TouchTarget {
    std::shared_ptr<Node> node;
    std::shared_ptr<TouchListener> listener;
};

class EventDispatcher {
  public:
    // The touch listeners under `root` in the order a touch is offered to them: the node
    // drawn in front first, each node's listeners in the order added; hidden subtrees left out.
    static std::vector<TouchTarget> ListenersFrontToBack(Node* root);

    void Queue(const InputEvent& event) { queue_.push_back(event); }
    // Dispatches everything queued before the call; events queued by handlers wait.
    void DispatchQueued(Node* root);
    void DispatchTouch(Node* root, TouchPhase phase, int id, Vec2 location);
    void DispatchKey(Node* root, bool pressed, KeyCode key);
    // Offers a scroll to the listeners front to back until one answers that it scrolled.
    // While a finger is down the wheel is ignored: the drag already moves the content.
    void DispatchScroll(Node* root, Vec2 location, Vec2 delta);
    // Cancels the touch in progress (scene change, app sent to the background).
    void CancelActiveTouch();
    void Clear();
    bool HasActiveTouch() const { return active_; }

  private:
    struct Claim {
        std::weak_ptr<Node> node;
        std::weak_ptr<TouchListener> listener;
    };
    std::vector<InputEvent> queue_;
    bool active_ = false;
    Touch touch_;
    std::vector<Claim> claims_;
};

}  // namespace engine
