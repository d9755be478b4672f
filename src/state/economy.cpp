/*
 * Works out the run's money figures from skills, assets and items, and applies them when a week is
 * settled. The getters only read; SettleWeek, ChangeStockCost and TryAutoRecover change the run.
 * Products are formed in 64 bits and brought back by Saturate, so extreme levels or prices end at
 * the int limits instead of wrapping.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "content/game_state.h"
#include "content/item.h"
#include "state/game_data.h"
#include "state/random.h"

namespace {

// In the same order as `kStockItems` in StockIndexOf, since one index serves both.
const int kStockAssets[GameData::kStockCount] = {GameData::ASSET_STOCK1, GameData::ASSET_STOCK2,
                                                 GameData::ASSET_STOCK3, GameData::ASSET_STOCK4,
                                                 GameData::ASSET_STOCK5};

int Saturate(int64_t v) {
    return static_cast<int>(std::max<int64_t>(INT32_MIN, std::min<int64_t>(INT32_MAX, v)));
}

}  // namespace

int GameData::GetPay() const {
    // Level 3 pays 150 + 150 = 300.
    return Saturate(150 + 50 * int64_t{GetSkillLevel("S_WORK_LAW")});
}

int GameData::GetMealCost() const {
    return 5 - GetSkillLevel("S_COOKING");
}

int GameData::GetStockMoney() const {
    int64_t total = 0;
    for (int i = 0; i < kStockCount; ++i) {
        int shares = stockAssets[i] == nullptr ? 0 : stockAssets[i]->GetCount();
        total += int64_t{GetPlayerAsset(kStockAssets[i])} * shares;
    }
    // Divided once, after the sum, so small holdings add up: two stocks worth 5 each give 1, not
    // 0. A price of 120 with 5 shares pays 60.
    return Saturate(total / 10);
}

int GameData::GetStealMoney() const {
    return Saturate(20 * int64_t{GetSkillLevel("S_STEAL")});
}

int GameData::GetKalvexa() const {
    return Saturate(int64_t{GetPlayerAsset(ASSET_KALVEXA)} + 150 * int64_t{GetSkillLevel("S_BUY_LOAN")});
}

// One percent of the money for each skill level, at most 100 a level: at level 2, 4000 earns 80
// and 30000 earns 200 instead of 600. A base under 1 earns nothing, so a negative balance costs no
// interest.
int GameData::GetInterest() const {
    int level = GetSkillLevel("S_SAVE_MONEY");
    double base = GetPlayerAsset(ASSET_MONEY) / 100.0 * level;
    // Truncated toward zero; a base beyond the int range (levels loaded unclamped) saturates.
    base = std::trunc(std::max<double>(INT32_MIN, std::min<double>(INT32_MAX, base)));
    int interestBase = static_cast<int>(base);
    if (interestBase < 1) return 0;
    return static_cast<int>(std::min<int64_t>(interestBase, 100 * int64_t{level}));
}

void GameData::SettleWeek() {
    // Must come first: the interest is due on the money held before this week's income is added.
    SetRecentInterest(GetInterest());
    // The pay is split: the deposit goes to the money and the rest here. A pay of 300 with a
    // deposit of 100 adds 200 here.
    AddPlayerAsset(ASSET_KALVEXA, GetPay() - GetDeposit());
    AddPlayerAsset(ASSET_MONEY, GetDeposit());
    AddPlayerAsset(ASSET_MONEY, GetHouseFee());
    AddPlayerAsset(ASSET_MONEY, GetStockMoney());
    AddPlayerAsset(ASSET_MONEY, GetStealMoney());
    AddPlayerAsset(ASSET_MONEY, GetRecentInterest());
}

void GameData::ChangeStockCost() {
    // Each stock has its own draw, so the prices move independently.
    for (int stock : kStockAssets) AddPlayerAsset(stock, GameRand(3) - 1);
}

int GameData::StockIndexOf(const Item* item) const {
    if (item == nullptr) return -1;
    static const char* const kStockItems[kStockCount] = {"ITEM_STOCK1", "ITEM_STOCK2", "ITEM_STOCK3",
                                                         "ITEM_STOCK4", "ITEM_STOCK5"};
    for (int i = 0; i < kStockCount; ++i) {
        if (std::strcmp(item->GetID(), kStockItems[i]) == 0) return i;
    }
    return -1;
}

float GameData::GetEarningRate(const ItemAsset* asset) const {
    if (asset == nullptr) return 0;
    int stock = StockIndexOf(asset->GetData());
    if (stock < 0) return 0;
    float price = static_cast<float>(GetPlayerAsset(kStockAssets[stock]));
    // The buy value is the divisor below, so zero has to be turned away; written this way, the
    // test also rejects a NaN.
    if (!(asset->GetBuyValue() > 0) || asset->GetCount() < 1) return 0;
    // Bought at 120 and now at 150, a share gives 125 - 100 = 25 percent.
    return price / asset->GetBuyValue() * 100.0f - 100.0f;
}

// The minus sign comes from the number itself, the plus has to be added. At exactly 0 the text is
// empty and `colour` keeps the caller's value.
std::string GameData::GetEarningRateText(const ItemAsset* asset, engine::Color3B& colour) const {
    float rate = GetEarningRate(asset);
    char number[64];
    std::snprintf(number, sizeof number, "%.2f", static_cast<double>(rate));
    if (rate > 0) {
        colour = engine::Color3B(0, 0, 255);
        return std::string("+") + number + "%";
    }
    if (rate < 0) {
        colour = engine::Color3B(255, 0, 0);
        return std::string(number) + "%";
    }
    return std::string();
}

int GameData::GetTrialWinRate() {
    const GameData* game = GameState::getGame();
    if (game == nullptr) return 50;
    // Skills 3, 0 and 1 less a steal level of 2 make 2; with one bribe the rate is 10 + 10 + 50 =
    // 70.
    int64_t skills = int64_t{game->GetSkillLevel("S_LAW")} + game->GetSkillLevel("S_MIND_CONTROL") +
                     game->GetSkillLevel("S_LAWYER") - game->GetSkillLevel("S_STEAL");
    return Saturate(skills * 5 + 10 * int64_t{game->GetItemCount("ITEM_BRIBE")} + 50);
}

void GameData::TryAutoRecover() {
    if (GetPlayerAsset(ASSET_HEALTH) != 0) return;
    if (GetSkillLevel("S_AUTO_ITEM") <= 0) return;
    // The weakest medicine in stock is taken, which saves the stronger ones.
    ItemAsset* chosen = nullptr;
    for (const auto& entry : items) {
        if (entry->GetCount() < 1 || entry->GetData()->GetEffect() != ITEM_EFFECT_HP) continue;
        // Strictly smaller: among equal strengths the first in the list is used.
        if (chosen == nullptr || entry->GetData()->GetValue() < chosen->GetData()->GetValue())
            chosen = entry.get();
    }
    if (chosen == nullptr) return;
    int64_t v = chosen->GetData()->GetValue();
    int upgrade = GetSkillLevel("S_UPGRADE_MEDICINE");
    // A tenth more for each level, rounded toward zero: 25 at level 1 becomes 27.
    if (upgrade > 0) v = v + (v * upgrade) / 10;
    if (v != 0) AddHealth(Saturate(v));
    chosen->AddCount(-1);
}
