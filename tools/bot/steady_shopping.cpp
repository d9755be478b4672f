// What the steady player keeps in his bag and buys for it: medicine for the coming working
// week (at least two recoveries, four late in the year when he aims), a meal for the day the
// money runs out, and, once a week's living is safe, the books that turn money into the
// points his skills cost. Aiming, he first buys the letter when it is his ending, and puts
// money above a week's living into shares, whose dividends pay a tenth of their price a week.
#include <algorithm>

#include "content/item.h"
#include "events/event_layer.h"
#include "game/game_main.h"
#include "state/difficulty_rules.h"
#include "state/game_data.h"
#include "state/item_asset.h"
#include "steady_aim.h"
#include "steady_policy.h"
#include "ui/input_number_layer.h"
#include "ui/shopping_layer.h"

namespace bot {
namespace {

// Money medicine may not touch: the fee and a few days of meals and fares.
constexpr int kMedicineReserve = 60;
// Medicine enough to fill his health at least this many times.
constexpr int kMedicineFills = 2;
// A working week: five days of about ten hours at the desk, two company dinners, and six
// hours of sleep a night giving some back.
constexpr int kWorkDays = 5;
constexpr int kDeskHours = 10;
constexpr int kDinners = 2;
constexpr int kDinnerHealth = 5;
constexpr int kSleepHours = 6;
// What books may not touch on top of a week's living.
constexpr int kBookMargin = 100;
// Aiming: the shares he holds at most, and the week from which he keeps twice the medicine.
constexpr int kMostShares = 20;
constexpr int kLetterReserve = 10;
constexpr int kStockpileWeek = 30;

int Owned(const GameData& game, ItemEffect effect) {
    int owned = 0;
    for (const auto& asset : game.GetItemList()) {
        if (asset->GetData()->GetEffect() == effect) owned += std::max(0, asset->GetCount());
    }
    return owned;
}

// Of the offers with `effect` that money above `reserve` pays for, the one giving most
// per unit of money (value 1 for food); among equals the larger one, up to `largest`.
const Item* BestBuy(const std::vector<Item*>& offers, const SteadyPolicy::PriceOf& price, ItemEffect effect,
                    int money, int reserve, int largest) {
    const Item* best = nullptr;
    double bestWorth = 0;
    for (const Item* item : offers) {
        if (item->GetEffect() != effect) continue;
        int cost = price(*item);
        int value = effect == ITEM_EFFECT_FOOD ? 1 : item->GetValue();
        if (cost <= 0 || value <= 0 || value > largest || money - cost < reserve) continue;
        double worth = static_cast<double>(value) / cost;
        if (best == nullptr || worth > bestWorth + 1e-9 ||
            (worth > bestWorth - 1e-9 && value > (effect == ITEM_EFFECT_FOOD ? 1 : best->GetValue()))) {
            best = item;
            bestWorth = worth;
        }
    }
    return best;
}

// The first offer with `effect` that `spare` money pays for (the letter, whose worth is
// no number).
const Item* Affordable(const std::vector<Item*>& offers, const SteadyPolicy::PriceOf& price,
                       ItemEffect effect, int spare) {
    for (const Item* item : offers) {
        if (item->GetEffect() == effect && price(*item) > 0 && price(*item) <= spare) return item;
    }
    return nullptr;
}

// The cheapest share that `spare` money pays for: every share pays a tenth of its price a
// week, so the cheapest buys the most of them.
const Item* CheapestShare(const std::vector<Item*>& offers, const SteadyPolicy::PriceOf& price, int spare) {
    const Item* best = nullptr;
    int bestCost = 0;
    for (const Item* item : offers) {
        if (item->GetEffect() != ITEM_EFFECT_STOCK) continue;
        int cost = price(*item);
        if (cost <= 0 || cost > spare || (best != nullptr && cost >= bestCost)) continue;
        best = item;
        bestCost = cost;
    }
    return best;
}

}  // namespace

int SteadyPolicy::HealthInBag(const GameData& game) {
    int health = 0;
    for (const auto& asset : game.GetItemList()) {
        if (asset->GetData()->GetEffect() == ITEM_EFFECT_HP)
            health += std::max(0, asset->GetCount()) * asset->GetData()->GetValue();
    }
    return health;
}

int SteadyPolicy::WeekOfWear(const GameData& game) {
    // A day off buys for the week that follows it; the desk grows heavier on the first day of
    // every eighth week, and once more when the summer starts in week 14.
    const int week = game.GetWeek() + (game.IsWeekend() ? 1 : 0);
    int difficulty = game.GetPlayerAsset(GameData::ASSET_WORK_DIFFICULT);
    if (game.IsWeekend() && ((week - 1) % 8 == 0 || week == 14)) ++difficulty;
    const int load = std::max(1, difficulty - game.GetSkillLevel("S_OA") / 2);
    const int dinnerHours = difficulty_rules::DinnerHours(game.GetDifficulty(), week);
    const int sleep = game.GetSkillLevel("S_SLEEP") / 2 + 1;
    return kWorkDays * (kDeskHours * load - kSleepHours * sleep) + kDinners * kDinnerHealth * dinnerHours;
}

int SteadyPolicy::WeekOfLiving(const GameData& game) {
    int meal = std::max(0, 5 - game.GetSkillLevel("S_COOKING"));
    // Three meals a day, two fares on five days, a few taxis, and the fee.
    return 21 * meal + 20 + 30 + game.GetPlayerAsset(GameData::ASSET_HOUSE_FEE);
}

const Item* SteadyPolicy::ShoppingWish(const GameData& game, const std::vector<Item*>& offers,
                                       const PriceOf& price, int target) {
    const int money = game.GetPlayerAsset(GameData::ASSET_MONEY);
    const int healthMax = game.GetHealthMax();
    const bool aiming = target >= 0;
    if (target == kLetterEnding && Owned(game, ITEM_EFFECT_LETTER) < 1) {
        // The fee and a day's fares are all he keeps back: the letter ends the run at once.
        if (const Item* letter = Affordable(offers, price, ITEM_EFFECT_LETTER, money - kLetterReserve))
            return letter;
    }
    const int fills = aiming && game.GetWeek() >= kStockpileWeek ? 2 * kMedicineFills : kMedicineFills;
    if (HealthInBag(game) < std::max(fills * healthMax, WeekOfWear(game))) {
        if (const Item* medicine =
                BestBuy(offers, price, ITEM_EFFECT_HP, money, kMedicineReserve, std::max(1, healthMax / 2)))
            return medicine;
    }
    if (Owned(game, ITEM_EFFECT_FOOD) < 1) {
        if (const Item* food = BestBuy(offers, price, ITEM_EFFECT_FOOD, money, 0, 1)) return food;
    }
    // The letter's money is not for shares.
    if (aiming && target != kLetterEnding && Owned(game, ITEM_EFFECT_STOCK) < kMostShares) {
        if (const Item* share = CheapestShare(offers, price, money - WeekOfLiving(game) - kMedicineReserve))
            return share;
    }
    // Saving for the letter, no books; racing the unpaid wages to the trial, every coin
    // above a week's living goes into points.
    if (target == kLetterEnding && Owned(game, ITEM_EFFECT_LETTER) < 1) return nullptr;
    const int margin = target == 1 ? 0 : kBookMargin;
    return BestBuy(offers, price, ITEM_EFFECT_EXTRA, money, WeekOfLiving(game) + margin, 1 << 30);
}

ShoppingLayer* OpenShop(const GameView& view) {
    EventLayer* events = view.main ? view.main->GetEventLayer() : nullptr;
    if (events == nullptr || !events->IsVisible()) return nullptr;
    for (const auto& child : events->GetChildren()) {
        if (auto* found = dynamic_cast<ShoppingLayer*>(child.get()); found && found->IsVisible())
            return found;
    }
    return nullptr;
}

BotAction SteadyPolicy::OnShop(const GameView& view, GameData& game) {
    ShoppingLayer* shop = OpenShop(view);
    shopped_ = true;
    const Button* close = ButtonWithKey(view, "CLOSE");
    if (shop == nullptr) return close ? Press(*close) : Wait(5);
    const Item* wish = ShoppingWish(
        game, shop->GetShopItems(), [shop](const Item& item) { return shop->GetCost(&item); }, target_);
    // The count dialog opens at one unit: one at a time keeps every purchase a fresh choice.
    if (shop->GetNumberInput() && shop->GetNumberInput()->IsVisible()) {
        if (const Button* answer = ButtonWithKey(view, wish ? "OK" : "CANCEL")) return Press(*answer);
    }
    if (wish == nullptr) return close ? Press(*close) : Wait(5);
    if (shop->GetSelectedItem() == wish) {
        if (const Button* buy = ButtonFor(view, shop->GetUseButton())) return Press(*buy);
        return close ? Press(*close) : Wait(5);
    }
    const std::vector<Item*>& items = shop->GetShopItems();
    int index = static_cast<int>(std::find(items.begin(), items.end(), wish) - items.begin());
    if (const Button* slot = SlotButton(view, *shop, index)) return Press(*slot, 2);
    engine::MenuItem* turn =
        index / ItemLayerBase::kPerPage > shop->GetPage() ? shop->GetNextButton() : shop->GetPrevButton();
    if (const Button* button = ButtonFor(view, turn)) return Press(*button, 2);
    return close ? Press(*close) : Wait(5);
}

}  // namespace bot
