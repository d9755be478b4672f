#pragma once
// The items the worker owns, in pages: used from the main screen for their effects, or, in
// a confrontation with the boss, offered as an answer (an escape item wins it outright).
#include <functional>
#include <memory>
#include <vector>

#include "ui/item_layer_base.h"

class Item;
class ItemAsset;
class ItemCard;

class ItemLayer : public ItemLayerBase {
  public:
    enum LayerType {
        TYPE_MAIN = 0,   // opened from the main screen's menu
        TYPE_EVENT = 1,  // opened as an answer to the boss
    };

    static std::shared_ptr<ItemLayer> create();

    void SetType(int type) { layerType = type; }
    // Opens the list as the worker's answer to the boss; `answered` runs when an item (the
    // decoy doll) settles the confrontation.
    void OpenAsExcuse(std::function<void()> answered);
    int GetType() const { return layerType; }
    // What runs, at the next action step, when an item settles a confrontation: the decoy
    // doll, which wins it outright.
    void SetUseCallback(std::function<void()> callback) { useCallback = std::move(callback); }

    void Refresh() override;
    void SelectItem(engine::MenuItem* pressed) override;
    void Use(engine::MenuItem* pressed) override;
    using ItemLayerBase::Close;
    PageInfo QueryItemPageInfo() override;
    void RefreshData() override;
    void RefreshItem(engine::Menu* menu) override;
    std::string GetHelp() override;
    bool IsUsable() override;
    std::string GetUseText() override;
    // Rewrites the count and the earning line of the selected card.
    void RefreshItemInfo();

    // What using the selected item does, without the screen's sound and refresh: false
    // (with the refusal shown) when it cannot be used now.
    bool ApplySelected();
    ItemAsset* GetSelectedAsset() const { return selectedAsset; }
    const std::vector<ItemAsset*>& GetItems() const { return items; }

    // The health an item of the healing kind gives, with the medicine skill's bonus.
    static int HealingValue(const Item* item);

  private:
    // A notice over the list; nothing is used.
    void Refuse(const char* textKey);
    // What using an item did, over the list for a moment: its name and the numbers it changed.
    void ShowUsed(const Item& item, const std::string& changes);
    ItemCard* CardOf(const ItemAsset* asset) const;
    static void WriteInfo(ItemCard* card, const ItemAsset* asset);

    std::vector<ItemAsset*> items;
    std::vector<ItemCard*> cards;
    ItemAsset* selectedAsset = nullptr;
    int layerType = TYPE_MAIN;
    std::function<void()> useCallback;
};
