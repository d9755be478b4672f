#pragma once
// Per-frame callbacks and an action runner, advanced by Update(dt) times the time scale.
// The director owns the main scheduler; a screen may own a second one, ticked by the main
// one, whose time scale speeds up everything bound to it (the stage at double speed).
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/action_runner.h"

namespace engine {

class Scheduler : public std::enable_shared_from_this<Scheduler> {
  public:
    using Callback = std::function<void(float dt)>;

    Scheduler();
    ~Scheduler();

    void SetTimeScale(float scale) { timeScale_ = scale; }
    float GetTimeScale() const { return timeScale_; }
    const std::shared_ptr<ActionRunner>& GetActionRunner() const { return actionRunner_; }

    // Calls `callback` every frame with the scaled frame time, keyed by `owner`; a second
    // schedule with the same owner and key replaces the first. While `guard` is set and
    // expires, the callback is dropped.
    void Schedule(const void* owner, int key, Callback callback, std::weak_ptr<void> guard = {});
    void Unschedule(const void* owner, int key);
    void UnscheduleAll(const void* owner);
    bool IsScheduled(const void* owner, int key) const;

    // Ticks `child` from this scheduler's Update (after this one's actions).
    void AddChild(const std::shared_ptr<Scheduler>& child);
    void RemoveChild(const Scheduler* child);

    void Update(float dt);

    // True when an action that ends by itself runs here or on a child scheduler; a clock
    // stopped at time scale 0 counts as still.
    bool HasEndingActions() const;

  private:
    struct Entry {
        const void* owner;
        int key;
        std::shared_ptr<Callback> callback;
        std::weak_ptr<void> guard;
        bool guarded;
        bool removed;
    };
    float timeScale_ = 1;
    std::shared_ptr<ActionRunner> actionRunner_;
    std::vector<Entry> entries_;
    std::vector<std::weak_ptr<Scheduler>> children_;
};

}  // namespace engine
