#pragma once
// The character sheet: the worker's name and quantities, and the boss's abilities.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/menu.h"
#include "ui/touch_block_layer.h"

class AbilityLayer : public TouchBlockLayer {
  public:
    static std::shared_ptr<AbilityLayer> create();

    // Rebuilds the sheet from the run; the main screen calls it before showing it.
    void Refresh();
    void Close(engine::MenuItem* pressed = nullptr);

    // The height of row k: the visible height less 50 less 60 a row.
    static float GetDataY(int k);

  private:
    bool Init();
    // The asset's icon and name.
    void ShowTitle(int asset, float y);
    void ShowTitle(const std::string& icon, const std::string& title, float y);
    void ShowMoney(float y, const std::string& title, int amount);
    void ShowAsset(float y, int asset);
    void ShowAsset(float y, int asset, int maximum);
    void ShowValue(float y, const std::string& value);

    std::shared_ptr<engine::Node> contentNode;
    // The titles of this refresh's rows, fitted alike once all are made.
    std::vector<engine::Label*> titles;
};
