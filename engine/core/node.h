#pragma once
// The scene graph. Parents own their children through shared pointers; a child knows its
// parent by a plain pointer. Coordinates: a child's position is in its parent's space,
// measured from the parent's bottom-left corner, y up; the anchor point (fractions of the
// content size) is the point of the node placed at its position.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/action.h"
#include "engine/core/canvas.h"
#include "engine/core/frame.h"
#include "engine/core/geometry.h"
#include "engine/core/input.h"
#include "engine/core/scheduler.h"

namespace engine {

class Scene;

class Node : public std::enable_shared_from_this<Node> {
  public:
    static std::shared_ptr<Node> Create();
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // ---- geometry
    void SetPosition(Vec2 position) { position_ = position; }
    void SetPosition(float x, float y) { position_ = {x, y}; }
    void SetPositionX(float x) { position_.x = x; }
    void SetPositionY(float y) { position_.y = y; }
    Vec2 GetPosition() const { return position_; }
    float GetPositionX() const { return position_.x; }
    float GetPositionY() const { return position_.y; }
    void SetAnchorPoint(Vec2 anchor) { anchor_ = anchor; }
    Vec2 GetAnchorPoint() const { return anchor_; }
    void SetScale(float scale) { scaleX_ = scaleY_ = scale; }
    void SetScaleX(float scale) { scaleX_ = scale; }
    void SetScaleY(float scale) { scaleY_ = scale; }
    float GetScaleX() const { return scaleX_; }
    float GetScaleY() const { return scaleY_; }
    float GetScale() const { return scaleX_; }
    // Degrees, clockwise on screen.
    void SetRotation(float degrees) { rotation_ = degrees; }
    float GetRotation() const { return rotation_; }
    // Mirrors what the node draws within its own box; children are not mirrored.
    void SetFlippedX(bool flipped) { flippedX_ = flipped; }
    bool IsFlippedX() const { return flippedX_; }
    virtual void SetContentSize(Size size) { contentSize_ = size; }
    Size GetContentSize() const { return contentSize_; }

    // ---- appearance
    virtual void SetVisible(bool visible) { visible_ = visible; }
    bool IsVisible() const { return visible_; }
    // True when this node and all its ancestors are visible.
    bool IsVisibleInTree() const;
    virtual void SetOpacity(uint8_t opacity) { opacity_ = opacity; }
    uint8_t GetOpacity() const { return opacity_; }
    // Own opacity times that of every ancestor that cascades its opacity.
    uint8_t GetDisplayedOpacity() const;
    void SetCascadeOpacityEnabled(bool enabled) { cascadeOpacity_ = enabled; }
    bool IsCascadeOpacityEnabled() const { return cascadeOpacity_; }
    virtual void SetColor(Color3B color) { color_ = color; }
    Color3B GetColor() const { return color_; }
    Color3B GetDisplayedColor() const;
    void SetCascadeColorEnabled(bool enabled) { cascadeColor_ = enabled; }
    bool IsCascadeColorEnabled() const { return cascadeColor_; }

    // ---- identity
    void SetTag(int tag) { tag_ = tag; }
    int GetTag() const { return tag_; }
    void SetName(const std::string& name) { name_ = name; }
    const std::string& GetName() const { return name_; }
    void SetUserData(void* data) { userData_ = data; }
    void* GetUserData() const { return userData_; }

    // ---- tree
    // Children are kept in drawing order: by z-order, equal z-order in order of arrival.
    void AddChild(const std::shared_ptr<Node>& child);
    void AddChild(const std::shared_ptr<Node>& child, int zOrder);
    void AddChild(const std::shared_ptr<Node>& child, int zOrder, int tag);
    void AddChild(const std::shared_ptr<Node>& child, int zOrder, const std::string& name);
    // Cleanup stops the child's actions and scheduled callbacks, and those of its subtree.
    void RemoveChild(Node* child, bool cleanup = true);
    void RemoveChildByTag(int tag, bool cleanup = true);
    void RemoveAllChildren(bool cleanup = true);
    void RemoveFromParent(bool cleanup = true);
    Node* GetChildByTag(int tag) const;
    Node* GetChildByName(const std::string& name) const;
    template <typename T>
    T* GetChildByTag(int tag) const {
        return dynamic_cast<T*>(GetChildByTag(tag));
    }
    const std::vector<std::shared_ptr<Node>>& GetChildren() const { return children_; }
    size_t GetChildrenCount() const { return children_.size(); }
    Node* GetParent() const { return parent_; }
    void SetLocalZOrder(int zOrder);
    int GetLocalZOrder() const { return zOrder_; }
    uint64_t GetOrderOfArrival() const { return arrival_; }
    // The scene this node is in, or null.
    Scene* GetScene();

    // ---- transforms
    AffineTransform NodeToParentTransform() const;
    AffineTransform NodeToWorldTransform() const;
    AffineTransform WorldToNodeTransform() const;
    // While one lives, WorldToNodeTransform is worked out once per node and then kept: for
    // questions asked of a tree that does not change meanwhile, which hit-test the same
    // nodes at many points (what a finger could press now). Main thread only; no nesting.
    class FrozenTransforms {
      public:
        FrozenTransforms();
        ~FrozenTransforms();
        FrozenTransforms(const FrozenTransforms&) = delete;
        FrozenTransforms& operator=(const FrozenTransforms&) = delete;
    };
    Vec2 ConvertToNodeSpace(Vec2 world) const;
    Vec2 ConvertToWorldSpace(Vec2 local) const;
    // The content box in the parent's space.
    Rect GetBoundingBox() const;
    // Whether a world point falls inside the content box.
    bool HitTest(Vec2 world) const;

    // ---- life cycle
    bool IsRunning() const { return running_; }
    virtual void OnEnter();
    virtual void OnEnterTransitionDidFinish();
    virtual void OnExitTransitionDidStart();
    virtual void OnExit();
    // Stops actions and scheduled callbacks here and below.
    virtual void Cleanup();
    void SetOnEnter(std::function<void()> handler) { onEnterHandler_ = std::move(handler); }
    void SetOnExit(std::function<void()> handler) { onExitHandler_ = std::move(handler); }
    void SetOnEnterTransitionDidFinish(std::function<void()> handler) {
        onEnterTransitionHandler_ = std::move(handler);
    }

    // ---- actions
    // Runs on the bound runner (the director's unless SetActionRunner bound another).
    Action* RunAction(const ActionPtr& action);
    void StopAction(Action* action);
    void StopAllActions();
    void StopActionByTag(int tag);
    Action* GetActionByTag(int tag) const;
    size_t GetNumberOfRunningActions() const;
    void SetActionRunner(const std::shared_ptr<ActionRunner>& runner);
    std::shared_ptr<ActionRunner> GetActionRunner() const;

    // ---- scheduling
    // A per-frame callback with the frame time; the key tells several apart.
    void Schedule(std::function<void(float)> callback, int key = 0);
    void Unschedule(int key = 0);
    void UnscheduleAll();
    bool IsScheduled(int key = 0) const;
    void SetScheduler(const std::shared_ptr<Scheduler>& scheduler);
    std::shared_ptr<Scheduler> GetScheduler() const;

    // ---- input
    void AddTouchListener(const std::shared_ptr<TouchListener>& listener);
    void RemoveTouchListener(const TouchListener* listener);
    const std::vector<std::shared_ptr<TouchListener>>& GetTouchListeners() const { return touchListeners_; }
    void AddKeyListener(const std::shared_ptr<KeyListener>& listener);
    void RemoveKeyListener(const KeyListener* listener);
    const std::vector<std::shared_ptr<KeyListener>>& GetKeyListeners() const { return keyListeners_; }

    // ---- drawing
    // Draws this node alone, in node space.
    virtual void Draw(Canvas& canvas, const DrawState& state) {}
    // Draws the subtree: children below zero, this node, then the rest, skipping hidden
    // subtrees. `parentState` is the state children of the parent inherit.
    virtual void Visit(Canvas& canvas, const DrawState& parentState);
    // Calls `visitor` for each visible node of the subtree in drawing order.
    void ForEachInDrawOrder(const std::function<void(Node&)>& visitor);
    // A frame animation hands each frame here; pictures override it.
    virtual void ShowFrame(const std::shared_ptr<const Frame>& frame) {}

  protected:
    // The state this node's children inherit, given the one it inherited.
    DrawState ChildState(const DrawState& parentState, const AffineTransform& own) const;

  private:
    void InsertChild(const std::shared_ptr<Node>& child, int zOrder);
    void DetachChild(size_t index, bool cleanup);

    Vec2 position_;
    Vec2 anchor_{0.5f, 0.5f};
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    bool flippedX_ = false;
    Size contentSize_;
    bool visible_ = true;
    uint8_t opacity_ = 255;
    bool cascadeOpacity_ = false;
    Color3B color_;
    bool cascadeColor_ = false;
    int tag_ = -1;
    std::string name_;
    void* userData_ = nullptr;
    int zOrder_ = 0;
    uint64_t arrival_ = 0;
    Node* parent_ = nullptr;
    std::vector<std::shared_ptr<Node>> children_;
    bool running_ = false;
    std::function<void()> onEnterHandler_, onExitHandler_, onEnterTransitionHandler_;
    std::weak_ptr<ActionRunner> boundRunner_;
    bool hasBoundRunner_ = false;
    std::weak_ptr<ActionRunner> usedRunner_;
    std::weak_ptr<Scheduler> boundScheduler_;
    bool hasBoundScheduler_ = false;
    std::weak_ptr<Scheduler> usedScheduler_;
    std::vector<std::shared_ptr<TouchListener>> touchListeners_;
    std::vector<std::shared_ptr<KeyListener>> keyListeners_;
};

using NodePtr = std::shared_ptr<Node>;

}  // namespace engine
