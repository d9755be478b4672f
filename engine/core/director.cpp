/*
 * Keeps the one running scene, the stack of scenes beneath it and the mapping between window
 * pixels and design space, and drives them frame by frame. Scene requests made while a scene is
 * running are only recorded; Step applies the latest one after input, scheduled work and any
 * transition, then draws the result. During a cross-fade running_ is the transition itself, and
 * the incoming scene takes its place once it finishes. Input is queued and handed out near the
 * start of a Step.
 */
#include "engine/core/director.h"

#include <algorithm>

#include "engine/core/scene.h"
#include "engine/core/transition.h"

namespace engine {
namespace {
std::unique_ptr<Director>& Instance() {
    static std::unique_ptr<Director> instance;
    return instance;
}
}  // namespace

Director& Director::Get() {
    if (!Instance()) Instance() = std::make_unique<Director>();
    return *Instance();
}

void Director::Reset() {
    std::unique_ptr<Director> old = std::move(Instance());
    if (old) {
        // Scenes leave the stage in order, so their exit handlers still see a director.
        Instance() = std::make_unique<Director>();
        // A fade in progress holds both scenes: finish it, so each hears it leaves.
        old->CompleteRunningTransition();
        if (old->running_) {
            old->running_->OnExit();
            old->running_->Cleanup();
        }
        // Stacked scenes had their OnExit when they were covered, so only Cleanup remains.
        for (auto& scene : old->stack_) scene->Cleanup();
        // The old director goes first, so destructors that call Get still reach the temporary one;
        // the next Get builds a new instance.
        old.reset();
        Instance().reset();
    }
}

Director::Director() : scheduler_(std::make_shared<Scheduler>()) {}
Director::~Director() = default;

// ---- screen

void Director::SetFrameSize(Size pixels) {
    // A zero or negative size is ignored, as a view scale of zero would be divided by later.
    if (pixels.width > 0 && pixels.height > 0) frameSize_ = pixels;
}

void Director::SetDesignResolution(Size design, ResolutionPolicy policy) {
    if (design.width > 0 && design.height > 0) designSize_ = design;
    policy_ = policy;
}

// For a 480 x 320 design in a 960 x 720 window the ratios are 2 and 2.25: Cover takes 2.25 and
// fills the window, any other policy takes 2.
float Director::GetViewScale() const {
    float sx = frameSize_.width / designSize_.width;
    float sy = frameSize_.height / designSize_.height;
    return policy_ == ResolutionPolicy::Cover ? std::max(sx, sy) : std::min(sx, sy);
}

Size Director::GetVisibleSize() const {
    if (policy_ == ResolutionPolicy::ShowAll) return designSize_;
    float scale = GetViewScale();
    // In that example under Cover, 960 / 2.25 leaves about 426.7 of the 480 design units visible
    // across, and all 320 down.
    return {std::min(designSize_.width, frameSize_.width / scale),
            std::min(designSize_.height, frameSize_.height / scale)};
}

Vec2 Director::GetVisibleOrigin() const {
    Size visible = GetVisibleSize();
    return {(designSize_.width - visible.width) / 2, (designSize_.height - visible.height) / 2};
}

Rect Director::GetViewportPixels() const {
    float scale = GetViewScale();
    float w = designSize_.width * scale, h = designSize_.height * scale;
    // Under Cover the origin can be negative: in that example the width is 1080, so x is -60.
    return {(frameSize_.width - w) / 2, (frameSize_.height - h) / 2, w, h};
}

// Window y grows downwards and design y upwards, hence the subtraction from the height. Under
// Cover in that example pixel (0, 0) maps to about (26.7, 320), the top left of the visible area.
Vec2 Director::WindowToDesign(Vec2 pixel) const {
    Rect viewport = GetViewportPixels();
    float scale = GetViewScale();
    return {(pixel.x - viewport.MinX()) / scale, designSize_.height - (pixel.y - viewport.MinY()) / scale};
}

// ---- frames

void Director::Step(float dt) {
    if (!animating_) return;
    if (inputObserver_) inputObserver_->OnFrameStarted(dt);
    // Touches are held back while scenes cross-fade, as on the phone.
    Scene* inputRoot = (running_ && !running_->AsTransition()) ? running_.get() : nullptr;
    if (inputRoot) {
        dispatcher_.DispatchQueued(inputRoot);
    } else {
        dispatcher_.DispatchQueued(nullptr);
    }
    scheduler_->Update(dt);
    if (running_ && running_->AsTransition()) running_->AsTransition()->Advance(dt);
    FinishTransitionIfDone();
    // Switching here, after the handlers have returned, means a scene is not torn down while its
    // own input or scheduled callbacks run.
    ApplyPendingScene();
    if (renderer_ && running_) renderer_->RenderFrame(*running_);
    ++frames_;
}

Scene* Director::GetActiveScene() const {
    if (running_ && running_->AsTransition()) return running_->AsTransition()->GetInScene().get();
    return running_.get();
}

// ---- scenes

void Director::RunWithScene(std::shared_ptr<Scene> scene) {
    if (running_) {
        ReplaceScene(std::move(scene));
        return;
    }
    // With nothing on stage the scene enters at once instead of waiting for a Step.
    next_ = std::move(scene);
    pending_ = PendingOp::Replace;
    ApplyPendingScene();
}

// One slot holds the request, so a later one in the same frame overrides it. The stack is left as
// it is.
void Director::ReplaceScene(std::shared_ptr<Scene> scene) {
    if (!scene) return;
    next_ = std::move(scene);
    pending_ = PendingOp::Replace;
}

void Director::PushScene(std::shared_ptr<Scene> scene) {
    if (!scene) return;
    next_ = std::move(scene);
    pending_ = PendingOp::Push;
}

void Director::PopScene() {
    if (stack_.empty()) return;
    pending_ = PendingOp::Pop;
}

void Director::FinishTransitionIfDone() {
    if (!running_ || !running_->AsTransition()) return;
    TransitionScene* transition = running_->AsTransition();
    if (!transition->IsFinished()) return;
    std::shared_ptr<Scene> keep = running_;  // the transition holds the old scene
    transition->Finish();
    running_ = transition->GetInScene();
    transition->ReleaseOutScene();
    dispatcher_.Clear();
}

// A switch during a cross-fade first completes it, so that no transition is ever replaced,
// pushed under another scene or popped half done.
void Director::CompleteRunningTransition() {
    if (running_ && running_->AsTransition()) {
        running_->AsTransition()->Advance(running_->AsTransition()->GetDuration());
        FinishTransitionIfDone();
    }
}

void Director::SwitchTo(std::shared_ptr<Scene> next) {
    CompleteRunningTransition();
    // Read after the fade is completed, so old is the scene it led to and not the transition.
    std::shared_ptr<Scene> old = running_;
    dispatcher_.CancelActiveTouch();
    if (TransitionScene* transition = next->AsTransition()) {
        running_ = next;
        transition->Begin(old);  // the transition keeps the old scene until it is done
        return;
    }
    if (old) {
        old->OnExitTransitionDidStart();
        old->OnExit();
        old->Cleanup();
    }
    running_ = next;
    running_->OnEnter();
    running_->OnEnterTransitionDidFinish();
    // `old` is released here, after the new scene is in place.
}

void Director::ApplyPendingScene() {
    if (pending_ == PendingOp::None) return;
    PendingOp op = pending_;
    // The request is cleared before the switch, so one made by OnEnter or OnExit is kept and
    // applied in the next Step.
    pending_ = PendingOp::None;
    std::shared_ptr<Scene> next = std::move(next_);
    next_.reset();
    switch (op) {
        case PendingOp::Replace:
            if (next) SwitchTo(next);
            break;
        case PendingOp::Push: {
            if (!next) break;
            CompleteRunningTransition();
            dispatcher_.CancelActiveTouch();
            std::shared_ptr<Scene> below = running_;
            if (below) stack_.push_back(below);
            running_ = next;
            if (TransitionScene* transition = next->AsTransition()) {
                // The scene beneath leaves the stage when the fade is over, and stays whole.
                transition->Begin(below, true);
                break;
            }
            // No Cleanup here: the scene below comes back when this one is popped.
            if (below) below->OnExit();
            running_->OnEnter();
            running_->OnEnterTransitionDidFinish();
            break;
        }
        case PendingOp::Pop:
            CompleteRunningTransition();
            dispatcher_.CancelActiveTouch();
            if (!stack_.empty()) {
                std::shared_ptr<Scene> previous = stack_.back();
                stack_.pop_back();
                // The popped scene is cleaned up because the stack no longer holds it; the one
                // beneath gets OnEnter again, which can thus run more than once per scene.
                if (running_) {
                    running_->OnExit();
                    running_->Cleanup();
                }
                std::shared_ptr<Scene> old = running_;
                running_ = previous;
                running_->OnEnter();
                running_->OnEnterTransitionDidFinish();
            }
            break;
        case PendingOp::None:
            break;
    }
}

// ---- input

void Director::QueueTouch(TouchPhase phase, Vec2 designLocation, int id) {
    InputEvent event;
    event.kind = InputEvent::Kind::Touch;
    event.phase = phase;
    event.touchId = id;
    event.location = designLocation;
    Queue(event);
}

void Director::QueueKeyReleased(KeyCode key) {
    InputEvent event;
    event.kind = InputEvent::Kind::KeyReleased;
    event.key = key;
    Queue(event);
}

void Director::QueueKeyPressed(KeyCode key) {
    InputEvent event;
    event.kind = InputEvent::Kind::KeyPressed;
    event.key = key;
    Queue(event);
}

// The observer hears of each event when it is queued, before the dispatcher gets it.
void Director::Queue(const InputEvent& event) {
    if (inputObserver_) inputObserver_->OnInputQueued(event);
    dispatcher_.Queue(event);
}

void Director::QueueScroll(Vec2 designLocation, Vec2 delta) {
    InputEvent event;
    event.kind = InputEvent::Kind::Scroll;
    event.location = designLocation;
    event.delta = delta;
    Queue(event);
}

void Director::InjectTap(Vec2 designLocation) {
    QueueTouch(TouchPhase::Began, designLocation);
    QueueTouch(TouchPhase::Ended, designLocation);
}

// From x = 0 to 100 in 4 steps this queues Began at 0, Moved at 25, 50, 75 and 100, and Ended at
// 100. A count below 1 becomes 1.
void Director::InjectDrag(Vec2 from, Vec2 to, int steps) {
    steps = std::max(steps, 1);
    QueueTouch(TouchPhase::Began, from);
    for (int i = 1; i <= steps; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(steps);
        QueueTouch(TouchPhase::Moved, from + (to - from) * t);
    }
    QueueTouch(TouchPhase::Ended, to);
}

void Director::InjectBack() {
    QueueKeyPressed(KeyCode::Back);
    QueueKeyReleased(KeyCode::Back);
}

}  // namespace engine
