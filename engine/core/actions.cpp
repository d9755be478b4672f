/*
 * Implements the actions as functions of normalised time. Simple ones record the node's state in
 * StartWithTarget and then set start plus a share of the change in Update, so frame rounding does
 * not pile up. Sequence and Repeat drive their parts through StartWithTarget, Update and Stop
 * without calling Step, whereas RepeatForever steps its inner action in seconds. A part may run a
 * callback that stops or restarts the composite around it, so the composites check their state
 * before going on.
 */
#include "engine/core/actions.h"

#include <algorithm>
#include <cmath>

#include "engine/core/node.h"

namespace engine {

std::shared_ptr<DelayTime> DelayTime::Create(float seconds) {
    return std::make_shared<DelayTime>(seconds);
}

std::shared_ptr<CallFunc> CallFunc::Create(std::function<void()> function) {
    return std::make_shared<CallFunc>(std::move(function));
}

void CallFunc::Update(float) {
    if (function_) function_();
}

std::shared_ptr<Show> Show::Create() {
    return std::make_shared<Show>();
}
void Show::Update(float) {
    if (target_) target_->SetVisible(true);
}

std::shared_ptr<Hide> Hide::Create() {
    return std::make_shared<Hide>();
}
void Hide::Update(float) {
    if (target_) target_->SetVisible(false);
}

// ---- Sequence

namespace {
float TotalDuration(const std::vector<FiniteActionPtr>& actions) {
    float total = 0;
    for (const auto& action : actions) total += action ? action->GetDuration() : 0;
    return total;
}
}  // namespace

std::shared_ptr<Sequence> Sequence::Create(std::vector<FiniteActionPtr> actions) {
    return std::make_shared<Sequence>(std::move(actions));
}

// The base is initialised first, so the total is taken before the parts are moved out. Durations
// 1, 0 and 2 give starts_ 0, 1 and 1 and a total of 3.
Sequence::Sequence(std::vector<FiniteActionPtr> actions) : IntervalAction(TotalDuration(actions)) {
    for (auto& action : actions) {
        if (action) actions_.push_back(std::move(action));
    }
    float start = 0;
    for (const auto& action : actions_) {
        starts_.push_back(start);
        start += action->GetDuration();
    }
}

ActionPtr Sequence::Clone() const {
    std::vector<FiniteActionPtr> copies;
    for (const auto& action : actions_) {
        copies.push_back(std::static_pointer_cast<FiniteTimeAction>(action->Clone()));
    }
    return Create(std::move(copies));
}

void Sequence::StartWithTarget(Node* target) {
    IntervalAction::StartWithTarget(target);
    index_ = 0;
    currentStarted_ = false;
    stopped_ = false;
    ++generation_;
}

// One call may pass through several parts. With durations 1, 0 and 2 and t = 0.5, now is 1.5: the
// first part ends, the instant part starts and ends, and the last starts and gets (1.5 - 1) / 2 =
// 0.25.
void Sequence::Update(float t) {
    float now = t * duration_;
    const unsigned generation = generation_;
    while (index_ < actions_.size() && !stopped_) {
        FiniteTimeAction& part = *actions_[index_];
        if (!currentStarted_) {
            // Starting late lets a part such as MoveTo read the position its predecessors left.
            part.StartWithTarget(target_);
            currentStarted_ = true;
        }
        float end = starts_[index_] + part.GetDuration();
        // The test on t ends every remaining part at 1, even if rounding leaves now just short of
        // the last end.
        bool finished = t >= 1.0f || now >= end;
        if (!finished) {
            float d = part.GetDuration();
            part.Update(d > 0 ? (now - starts_[index_]) / d : 1.0f);
            return;
        }
        part.Update(1.0f);
        // A callback in the part may have stopped this sequence (its node removed), or
        // run it again: the new run starts at the next step, from its beginning.
        if (stopped_ || generation != generation_) return;
        part.Stop();
        ++index_;
        currentStarted_ = false;
    }
}

// Only the part in progress needs stopping, as finished ones were stopped in Update. The guards
// also make a second Stop skip the part.
void Sequence::Stop() {
    if (!stopped_ && currentStarted_ && index_ < actions_.size()) actions_[index_]->Stop();
    stopped_ = true;
    currentStarted_ = false;
    IntervalAction::Stop();
}

// ---- Repeat

std::shared_ptr<Repeat> Repeat::Create(FiniteActionPtr action, int times) {
    return std::make_shared<Repeat>(std::move(action), times);
}

// The duration is read before action is moved, since the base is initialised before inner_. A
// negative count becomes 0.
Repeat::Repeat(FiniteActionPtr action, int times)
    : IntervalAction(action ? action->GetDuration() * std::max(times, 0) : 0),
      inner_(std::move(action)),
      times_(std::max(times, 0)) {}

ActionPtr Repeat::Clone() const {
    return Create(std::static_pointer_cast<FiniteTimeAction>(inner_->Clone()), times_);
}

void Repeat::StartWithTarget(Node* target) {
    IntervalAction::StartWithTarget(target);
    completed_ = 0;
    stopped_ = false;
    ++generation_;
    if (inner_ && times_ > 0) inner_->StartWithTarget(target);
}

// With three rounds and t = 0.5, rounds is 1.5: the first round ends, the inner action restarts
// and then gets 0.5. An inner action of zero length runs all its rounds in the single call with t
// = 1.
void Repeat::Update(float t) {
    if (!inner_ || times_ == 0) return;
    float rounds = t * static_cast<float>(times_);
    const unsigned generation = generation_;
    while (completed_ < times_ && (rounds >= static_cast<float>(completed_ + 1) || t >= 1.0f)) {
        inner_->Update(1.0f);
        if (stopped_ || generation != generation_) return;
        inner_->Stop();
        ++completed_;
        // Each restart reads the node afresh, so a repeated MoveBy goes on from where the last
        // round ended.
        if (completed_ < times_) inner_->StartWithTarget(target_);
    }
    if (completed_ < times_) inner_->Update(rounds - static_cast<float>(completed_));
}

void Repeat::Stop() {
    if (!stopped_ && inner_ && completed_ < times_) inner_->Stop();
    stopped_ = true;
    IntervalAction::Stop();
}

// ---- RepeatForever

std::shared_ptr<RepeatForever> RepeatForever::Create(std::shared_ptr<IntervalAction> action) {
    return std::make_shared<RepeatForever>(std::move(action));
}

ActionPtr RepeatForever::Clone() const {
    return Create(std::static_pointer_cast<IntervalAction>(inner_->Clone()));
}

void RepeatForever::StartWithTarget(Node* target) {
    Action::StartWithTarget(target);
    if (inner_) inner_->StartWithTarget(target);
}

// With a one-second inner action at 0.95 and dt = 0.1, the round ends at 1.05 and the next one
// starts with 0.05 already played.
void RepeatForever::Step(float dt) {
    if (!inner_ || target_ == nullptr) return;
    Node* target = target_;
    inner_->Step(dt);
    if (target_ == nullptr) return;  // stopped from inside the step
    // The surplus of a finished round carries into the next, so the rhythm never drifts.
    int guard = 0;
    // At most 1000 rounds run in one step; time still left stays in the inner action's elapsed
    // time for the next.
    while (inner_->IsDone() && guard++ < 1000) {
        float surplus = inner_->GetElapsed() - inner_->GetDuration();
        inner_->Stop();
        inner_->StartWithTarget(target);
        // A zero-length action thus runs once per step instead of spinning. The surplus can be
        // slightly negative because IsDone allows for kTimeEpsilon.
        if (inner_->GetDuration() <= 0 || surplus <= 0) break;
        inner_->Step(surplus);
        if (target_ == nullptr) return;
    }
}

void RepeatForever::Stop() {
    if (inner_ && target_ != nullptr) inner_->Stop();
    Action::Stop();
}

// ---- Fading, moving, scaling, rotating

std::shared_ptr<FadeTo> FadeTo::Create(float seconds, uint8_t opacity) {
    return std::make_shared<FadeTo>(seconds, opacity);
}

void FadeTo::StartWithTarget(Node* target) {
    IntervalAction::StartWithTarget(target);
    from_ = target ? target->GetOpacity() : 255;
}

void FadeTo::Update(float t) {
    if (!target_) return;
    float value = static_cast<float>(from_) + (static_cast<float>(to_) - static_cast<float>(from_)) * t;
    // Halfway from 255 to 0 the value is 127.5, which rounds to 128; the clamp keeps the cast
    // within a byte.
    target_->SetOpacity(static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 255.0f))));
}

std::shared_ptr<MoveBy> MoveBy::Create(float seconds, Vec2 delta) {
    return std::make_shared<MoveBy>(seconds, delta);
}

void MoveBy::StartWithTarget(Node* target) {
    IntervalAction::StartWithTarget(target);
    start_ = target ? target->GetPosition() : Vec2();
}

// Sets an absolute position, so two moves on one node do not add up: the one stepped last wins.
void MoveBy::Update(float t) {
    if (target_) target_->SetPosition(start_ + delta_ * t);
}

std::shared_ptr<MoveTo> MoveTo::Create(float seconds, Vec2 position) {
    return std::make_shared<MoveTo>(seconds, position);
}

void MoveTo::StartWithTarget(Node* target) {
    MoveBy::StartWithTarget(target);
    // Needs start_ from the base call above; working it out at each start makes a rerun from
    // elsewhere still end at end_.
    delta_ = end_ - start_;
}

std::shared_ptr<ScaleTo> ScaleTo::Create(float seconds, float scale) {
    return std::make_shared<ScaleTo>(seconds, scale, scale);
}
std::shared_ptr<ScaleTo> ScaleTo::Create(float seconds, float scaleX, float scaleY) {
    return std::make_shared<ScaleTo>(seconds, scaleX, scaleY);
}

void ScaleTo::StartWithTarget(Node* target) {
    IntervalAction::StartWithTarget(target);
    startX_ = target ? target->GetScaleX() : 1;
    startY_ = target ? target->GetScaleY() : 1;
}

void ScaleTo::Update(float t) {
    if (!target_) return;
    target_->SetScaleX(startX_ + (endX_ - startX_) * t);
    target_->SetScaleY(startY_ + (endY_ - startY_) * t);
}

std::shared_ptr<RotateBy> RotateBy::Create(float seconds, float degrees) {
    return std::make_shared<RotateBy>(seconds, degrees);
}

void RotateBy::StartWithTarget(Node* target) {
    IntervalAction::StartWithTarget(target);
    start_ = target ? target->GetRotation() : 0;
}

void RotateBy::Update(float t) {
    if (target_) target_->SetRotation(start_ + delta_ * t);
}

std::shared_ptr<RotateTo> RotateTo::Create(float seconds, float degrees) {
    return std::make_shared<RotateTo>(seconds, degrees);
}

void RotateTo::StartWithTarget(Node* target) {
    RotateBy::StartWithTarget(target);
    start_ = std::fmod(start_, 360.0f);
    // From 350 to 10 degrees the raw difference is -340, which becomes +20, so the node turns from
    // 350 to 370.
    float delta = std::fmod(end_, 360.0f) - start_;
    if (delta > 180) delta -= 360;
    if (delta < -180) delta += 360;
    delta_ = delta;
}

// ---- Frame animation

std::shared_ptr<Animate> Animate::Create(std::vector<std::shared_ptr<const Frame>> frames,
                                         float delayPerFrame) {
    return std::make_shared<Animate>(std::move(frames), delayPerFrame);
}

Animate::Animate(std::vector<std::shared_ptr<const Frame>> frames, float delayPerFrame)
    : IntervalAction(static_cast<float>(frames.size()) * delayPerFrame),
      frames_(std::move(frames)),
      delayPerFrame_(delayPerFrame) {}

void Animate::StartWithTarget(Node* target) {
    IntervalAction::StartWithTarget(target);
    shown_ = -1;
}

void Animate::Update(float t) {
    if (!target_ || frames_.empty()) return;
    int count = static_cast<int>(frames_.size());
    // With four frames t = 0.5 gives index 2; t = 1 gives 4, which min brings back to the last
    // frame, 3.
    int index = std::min(count - 1, static_cast<int>(t * static_cast<float>(count)));
    if (index != shown_) {
        shown_ = index;
        target_->ShowFrame(frames_[static_cast<size_t>(index)]);
    }
}

}  // namespace engine
