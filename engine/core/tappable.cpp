/*
 * Works out which tap targets would really receive a touch, by asking the same listeners that
 * handle touches. Listeners come front to back, and a target counts only if its own listener
 * claims the point and no swallowing listener ahead of it does. The scene-wide query adds
 * conditions on the director's state before using the same search.
 */
#include "engine/core/tappable.h"

#include "engine/core/director.h"
#include "engine/core/event_dispatcher.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/core/transition.h"

namespace engine {
namespace {

bool Listens(const TouchTarget& target) {
    return target.listener->enabled && target.listener->onTouchBegan && target.node->IsVisibleInTree() &&
           target.node->IsRunning();
}

bool Claims(const TouchTarget& target, Vec2 point) {
    // A custom claim test replaces the content box entirely, so it may accept points outside the
    // box or refuse points inside it.
    if (target.listener->claimsAt) return target.listener->claimsAt(point);
    return target.node->HitTest(point);
}

// A swallowing listener in front that claims the point hides it from everything behind.
bool HiddenByFront(const std::vector<TouchTarget>& targets, size_t index, Vec2 point) {
    // A lower index is nearer the front, so the listener at index 2 is checked against 0 and 1
    // only. Targets of one listener therefore never hide each other.
    for (size_t i = 0; i < index; ++i) {
        const TouchTarget& front = targets[i];
        // A listener that is disabled, hidden or not running blocks nothing.
        if (front.listener->swallowTouches && Listens(front) && Claims(front, point)) return true;
    }
    return false;
}

}  // namespace

std::vector<TappableButton> TappableButtons(Node* root) {
    std::vector<TappableButton> buttons;
    if (root == nullptr) return buttons;
    // Nothing moves while the question is asked; every button is hit-tested at the centre
    // of every other one in front of it.
    Node::FrozenTransforms frozen;
    std::vector<TouchTarget> targets = EventDispatcher::ListenersFrontToBack(root);
    for (size_t i = 0; i < targets.size(); ++i) {
        const TouchTarget& target = targets[i];
        if (!target.listener->tapTargets || !Listens(target)) continue;
        for (const TapTarget& tap : target.listener->tapTargets()) {
            if (tap.node == nullptr || !Claims(target, tap.point)) continue;
            if (HiddenByFront(targets, i, tap.point)) continue;
            buttons.push_back({tap.node, tap.point});
        }
    }
    return buttons;
}

std::vector<TappableButton> TappableButtons() {
    Director& director = Director::Get();
    Scene* running = director.GetRunningScene();
    if (!director.IsAnimating() || running == nullptr || running->AsTransition()) return {};
    return TappableButtons(running);
}

bool IsAnimating() {
    Director& director = Director::Get();
    Scene* running = director.GetRunningScene();
    // A transition keeps its progress in its own elapsed time, so the scheduler's actions would
    // not reveal it.
    if (running != nullptr && running->AsTransition()) return true;
    return director.GetScheduler()->HasEndingActions();
}

}  // namespace engine
