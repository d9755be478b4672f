#pragma once
// The skill tree: skills laid out as a tree and levelled up with extra points.
#include <functional>
#include <memory>

#include "ui/touch_block_layer.h"

class SkillLayer : public TouchBlockLayer {
  public:
    static std::shared_ptr<SkillLayer> create();

    // Rebuilds the screen from the run; the main screen calls it before showing it.
    void Refresh();
    void Close();

  private:
    bool Init();
};
