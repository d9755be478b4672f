#pragma once
// The items the worker owns, in pages: used from the main screen, or offered as an answer to the boss.
#include <functional>
#include <memory>

#include "ui/touch_block_layer.h"

class ItemLayer : public TouchBlockLayer {
  public:
    static std::shared_ptr<ItemLayer> create();

    // Rebuilds the screen from the run; the main screen calls it before showing it.
    void Refresh();
    void Close();
    // 0: opened from the main screen (items are used); 1: from an event (an escape item answers).
    void SetType(int type) { layerType = type; }
    // What runs when an item settles a confrontation; the screen is tagged with the winning face.
    void SetUseCallback(std::function<void(engine::Node*)> callback) { useCallback = std::move(callback); }

  protected:
    int layerType = 0;
    std::function<void(engine::Node*)> useCallback;

  private:
    bool Init();
};
