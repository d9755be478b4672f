#pragma once
// Name entry: the worker's name, offered as the one remembered from the last run.
#include <memory>
#include <string>

#include "engine/core/input.h"
#include "engine/core/scene.h"
#include "engine/render/menu.h"

class NameChangeLayer;

class InputName : public engine::Layer {
  public:
    static std::shared_ptr<engine::Scene> scene();
    static std::shared_ptr<InputName> create();

    // OK: an empty name is refused with a notice; any other goes on to the contract.
    void Ok(engine::MenuItem* pressed);
    // The name, already under the name rule, becomes the run's and the one remembered.
    void StartGame(const std::string& name);

    NameChangeLayer* GetNameField() const { return nameField.get(); }

  private:
    bool init();

    std::shared_ptr<NameChangeLayer> nameField;
    std::shared_ptr<engine::KeyListener> backKey;
    bool leaving = false;
};
