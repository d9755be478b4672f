#pragma once
// The contract: the company's terms, the worker's name, and the stamp that starts the run.
#include <memory>

#include "engine/core/input.h"
#include "engine/core/scene.h"
#include "engine/render/menu.h"

class Contract : public engine::Layer {
  public:
    static std::shared_ptr<engine::Scene> scene();
    static std::shared_ptr<Contract> create();
    ~Contract() override;

    // The stamp goes where the button was, with a hammer blow; the game starts a second later.
    void Sign(engine::MenuItem* pressed);
    void StartGame();

  private:
    bool init();

    std::shared_ptr<engine::KeyListener> backKey;
    bool signedByPlayer = false;
    bool leaving = false;
};
