#pragma once
// The contest of a confrontation: the worker's skill against the boss's matching level and
// the chance out of six it gives, as the event screen's rule has them. "OK" takes the
// chance; "Cancel" goes back to the excuses.
#include <functional>
#include <memory>

#include "engine/render/menu.h"
#include "ui/touch_block_layer.h"

class VsLayer : public TouchBlockLayer {
  public:
    // The contest of excuse `cause` (its pictures and names), at these levels and this
    // chance. Null when the screen cannot be built.
    static std::shared_ptr<VsLayer> create(int cause, int workerLevel, int bossLevel, int chance);

    int GetCause() const { return cause; }
    int GetChance() const { return chance; }

    // What "OK" runs, at the next action step, once the screen is hidden.
    void SetOKCallback(std::function<void()> callback) { okCallback = std::move(callback); }
    void OK(engine::MenuItem* pressed);
    void Cancel(engine::MenuItem* pressed);

  private:
    bool Build(int workerLevel, int bossLevel);

    int cause = 0;
    int chance = 0;
    std::function<void()> okCallback;
};
