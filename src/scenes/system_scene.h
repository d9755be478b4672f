#pragma once
// The settings scene reached from the title: the settings page in its title form. The
// settings are written when the scene goes.
#include <memory>

#include "engine/core/input.h"
#include "engine/core/scene.h"

class SystemLayer;

class System : public engine::LayerColor {
  public:
    // `mode` is the first number parameter of the scene switch; the page here is always
    // the title's.
    static std::shared_ptr<engine::Scene> scene(int mode);
    static std::shared_ptr<System> create();
    System();
    ~System() override;

    // The back key, once: what the page's own BACK button does.
    void Back();

    SystemLayer* GetSystemLayer() const { return page.get(); }

  private:
    bool init();

    std::shared_ptr<SystemLayer> page;
    std::shared_ptr<engine::KeyListener> backKey;
    bool leaving = false;
};
