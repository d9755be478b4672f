/*
 * Keeps the scene tree and carries life cycle, drawing and transforms through it. A parent owns
 * its children in a list sorted by z order, and each child points back without owning. Enter, exit
 * and cleanup run from parent to children over copies of that list, so handlers may alter the tree
 * meanwhile. Actions and timed callbacks live outside the node, by default with the Director's
 * scheduler; the node weakly remembers the runner and scheduler it last used, so stopping,
 * rebinding and destruction reach the place that holds its entries.
 */
#include "engine/core/node.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/director.h"
#include "engine/core/scene.h"

namespace engine {
namespace {
// One counter for all nodes, so a later insertion has the larger number whatever its parent.
uint64_t NextArrival() {
    static uint64_t counter = 0;
    return ++counter;
}
uint8_t Multiply(uint8_t a, uint8_t b) {
    // Adding 127 rounds to the nearest value: 128 * 129 is 16512, which gives 65 where plain
    // division gives 64. Multiplying by 255 leaves the other value unchanged.
    return static_cast<uint8_t>((a * b + 127) / 255);
}
Color3B Multiply(Color3B a, Color3B b) {
    return {Multiply(a.r, b.r), Multiply(a.g, b.g), Multiply(a.b, b.b)};
}
}  // namespace

std::shared_ptr<Node> Node::Create() {
    return std::make_shared<Node>();
}

Node::Node() = default;

Node::~Node() {
    // A child held elsewhere outlives this node, and its back pointer would dangle.
    for (auto& child : children_) child->parent_ = nullptr;
    // Actions and callbacks are registered under this node's raw address, so they must go before
    // that address is freed.
    if (auto runner = usedRunner_.lock()) runner->RemoveAllFromTarget(this);
    if (auto scheduler = usedScheduler_.lock()) scheduler->UnscheduleAll(this);
}

bool Node::IsVisibleInTree() const {
    for (const Node* node = this; node != nullptr; node = node->parent_) {
        if (!node->visible_) return false;
    }
    return true;
}

uint8_t Node::GetDisplayedOpacity() const {
    uint8_t value = opacity_;
    for (const Node* p = parent_; p != nullptr; p = p->parent_) {
        // The first ancestor that does not cascade ends the walk, cutting off everything above it
        // too. With cascading on, 128 under a parent of 128 shows as 64.
        if (!p->cascadeOpacity_) break;
        value = Multiply(value, p->opacity_);
    }
    return value;
}

Color3B Node::GetDisplayedColor() const {
    Color3B value = color_;
    for (const Node* p = parent_; p != nullptr; p = p->parent_) {
        if (!p->cascadeColor_) break;
        value = Multiply(value, p->color_);
    }
    return value;
}

// ---- tree

void Node::InsertChild(const std::shared_ptr<Node>& child, int zOrder) {
    child->zOrder_ = zOrder;
    child->arrival_ = NextArrival();
    // upper_bound places the child after those with an equal z: adding z 0 to 0, 0, 5 puts it
    // third, so equals are drawn in order of arrival. The list must already be sorted.
    auto at = std::upper_bound(children_.begin(), children_.end(), zOrder,
                               [](int z, const std::shared_ptr<Node>& n) { return z < n->zOrder_; });
    children_.insert(at, child);
}

void Node::AddChild(const std::shared_ptr<Node>& child) {
    AddChild(child, child ? child->zOrder_ : 0);
}

void Node::AddChild(const std::shared_ptr<Node>& child, int zOrder) {
    // A child that has a parent is refused, not moved; it has to be removed from there first.
    if (!child || child.get() == this || child->parent_ != nullptr) return;
    InsertChild(child, zOrder);
    child->parent_ = this;
    // parent_ is already set, so enter handlers can walk up to the scene. Under a node that is not
    // running yet, the child waits and enters with it.
    if (running_) {
        child->OnEnter();
        child->OnEnterTransitionDidFinish();
    }
}

void Node::AddChild(const std::shared_ptr<Node>& child, int zOrder, int tag) {
    if (child) child->tag_ = tag;
    AddChild(child, zOrder);
}

void Node::AddChild(const std::shared_ptr<Node>& child, int zOrder, const std::string& name) {
    if (child) child->name_ = name;
    AddChild(child, zOrder);
}

void Node::DetachChild(size_t index, bool cleanup) {
    // Keep the child alive until we are done with it, even if the caller held no reference.
    std::shared_ptr<Node> child = children_[index];
    // Exit comes before detaching, so exit handlers still see the parent and scene.
    if (child->running_) {
        child->OnExitTransitionDidStart();
        child->OnExit();
    }
    // Without cleanup the actions and callbacks stay registered, for a node that will be added
    // again.
    if (cleanup) child->Cleanup();
    // OnExit handlers may have changed the list: find the child again.
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it != children_.end()) children_.erase(it);
    child->parent_ = nullptr;
}

void Node::RemoveChild(Node* child, bool cleanup) {
    if (child == nullptr || child->parent_ != this) return;
    auto it = std::find_if(children_.begin(), children_.end(),
                           [&](const std::shared_ptr<Node>& n) { return n.get() == child; });
    if (it != children_.end()) DetachChild(static_cast<size_t>(it - children_.begin()), cleanup);
}

void Node::RemoveChildByTag(int tag, bool cleanup) {
    RemoveChild(GetChildByTag(tag), cleanup);
}

void Node::RemoveAllChildren(bool cleanup) {
    // Removal shrinks children_, hence the copy. A child that a handler has already removed no
    // longer has this parent, and RemoveChild ignores it.
    std::vector<std::shared_ptr<Node>> old = children_;
    for (auto& child : old) RemoveChild(child.get(), cleanup);
}

void Node::RemoveFromParent(bool cleanup) {
    if (parent_ != nullptr) parent_->RemoveChild(this, cleanup);
}

Node* Node::GetChildByTag(int tag) const {
    // Looks at direct children only; with duplicate tags the lowest in drawing order wins.
    for (const auto& child : children_) {
        if (child->tag_ == tag) return child.get();
    }
    return nullptr;
}

Node* Node::GetChildByName(const std::string& name) const {
    for (const auto& child : children_) {
        if (child->name_ == name) return child.get();
    }
    return nullptr;
}

void Node::SetLocalZOrder(int zOrder) {
    if (parent_ == nullptr) {
        zOrder_ = zOrder;
        return;
    }
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [&](const std::shared_ptr<Node>& n) { return n.get() == this; });
    if (it == siblings.end()) return;
    // The list may hold the last reference, and erasing it would destroy this node in the middle
    // of the call.
    std::shared_ptr<Node> self = *it;
    siblings.erase(it);
    // Reinserting moves the node behind its equals in the list, even when the z order is
    // unchanged, so it is drawn last among them. It neither exits nor enters.
    parent_->InsertChild(self, zOrder);
}

Scene* Node::GetScene() {
    Node* node = this;
    while (node->parent_ != nullptr) node = node->parent_;
    // Null when the topmost ancestor is not a Scene, as in a detached subtree.
    return dynamic_cast<Scene*>(node);
}

// ---- transforms

AffineTransform Node::NodeToParentTransform() const {
    // A point meets these factors from right to left: anchor shift, scale, rotation, move. With
    // size 100 by 40, anchor (0.5, 0.5), scale 2 and position (300, 200), the corner (100, 40)
    // becomes (50, 20), then (100, 40), then (400, 240). The anchor point itself lands on
    // position_.
    AffineTransform t = AffineTransform::Translation(position_.x, position_.y);
    if (rotation_ != 0) t = t * AffineTransform::RotationClockwise(rotation_);
    if (scaleX_ != 1 || scaleY_ != 1) t = t * AffineTransform::Scaling(scaleX_, scaleY_);
    return t *
           AffineTransform::Translation(-anchor_.x * contentSize_.width, -anchor_.y * contentSize_.height);
}

AffineTransform Node::NodeToWorldTransform() const {
    AffineTransform t = NodeToParentTransform();
    // Each ancestor is multiplied on the left, because it acts after everything below it.
    for (const Node* p = parent_; p != nullptr; p = p->parent_) t = p->NodeToParentTransform() * t;
    return t;
}

namespace {
// World-to-node inverses already computed, filled on demand; null when nothing is frozen.
std::unordered_map<const Node*, AffineTransform>* frozenTransforms = nullptr;
}  // namespace

// While this object lives, a node's inverse is computed once and reused, so a later move of the
// node or its ancestors goes unnoticed. Only one may exist at a time, since the map pointer is
// replaced here and cleared by the destructor.
Node::FrozenTransforms::FrozenTransforms() {
    frozenTransforms = new std::unordered_map<const Node*, AffineTransform>();
}

Node::FrozenTransforms::~FrozenTransforms() {
    delete frozenTransforms;
    frozenTransforms = nullptr;
}

AffineTransform Node::WorldToNodeTransform() const {
    if (frozenTransforms == nullptr) return NodeToWorldTransform().Inverse();
    auto found = frozenTransforms->find(this);
    if (found != frozenTransforms->end()) return found->second;
    AffineTransform inverse = NodeToWorldTransform().Inverse();
    frozenTransforms->emplace(this, inverse);
    return inverse;
}
Vec2 Node::ConvertToNodeSpace(Vec2 world) const {
    return WorldToNodeTransform().Apply(world);
}
Vec2 Node::ConvertToWorldSpace(Vec2 local) const {
    return NodeToWorldTransform().Apply(local);
}

Rect Node::GetBoundingBox() const {
    // The box is in the parent's coordinates and covers this node's content size, not its
    // children.
    return NodeToParentTransform().ApplyToRect({0, 0, contentSize_.width, contentSize_.height});
}

bool Node::HitTest(Vec2 world) const {
    // Testing in local space follows the node's real outline when it is rotated, where the
    // bounding box would also accept the empty corners.
    Vec2 local = ConvertToNodeSpace(world);
    return Rect(0, 0, contentSize_.width, contentSize_.height).Contains(local);
}

// ---- life cycle

void Node::OnEnter() {
    // Set before the children enter, so a child added by one of their handlers is entered by
    // AddChild; it is not in the copy below and does not enter twice.
    running_ = true;
    std::vector<std::shared_ptr<Node>> children = children_;
    for (auto& child : children) {
        // An earlier handler may have taken this child away.
        if (child->parent_ == this) child->OnEnter();
    }
    // The node's own handler runs once its children have entered; on exit its handler comes before
    // theirs.
    if (onEnterHandler_) onEnterHandler_();
}

void Node::OnEnterTransitionDidFinish() {
    std::vector<std::shared_ptr<Node>> children = children_;
    for (auto& child : children) {
        if (child->parent_ == this) child->OnEnterTransitionDidFinish();
    }
    if (onEnterTransitionHandler_) onEnterTransitionHandler_();
}

void Node::OnExitTransitionDidStart() {
    std::vector<std::shared_ptr<Node>> children = children_;
    for (auto& child : children) {
        if (child->parent_ == this) child->OnExitTransitionDidStart();
    }
}

void Node::OnExit() {
    // Not running from the first moment, so a handler that removes this node again
    // does not exit it twice.
    running_ = false;
    if (onExitHandler_) onExitHandler_();
    std::vector<std::shared_ptr<Node>> children = children_;
    for (auto& child : children) {
        // The exit handler may have removed or stopped a child already.
        if (child->parent_ == this && child->running_) child->OnExit();
    }
}

// Works on the whole subtree, whether or not it is running.
void Node::Cleanup() {
    StopAllActions();
    UnscheduleAll();
    std::vector<std::shared_ptr<Node>> children = children_;
    for (auto& child : children) child->Cleanup();
}

// ---- actions

std::shared_ptr<ActionRunner> Node::GetActionRunner() const {
    // An expired bound runner gives null instead of falling back to the Director's, so actions
    // meant for it do not start elsewhere. The flag tells an expired binding from none.
    if (hasBoundRunner_) return boundRunner_.lock();
    return Director::Get().GetScheduler()->GetActionRunner();
}

void Node::SetActionRunner(const std::shared_ptr<ActionRunner>& runner) {
    // Actions on the former runner are dropped, not carried over. Passing null returns the node to
    // the Director's runner and drops them as well.
    if (auto used = usedRunner_.lock(); used && used != runner) used->RemoveAllFromTarget(this);
    boundRunner_ = runner;
    hasBoundRunner_ = runner != nullptr;
}

Action* Node::RunAction(const ActionPtr& action) {
    auto runner = GetActionRunner();
    if (!runner || !action) return nullptr;
    // Keeping to one runner at a time lets usedRunner_ alone find all the node's actions.
    if (auto used = usedRunner_.lock(); used && used != runner) used->RemoveAllFromTarget(this);
    usedRunner_ = runner;
    // weak_from_this gives an empty pointer when no shared_ptr owns the node yet, as in a
    // constructor, where shared_from_this would throw.
    runner->Add(action, this, weak_from_this());
    return action.get();
}

void Node::StopAction(Action* action) {
    // Asks the runner that was used, which can differ from what GetActionRunner would return now.
    if (auto runner = usedRunner_.lock()) runner->Remove(action);
}

void Node::StopAllActions() {
    if (auto runner = usedRunner_.lock()) runner->RemoveAllFromTarget(this);
}

void Node::StopActionByTag(int tag) {
    if (auto runner = usedRunner_.lock()) runner->RemoveByTag(tag, this);
}

Action* Node::GetActionByTag(int tag) const {
    auto runner = usedRunner_.lock();
    return runner ? runner->GetByTag(tag, this) : nullptr;
}

size_t Node::GetNumberOfRunningActions() const {
    auto runner = usedRunner_.lock();
    return runner ? runner->CountForTarget(this) : 0;
}

// ---- scheduling

std::shared_ptr<Scheduler> Node::GetScheduler() const {
    if (hasBoundScheduler_) return boundScheduler_.lock();
    return Director::Get().GetScheduler();
}

void Node::SetScheduler(const std::shared_ptr<Scheduler>& scheduler) {
    // As with the runner, callbacks on the former scheduler are dropped, not moved.
    if (auto used = usedScheduler_.lock(); used && used != scheduler) used->UnscheduleAll(this);
    boundScheduler_ = scheduler;
    hasBoundScheduler_ = scheduler != nullptr;
}

void Node::Schedule(std::function<void(float)> callback, int key) {
    auto scheduler = GetScheduler();
    // The bound scheduler is gone, so the callback is discarded.
    if (!scheduler) return;
    usedScheduler_ = scheduler;
    scheduler->Schedule(this, key, std::move(callback), weak_from_this());
}

void Node::Unschedule(int key) {
    if (auto scheduler = usedScheduler_.lock()) scheduler->Unschedule(this, key);
}

void Node::UnscheduleAll() {
    if (auto scheduler = usedScheduler_.lock()) scheduler->UnscheduleAll(this);
}

bool Node::IsScheduled(int key) const {
    auto scheduler = usedScheduler_.lock();
    return scheduler && scheduler->IsScheduled(this, key);
}

// ---- input

void Node::AddTouchListener(const std::shared_ptr<TouchListener>& listener) {
    if (listener) touchListeners_.push_back(listener);
}

void Node::RemoveTouchListener(const TouchListener* listener) {
    // Removes every entry of this listener, including repeats from adding it more than once.
    touchListeners_.erase(std::remove_if(touchListeners_.begin(), touchListeners_.end(),
                                         [&](const auto& l) { return l.get() == listener; }),
                          touchListeners_.end());
}

void Node::AddKeyListener(const std::shared_ptr<KeyListener>& listener) {
    if (listener) keyListeners_.push_back(listener);
}

void Node::RemoveKeyListener(const KeyListener* listener) {
    keyListeners_.erase(std::remove_if(keyListeners_.begin(), keyListeners_.end(),
                                       [&](const auto& l) { return l.get() == listener; }),
                        keyListeners_.end());
}

// ---- drawing

DrawState Node::ChildState(const DrawState& parentState, const AffineTransform& own) const {
    DrawState state;
    state.transform = own;
    // 255 and white are the neutral factors: without cascading, children start fresh and ignore
    // the ancestors above as well.
    state.opacity = cascadeOpacity_ ? Multiply(opacity_, parentState.opacity) : 255;
    state.color = cascadeColor_ ? Multiply(color_, parentState.color) : Color3B::White();
    return state;
}

void Node::Visit(Canvas& canvas, const DrawState& parentState) {
    if (!visible_) return;
    DrawState own;
    own.transform = parentState.transform * NodeToParentTransform();
    own.opacity = Multiply(opacity_, parentState.opacity);
    own.color = Multiply(color_, parentState.color);
    DrawState forChildren = ChildState(parentState, own.transform);
    size_t i = 0;
    // Children with a negative z are drawn behind the node. The sorted list lets i carry on in the
    // second loop: z values -1, 0, 3 give -1, the node, 0, 3.
    for (; i < children_.size() && children_[i]->zOrder_ < 0; ++i) children_[i]->Visit(canvas, forChildren);
    Draw(canvas, own);
    for (; i < children_.size(); ++i) children_[i]->Visit(canvas, forChildren);
}

// Must keep the same order as Visit: the event dispatcher reverses it to find what is in front,
// and a mismatch would send touches to a covered node.
void Node::ForEachInDrawOrder(const std::function<void(Node&)>& visitor) {
    if (!visible_) return;
    size_t i = 0;
    for (; i < children_.size() && children_[i]->zOrder_ < 0; ++i) children_[i]->ForEachInDrawOrder(visitor);
    visitor(*this);
    for (; i < children_.size(); ++i) children_[i]->ForEachInDrawOrder(visitor);
}

}  // namespace engine
