#pragma once
// The first scene: the logo on white while the game loads, then the title.
#include <memory>

#include "engine/core/scene.h"

class Logo : public engine::LayerColor {
  public:
    static std::shared_ptr<engine::Scene> scene();
    static std::shared_ptr<Logo> create();
    Logo();

    // Loads the catalogue, the sound and the interface sheet, selects save slot 0 and
    // moves on to the title.
    void GotoTitle();

  private:
    bool init();
};
