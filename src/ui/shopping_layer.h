#pragma once
// The shop: a paged grid of the items on offer, priced with the trading skill's discount,
// bought one unit at a time or by a count, and shares sold back at the day's price. Opened
// over an event (the merchant, a weekend choice) and destroyed when it closes.
#include <memory>
#include <string>
#include <vector>

#include "ui/input_number_layer.h"
#include "ui/item_layer_base.h"

class Item;

class ShoppingLayer : public ItemLayerBase {
  public:
    enum InputMode { INPUT_BUY = 0, INPUT_SELL = 1 };
    // What a price keeps clear of its tile's edges either side: the tile's rim, and a gap
    // that lets a long price ("1만 5000원") read as a label rather than a bar.
    static constexpr float kPriceMargin = 26;

    // Null when the screen cannot be built; the caller refreshes it and adds it.
    static std::shared_ptr<ShoppingLayer> create();

    // The price of one unit of the item, for buying and selling alike.
    int GetCost(const Item* item) const;
    // Trades `count` of the selected entry and refreshes what shows it.
    void Buy(int count);
    void Sell(int count);

    void PushSell(engine::MenuItem* pressed);
    void Use(engine::MenuItem* pressed) override;
    void Close(engine::MenuItem* pressed = nullptr) override;
    // The count dialog's OK.
    void OnInputCount();

    void RefreshWallet();
    // Rewrites the owned count and the earning line of the card of list entry `index`.
    void RefreshItemInfo(int index);
    bool IsSellable() const;
    bool IsSellableItem() const;

    const std::vector<Item*>& GetShopItems() const { return shopItems; }
    Item* GetSelectedItem() const;
    InputNumberLayer* GetNumberInput() const { return numberInput; }
    int GetInputMode() const { return inputMode; }
    engine::MenuItem* GetSellButton() const { return sellButton; }

  protected:
    PageInfo QueryItemPageInfo() override;
    void RefreshData() override;
    void RefreshItem(engine::Menu* menu) override;
    void RefreshCursor() override;
    std::string GetHelp() override;
    bool IsUsable() override;
    std::string GetUseText() override;

  private:
    bool Build();
    // Opens the count dialog for buying or selling the selected entry.
    void OpenNumberInput(int mode);
    void AddCard(engine::Menu* menu, int index, int slot);
    void AfterTrade();

    std::vector<Item*> shopItems;
    engine::Label* walletLabel = nullptr;
    engine::MenuItem* sellButton = nullptr;
    InputNumberLayer* numberInput = nullptr;
    int inputMode = INPUT_BUY;
};
