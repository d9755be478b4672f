/*
 * Prices goods and carries out trades on the run's holdings and money. OfferList comes first for
 * shares, because it writes the day's price into the catalogue records that GetCost then reads.
 * Buy and Sell check the count themselves before changing anything, so a refused trade leaves
 * holding and money as they were.
 */
#include "ui/shop_trade.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>

#include "content/game_state.h"
#include "content/item.h"
#include "state/game_data.h"

namespace shop {
namespace {

// The order must match the consecutive share assets: ITEM_STOCK3, at index 2, maps to ASSET_STOCK1
// + 2.
constexpr const char* kStockIDs[GameData::kStockCount] = {"ITEM_STOCK1", "ITEM_STOCK2", "ITEM_STOCK3",
                                                          "ITEM_STOCK4", "ITEM_STOCK5"};

// The share asset of one of the five stocks, or -1.
int StockAssetOf(const Item& item) {
    for (int i = 0; i < GameData::kStockCount; ++i) {
        if (std::strcmp(item.GetID(), kStockIDs[i]) == 0) return GameData::ASSET_STOCK1 + i;
    }
    return -1;
}

int32_t SaturateToInt(int64_t value) {
    // 3,000,000,000 becomes 2,147,483,647 instead of wrapping to a negative amount.
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

}  // namespace

int GetCost(const GameData& game, const Item& item) {
    float cost = static_cast<float>(item.GetCost());
    ItemEffect effect = item.GetEffect();
    if (effect != ITEM_EFFECT_STOCK && effect != ITEM_EFFECT_LETTER) {
        // Five percent off per level: at level 3 a price of 200 becomes 170. From level 20 the
        // percentage would reach 0, so it is held at 1.
        int64_t percent = std::max<int64_t>(100 - 5 * int64_t{game.GetSkillLevel("S_TRADE")}, 1);
        cost = (cost / 100.0f) * static_cast<float>(percent);
    }
    // A float at or past 2^31 does not convert to int.
    if (cost >= 2147483647.0f) return INT32_MAX;
    // The conversion drops the fraction, so 14.25 costs 14, and a result below 1 is raised to 1.
    return std::max(static_cast<int>(cost), 1);
}

std::vector<Item*> OfferList(GameData& game) {
    std::vector<Item*> offers;
    for (const auto& record : GameState::getInstance().GetItemList()) {
        Item* item = record.get();
        std::string need = item->GetNeedSkillName();
        if (!need.empty()) {
            // A required skill the run does not know leaves the item on offer.
            const Skill* skill = game.FindSkill(need);
            if (skill != nullptr && skill->GetLevel() < item->GetNeedSkillLevel()) continue;
        }
        int stock = StockAssetOf(*item);
        if (stock >= 0) item->SetCost(game.GetPlayerAsset(stock));
        offers.push_back(item);
    }
    return offers;
}

int64_t TotalCost(int unitCost, int count) {
    // Widened before multiplying; widening the product would come too late.
    return int64_t{unitCost} * count;
}

bool CanAfford(const GameData& game, const Item& item, int count) {
    // A negative count would make a negative total, which any balance covers.
    if (count < 0) return false;
    return game.GetPlayerAsset(GameData::ASSET_MONEY) >= TotalCost(GetCost(game, item), count);
}

bool CanSell(const GameData& game, const Item& item, int count) {
    return count >= 0 && game.GetItemCount(item.GetID()) >= count;
}

bool Buy(GameData& game, const Item& item, int count) {
    ItemAsset* holding = game.GetItemAsset(&item);
    if (holding == nullptr || !CanAfford(game, item, count)) return false;
    int stock = StockAssetOf(item);
    // For goods other than shares, -1 skips the averaging below.
    int price = stock >= 0 ? game.GetPlayerAsset(stock) : -1;
    float owned = static_cast<float>(holding->GetCount());
    float bought = static_cast<float>(count);
    if (price >= 1 && owned + bought >= 1) {
        // Ten shares held at 100 and five bought at 160 give 1800 / 15 = 120. This has to precede
        // AddItem, as `owned` is the count before the purchase.
        float total = holding->GetBuyValue() * owned + bought * static_cast<float>(price);
        holding->SetBuyValue(total / (owned + bought));
    }
    int64_t cost = TotalCost(GetCost(game, item), count);
    game.AddItem(&item, count);
    game.AddPlayerAsset(GameData::ASSET_MONEY, SaturateToInt(-cost));
    return true;
}

bool Sell(GameData& game, const Item& item, int count) {
    if (game.GetItemAsset(&item) == nullptr || !CanSell(game, item, count)) return false;
    int64_t credit = TotalCost(GetCost(game, item), count);
    game.AddItem(&item, -count);
    game.AddPlayerAsset(GameData::ASSET_MONEY, SaturateToInt(credit));
    return true;
}

}  // namespace shop
