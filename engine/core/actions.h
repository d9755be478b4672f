/*
 * Declares the leaf actions, which change a node or call a function, and the composites that run
 * other actions. An object holds the progress of one run and a single target, so running the same
 * action on two nodes at once takes a Clone. Clones are built through Create from the
 * configuration alone, without target or progress, and composites clone their parts as well.
 * MoveTo and RotateTo are their relative versions with the change worked out at each start.
 */
#pragma once
// The concrete actions the game uses. Each has a static Create returning a shared pointer,
// so sequences can be written inline: node->RunAction(Sequence::Create({DelayTime::Create(1),
// CallFunc::Create([] { ... })})).
#include <functional>
#include <initializer_list>
#include <vector>

#include "engine/core/action.h"
#include "engine/core/frame.h"
#include "engine/core/geometry.h"

namespace engine {

// Does nothing in Update; it only takes up time, for example between the parts of a Sequence.
class DelayTime : public IntervalAction {
  public:
    static std::shared_ptr<DelayTime> Create(float seconds);
    explicit DelayTime(float seconds) : IntervalAction(seconds) {}
    ActionPtr Clone() const override { return Create(duration_); }
    void Update(float) override {}
};

class CallFunc : public InstantAction {
  public:
    static std::shared_ptr<CallFunc> Create(std::function<void()> function);
    explicit CallFunc(std::function<void()> function) : function_(std::move(function)) {}
    ActionPtr Clone() const override { return Create(function_); }
    void Update(float) override;

  private:
    // May be empty, in which case Update does nothing. Whatever its captures own stays alive as
    // long as this action does.
    std::function<void()> function_;
};

class Show : public InstantAction {
  public:
    static std::shared_ptr<Show> Create();
    ActionPtr Clone() const override { return Create(); }
    void Update(float) override;
};

class Hide : public InstantAction {
  public:
    static std::shared_ptr<Hide> Create();
    ActionPtr Clone() const override { return Create(); }
    void Update(float) override;
};

// Runs its parts one after another; an instant part runs the moment its turn comes.
class Sequence : public IntervalAction {
  public:
    static std::shared_ptr<Sequence> Create(std::vector<FiniteActionPtr> actions);
    explicit Sequence(std::vector<FiniteActionPtr> actions);
    ActionPtr Clone() const override;
    void StartWithTarget(Node* target) override;
    void Update(float t) override;
    void Stop() override;

  private:
    // Shared with the caller, not copied, and free of nulls, which the constructor leaves out.
    std::vector<FiniteActionPtr> actions_;
    // Seconds from the sequence's start to each part's start, index for index with actions_.
    std::vector<float> starts_;
    // The part whose turn it is; equal to actions_.size() once all have run.
    size_t index_ = 0;
    // True from the part's StartWithTarget until it is stopped, so Stop leaves an unstarted part
    // alone.
    bool currentStarted_ = false;
    bool stopped_ = false;
    unsigned generation_ = 0;  // counts starts: a part may start this sequence anew
};

class Repeat : public IntervalAction {
  public:
    static std::shared_ptr<Repeat> Create(FiniteActionPtr action, int times);
    Repeat(FiniteActionPtr action, int times);
    ActionPtr Clone() const override;
    void StartWithTarget(Node* target) override;
    void Update(float t) override;
    void Stop() override;

  private:
    FiniteActionPtr inner_;
    int times_;
    // Rounds finished in this run, from 0 to times_.
    int completed_ = 0;
    bool stopped_ = false;
    // Raised at each start, so an Update whose inner callback restarted this action can tell that
    // its own run is over.
    unsigned generation_ = 0;
};

// Derives from Action rather than FiniteTimeAction, having no duration, so it cannot be a part of
// a Sequence or Repeat. It takes an IntervalAction because Step reads the inner elapsed time.
class RepeatForever : public Action {
  public:
    static std::shared_ptr<RepeatForever> Create(std::shared_ptr<IntervalAction> action);
    explicit RepeatForever(std::shared_ptr<IntervalAction> action) : inner_(std::move(action)) {}
    ActionPtr Clone() const override;
    void StartWithTarget(Node* target) override;
    void Step(float dt) override;
    bool IsDone() const override { return false; }
    void Stop() override;

  private:
    std::shared_ptr<IntervalAction> inner_;
};

class FadeTo : public IntervalAction {
  public:
    static std::shared_ptr<FadeTo> Create(float seconds, uint8_t opacity);
    FadeTo(float seconds, uint8_t opacity) : IntervalAction(seconds), to_(opacity) {}
    ActionPtr Clone() const override { return Create(duration_, to_); }
    void StartWithTarget(Node* target) override;
    void Update(float t) override;

  private:
    uint8_t from_ = 255;
    uint8_t to_;
};

// Only a factory for a FadeTo: it starts from the node's current opacity, so a node already at 255
// shows no change.
struct FadeIn {
    static std::shared_ptr<FadeTo> Create(float seconds) { return FadeTo::Create(seconds, 255); }
};
// Leaves the node at opacity 0 without calling SetVisible.
struct FadeOut {
    static std::shared_ptr<FadeTo> Create(float seconds) { return FadeTo::Create(seconds, 0); }
};

class MoveBy : public IntervalAction {
  public:
    static std::shared_ptr<MoveBy> Create(float seconds, Vec2 delta);
    MoveBy(float seconds, Vec2 delta) : IntervalAction(seconds), delta_(delta) {}
    ActionPtr Clone() const override { return Create(duration_, delta_); }
    void StartWithTarget(Node* target) override;
    void Update(float t) override;

  protected:
    Vec2 start_;
    Vec2 delta_;
};

class MoveTo : public MoveBy {
  public:
    static std::shared_ptr<MoveTo> Create(float seconds, Vec2 position);
    MoveTo(float seconds, Vec2 position) : MoveBy(seconds, {}), end_(position) {}
    // Passes end_, as delta_ fits only the start it was worked out for.
    ActionPtr Clone() const override { return Create(duration_, end_); }
    void StartWithTarget(Node* target) override;

  private:
    Vec2 end_;
};

class ScaleTo : public IntervalAction {
  public:
    static std::shared_ptr<ScaleTo> Create(float seconds, float scale);
    static std::shared_ptr<ScaleTo> Create(float seconds, float scaleX, float scaleY);
    ScaleTo(float seconds, float sx, float sy) : IntervalAction(seconds), endX_(sx), endY_(sy) {}
    ActionPtr Clone() const override { return Create(duration_, endX_, endY_); }
    void StartWithTarget(Node* target) override;
    void Update(float t) override;

  private:
    float startX_ = 1, startY_ = 1, endX_, endY_;
};

// The change is not reduced to one turn: 720 degrees gives two full turns.
class RotateBy : public IntervalAction {
  public:
    static std::shared_ptr<RotateBy> Create(float seconds, float degrees);
    RotateBy(float seconds, float degrees) : IntervalAction(seconds), delta_(degrees) {}
    ActionPtr Clone() const override { return Create(duration_, delta_); }
    void StartWithTarget(Node* target) override;
    void Update(float t) override;

  protected:
    float start_ = 0;
    float delta_;
};

// Turns the short way round to the given angle.
class RotateTo : public RotateBy {
  public:
    static std::shared_ptr<RotateTo> Create(float seconds, float degrees);
    RotateTo(float seconds, float degrees) : RotateBy(seconds, 0), end_(degrees) {}
    ActionPtr Clone() const override { return Create(duration_, end_); }
    void StartWithTarget(Node* target) override;

  private:
    float end_;
};

// Shows each frame in turn for `delayPerFrame` seconds.
class Animate : public IntervalAction {
  public:
    static std::shared_ptr<Animate> Create(std::vector<std::shared_ptr<const Frame>> frames,
                                           float delayPerFrame);
    Animate(std::vector<std::shared_ptr<const Frame>> frames, float delayPerFrame);
    ActionPtr Clone() const override { return Create(frames_, delayPerFrame_); }
    void StartWithTarget(Node* target) override;
    void Update(float t) override;

  private:
    std::vector<std::shared_ptr<const Frame>> frames_;
    // Kept for Clone; the base already holds the total duration.
    float delayPerFrame_;
    // Index of the frame last handed to the node, or -1 after a start, so that Update calls
    // ShowFrame only on a change.
    int shown_ = -1;
};

}  // namespace engine
