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

    // The chance out of six a relative of an age gives: the event screen's rule.
    void SetChanceOf(std::function<int(int age)> rule) { chanceOf = std::move(rule); }
    // What runs, at the next action step, when a relative is chosen: with his chance.
    void SetUseCallback(std::function<void(int chance)> callback) { useCallback = std::move(callback); }

    void Use(engine::MenuItem* pressed) override;
    using ItemLayerBase::Close;
    PageInfo QueryItemPageInfo() override;
    void RefreshData() override;
    void RefreshItem(engine::Menu* menu) override;
    std::string GetHelp() override;
    std::string GetUseText() override;

    const std::vector<Relative*>& GetRelatives() const { return relatives; }

  private:
    std::vector<Relative*> relatives;
    std::function<int(int age)> chanceOf;
    std::function<void(int chance)> useCallback;
    // The chance of the chosen relative, spent before his callback runs.
    int ChanceOf(const Relative& relative) const;
};
