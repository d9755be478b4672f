#pragma once
// The contest of a confrontation: the worker's skill against the boss's matching level,
// turned into a chance out of six. "OK" hands the lowest winning face to the event screen,
// which rolls; "Cancel" goes back to the excuses.
#include <functional>
#include <memory>

#include "engine/render/menu.h"
#include "ui/touch_block_layer.h"

class VsLayer : public TouchBlockLayer {
  public:
    // Null when the screen cannot be built.
    static std::shared_ptr<VsLayer> create(int cause);

    // The chance of winning with this excuse, 0 to 6 (out of 6): the worker's level minus
    // the boss's plus 3. A cause without a contest has 0.
    static int GetRate(int cause);
    int GetRate() const { return GetRate(cause); }
    int GetCause() const { return cause; }

    void SetOKCallback(std::function<void(engine::Node*)> callback) { okCallback = std::move(callback); }
    void OK(engine::MenuItem* pressed);
    void Cancel(engine::MenuItem* pressed);

  private:
    bool Build(int cause);

    int cause = 0;
    std::function<void(engine::Node*)> okCallback;
};
