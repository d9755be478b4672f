#pragma once
// The worker's relatives in pages, offered as an answer to the boss ("whose funeral is it
// this time?"): the chosen one is spent for good, for a chance that grows with his age.
#include <functional>
#include <memory>
#include <vector>

#include "ui/item_layer_base.h"

class Relative;

class RelativeLayer : public ItemLayerBase {
  public:
    static std::shared_ptr<RelativeLayer> create();

    // What runs when a relative is chosen; the screen is tagged with the lowest winning face.
    void SetUseCallback(std::function<void(engine::Node*)> callback) { useCallback = std::move(callback); }

    void Use(engine::MenuItem* pressed) override;
    using ItemLayerBase::Close;
    PageInfo QueryItemPageInfo() override;
    void RefreshData() override;
    void RefreshItem(engine::Menu* menu) override;
    std::string GetHelp() override;
    std::string GetUseText() override;

    const std::vector<Relative*>& GetRelatives() const { return relatives; }

    // The chance out of six a relative of this age gives, and the lowest winning face.
    static int SuccessRate(int age) { return (age - 40) / 10 + 1; }
    static int NeededFace(int age) { return 6 - (age - 40) / 10; }

  private:
    std::vector<Relative*> relatives;
    std::function<void(engine::Node*)> useCallback;
};
