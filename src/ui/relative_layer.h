#pragma once
// The worker's relatives in pages, offered as an answer to the boss: the chosen one is
// spent for good, for a chance that grows with his age.
#include <functional>
#include <memory>

#include "ui/touch_block_layer.h"

class RelativeLayer : public TouchBlockLayer {
  public:
    static std::shared_ptr<RelativeLayer> create();

    void Refresh();
    void Close();
    // What runs when a relative is chosen; the screen is tagged with the winning face.
    void SetUseCallback(std::function<void(engine::Node*)> callback) { useCallback = std::move(callback); }

  private:
    bool Init();
    std::function<void(engine::Node*)> useCallback;
};
