#pragma once
// The character sheet: the worker's quantities and the boss's abilities.
#include <functional>
#include <memory>

#include "ui/touch_block_layer.h"

class AbilityLayer : public TouchBlockLayer {
  public:
    static std::shared_ptr<AbilityLayer> create();

    // Rebuilds the screen from the run; the main screen calls it before showing it.
    void Refresh();
    void Close();

  private:
    bool Init();
};
