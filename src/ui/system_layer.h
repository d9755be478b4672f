#pragma once
// The settings page: volumes, and the language (mode 0, from the title) or retiring and leaving for the title
// (mode 1, in play).
#include <functional>
#include <memory>

#include "ui/touch_block_layer.h"

class SystemLayer : public TouchBlockLayer {
  public:
    static std::shared_ptr<SystemLayer> create(int mode);

    // Rebuilds the screen from the run; the main screen calls it before showing it.
    void Refresh();
    void Close();

  private:
    bool Init(int mode);
};
