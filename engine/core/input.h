#pragma once
// Input as plain values. Touches are in design coordinates (origin bottom left, y up);
// the mouse and the touch screen's first finger are the finger on the desktop. Escape and
// the Android back key are KeyCode::Back; Return and the keypad's Enter are KeyCode::Enter.
#include <functional>
#include <vector>

#include "engine/core/geometry.h"

namespace engine {

class Node;

// A point where a tap does something of its own: a button's centre, in design coordinates.
struct TapTarget {
    Node* node = nullptr;
    Vec2 point;
};

struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previousLocation;
    Vec2 startLocation;
};

// A one-touch-at-a-time listener attached to a node. Began returns true to claim the
// touch; the claimant then receives moved and ended (or cancelled). A swallowing claimant
// hides the touch from the listeners behind it.
struct TouchListener {
    std::function<bool(const Touch&)> onTouchBegan;
    std::function<void(const Touch&)> onTouchMoved;
    std::function<void(const Touch&)> onTouchEnded;
    std::function<void(const Touch&)> onTouchCancelled;
    // The mouse wheel turned with the pointer at `location`; `delta` is the way a finger
    // would have dragged the content (design units). Return true when it scrolled: nothing
    // behind hears the notice then.
    std::function<bool(Vec2 location, Vec2 delta)> onScroll;
    bool swallowTouches = false;
    bool enabled = true;
    // Asked without touching anything, by the question of what can be tapped now
    // (engine/core/tappable.h). Whether a touch beginning at a design point would be
    // claimed; when unset, the points inside the listener's node's box are.
    std::function<bool(Vec2)> claimsAt;
    // The points where a tap on this listener does something of its own, front first
    // (a button group lists its buttons); when unset, it offers none.
    std::function<std::vector<TapTarget>()> tapTargets;
};

enum class KeyCode { Back, Menu, Enter, Other };

struct KeyListener {
    std::function<void(KeyCode)> onKeyPressed;
    std::function<void(KeyCode)> onKeyReleased;
    bool enabled = true;
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

struct InputEvent {
    enum class Kind { Touch, KeyPressed, KeyReleased, Scroll } kind = Kind::Touch;
    TouchPhase phase = TouchPhase::Began;
    int touchId = 0;
    Vec2 location;
    Vec2 delta;  // a scroll's drag
    KeyCode key = KeyCode::Other;
};

}  // namespace engine
