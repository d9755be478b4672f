#pragma once
// Runs the frames: queued input, then the scheduler and every action, then the scene
// switch asked for during the frame, then drawing. Step(dt) is one whole frame and the
// only way time passes, so a test can drive the game exactly as the window loop does.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/event_dispatcher.h"
#include "engine/core/geometry.h"
#include "engine/core/scheduler.h"

namespace engine {

class Node;
class Scene;

enum class ResolutionPolicy {
    Cover,    // fill the screen, cropping what does not fit
    ShowAll,  // show the whole design, with bars
};

// Draws a frame; the renderer implements it, headless tests may leave it unset.
class FrameRenderer {
  public:
    virtual ~FrameRenderer() = default;
    virtual void RenderFrame(Scene& scene) = 0;
};

// Sees every frame and every input as they enter the engine (the input recorder).
class InputObserver {
  public:
    virtual ~InputObserver() = default;
    // A frame of `dt` seconds begins, before its queued input is dispatched.
    virtual void OnFrameStarted(float dt) = 0;
    // An input was queued; the next frame to begin dispatches it.
    virtual void OnInputQueued(const InputEvent& event) = 0;
};

class Director {
  public:
    static Director& Get();
    // A fresh director (tests): scenes, schedules, input and settings all dropped.
    static void Reset();

    // ---- screen
    void SetFrameSize(Size pixels);
    Size GetFrameSize() const { return frameSize_; }
    void SetDesignResolution(Size design, ResolutionPolicy policy);
    Size GetDesignSize() const { return designSize_; }
    ResolutionPolicy GetResolutionPolicy() const { return policy_; }
    // The part of the design area that is on screen, in design units.
    Size GetVisibleSize() const;
    Vec2 GetVisibleOrigin() const;
    // Window pixels per design unit.
    float GetViewScale() const;
    // Where the design area's (0, 0)..(w, h) lands in the window, in pixels (top left origin).
    Rect GetViewportPixels() const;
    // A window pixel (top left origin, y down) to design coordinates.
    Vec2 WindowToDesign(Vec2 pixel) const;

    // ---- frame loop
    void SetAnimationInterval(double seconds) { animationInterval_ = seconds; }
    double GetAnimationInterval() const { return animationInterval_; }
    void StopAnimation() { animating_ = false; }
    void StartAnimation() { animating_ = true; }
    bool IsAnimating() const { return animating_; }
    void Step(float dt);
    uint64_t GetFrameCount() const { return frames_; }
    void End() { quitRequested_ = true; }
    bool IsQuitRequested() const { return quitRequested_; }

    // ---- scenes (each switch takes effect at the end of the current frame)
    void RunWithScene(std::shared_ptr<Scene> scene);
    void ReplaceScene(std::shared_ptr<Scene> scene);
    void PushScene(std::shared_ptr<Scene> scene);
    void PopScene();
    Scene* GetRunningScene() const { return running_.get(); }
    // The scene the player sees: under a transition, the one being faded in.
    Scene* GetActiveScene() const;
    bool HasPendingScene() const { return pending_ != PendingOp::None; }

    // ---- services
    const std::shared_ptr<Scheduler>& GetScheduler() const { return scheduler_; }
    EventDispatcher& GetEventDispatcher() { return dispatcher_; }
    void SetFrameRenderer(FrameRenderer* renderer) { renderer_ = renderer; }
    FrameRenderer* GetFrameRenderer() const { return renderer_; }

    // ---- input (queued, dispatched at the start of the next Step)
    void QueueTouch(TouchPhase phase, Vec2 designLocation, int id = 0);
    void QueueKeyReleased(KeyCode key);
    void QueueKeyPressed(KeyCode key);
    // The wheel: `delta` is the drag it stands for, in design units.
    void QueueScroll(Vec2 designLocation, Vec2 delta);
    // Test helpers: a whole tap, a drag in `steps` moves, a press of the back key.
    void InjectTap(Vec2 designLocation);
    void InjectDrag(Vec2 from, Vec2 to, int steps = 4);
    void InjectBack();
    // Not owned; null for none. Reset drops it with the director.
    void SetInputObserver(InputObserver* observer) { inputObserver_ = observer; }
    InputObserver* GetInputObserver() const { return inputObserver_; }

    Director();
    ~Director();

  private:
    enum class PendingOp { None, Replace, Push, Pop };
    void ApplyPendingScene();
    void SwitchTo(std::shared_ptr<Scene> next);
    void FinishTransitionIfDone();
    void CompleteRunningTransition();
    void Queue(const InputEvent& event);

    Size frameSize_{640, 1136};
    Size designSize_{640, 1136};
    ResolutionPolicy policy_ = ResolutionPolicy::ShowAll;
    double animationInterval_ = 1.0 / 60.0;
    bool animating_ = true;
    bool quitRequested_ = false;
    uint64_t frames_ = 0;
    std::shared_ptr<Scheduler> scheduler_;
    EventDispatcher dispatcher_;
    FrameRenderer* renderer_ = nullptr;
    InputObserver* inputObserver_ = nullptr;
    std::shared_ptr<Scene> running_;
    std::shared_ptr<Scene> next_;
    PendingOp pending_ = PendingOp::None;
    std::vector<std::shared_ptr<Scene>> stack_;
};

}  // namespace engine
