#pragma once
// Timed actions on nodes. An action is configured once and started on a target; a kept
// action can be started again later (a blink stopped and restarted). Composite actions
// drive their parts through normalised time, so nesting stays exact frame for frame.
#include <memory>

namespace engine {

class Node;

class Action {
  public:
    virtual ~Action() = default;

    // A fresh, unstarted copy with the same configuration.
    virtual std::shared_ptr<Action> Clone() const = 0;

    // Resets all progress and binds the target; called whenever the action is run.
    virtual void StartWithTarget(Node* target) { target_ = target; }
    // Advances by dt seconds (already scaled by the runner's time scale).
    virtual void Step(float dt) = 0;
    virtual bool IsDone() const = 0;
    // Called once when the action finishes or is stopped.
    virtual void Stop() { target_ = nullptr; }

    Node* GetTarget() const { return target_; }
    int GetTag() const { return tag_; }
    void SetTag(int tag) { tag_ = tag; }

  protected:
    Node* target_ = nullptr;
    int tag_ = -1;
};

// An action with a known duration, driven by Update(t) with t from 0 to 1.
class FiniteTimeAction : public Action {
  public:
    float GetDuration() const { return duration_; }
    // Applies the state at normalised time t (0 = start, 1 = end).
    virtual void Update(float t) = 0;

  protected:
    explicit FiniteTimeAction(float duration) : duration_(duration < 0 ? 0 : duration) {}
    float duration_;
};

class IntervalAction : public FiniteTimeAction {
  public:
    void StartWithTarget(Node* target) override;
    void Step(float dt) override;
    bool IsDone() const override { return elapsed_ >= duration_ - kTimeEpsilon; }
    float GetElapsed() const { return static_cast<float>(elapsed_); }

  protected:
    explicit IntervalAction(float duration) : FiniteTimeAction(duration) {}
    // Frame times are floats: summed in double, sixty steps of 1/60 s always make a second.
    double elapsed_ = 0;
    static constexpr double kTimeEpsilon = 1e-6;
};

class InstantAction : public FiniteTimeAction {
  public:
    void StartWithTarget(Node* target) override;
    void Step(float dt) override;
    bool IsDone() const override { return done_; }

  protected:
    InstantAction() : FiniteTimeAction(0) {}
    bool done_ = false;
};

using ActionPtr = std::shared_ptr<Action>;
using FiniteActionPtr = std::shared_ptr<FiniteTimeAction>;

}  // namespace engine
