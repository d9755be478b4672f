// How the steady player answers the event screen: the cards, the excuses, the contest, the
// trial, the ways to finish the boss, death and the endings.
#include <algorithm>

#include "content/game_state.h"
#include "content/item.h"
#include "events/event_card.h"
#include "events/event_layer.h"
#include "events/trial.h"
#include "events/weekend.h"
#include "game/game_main.h"
#include "state/event_data.h"
#include "state/game_data.h"
#include "state/item_asset.h"
#include "steady_aim.h"
#include "steady_policy.h"
#include "ui/relative_layer.h"
#include "ui/vs_layer.h"

namespace bot {
namespace {

// The excuses that are a contest of a skill against the boss: the cause and its skill.
struct ContestExcuse {
    int cause;
    const char* skill;
};
constexpr ContestExcuse kContests[] = {{2, "S_ACTING"},      {3, "S_THROW_COIN"}, {4, "S_TELEPORT"},
                                       {5, "S_AFTER_IMAGE"}, {7, "S_THREAT"},     {8, "S_ANESTHESIA"}};
constexpr int kRelativeCause = 1;
constexpr int kItemCause = 6;
constexpr int kNoCause = 99;
// A relative's excuse wins on about half the faces.
constexpr double kRelativeChance = 0.5;
// An excuse worth trying when the card lets the worker choose.
constexpr double kGoodOdds = 0.5;
// Below this much money (in the game's thousands) a day off goes to a side job: its pay
// buys more points in books than a day of rest gives.
constexpr int kComfortableMoney = 1000;
// A walk home costs 10 health an hour; below this he pays for the taxi if he can.
constexpr int kWalkingHealth = 25;
// Dolls: a week of working days' worth sewn on Saturdays, a few more kept.
constexpr int kWorkDaysOfDolls = 5;
constexpr int kDollStock = 8;
// From this week on he makes medicine until the bag would fill his health this many times.
constexpr int kStockpileWeek = 30;
constexpr int kStockpileFills = 4;

double ContestChance(int cause) {
    return std::clamp(VsLayer::GetRate(cause), 0, 6) / 6.0;
}

bool HasItem(const GameData& game, ItemEffect effect) {
    for (const auto& asset : game.GetItemList()) {
        if (asset->GetCount() > 0 && asset->GetData()->GetEffect() == effect) return true;
    }
    return false;
}

EventCard* ShownCard(const GameMain& main) {
    EventLayer* layer = main.GetEventLayer();
    if (layer == nullptr || layer->GetContent() == nullptr) return nullptr;
    for (const auto& child : layer->GetContent()->GetChildren()) {
        if (auto* card = dynamic_cast<EventCard*>(child.get())) return card;
    }
    return nullptr;
}

const Button* ButtonWithTag(const GameView& view, int tag) {
    for (const Button& button : view.buttons) {
        if (button.node->GetTag() == tag) return &button;
    }
    return nullptr;
}

}  // namespace

double SteadyPolicy::BestExcuseChance(const GameData& game, const GameMain* main) {
    double best = 0;
    for (const ContestExcuse& excuse : kContests) {
        if (game.GetSkillLevel(excuse.skill) > 0) best = std::max(best, ContestChance(excuse.cause));
    }
    if (main && main->IsSick()) best = std::max(best, 0.5);
    if (!game.GetRelativeList().empty()) best = std::max(best, kRelativeChance);
    if (HasItem(game, ITEM_EFFECT_DOLL)) best = 1;
    return best;
}

// Certain to win, and owed enough that the win finishes the boss the way his aim asks for
// (the aimless player: rather than settling for the least of the endings).
bool SteadyPolicy::ShouldSue(const GameData& game, int target) {
    return SueFor(game, target);
}

// The answer, 0 or 1, a careful worker gives each card with a choice.
int SteadyPolicy::CardAnswer(int eventType, const GameData& game, const GameMain* main) const {
    const double health =
        static_cast<double>(game.GetPlayerAsset(GameData::ASSET_HEALTH)) / std::max(1, game.GetHealthMax());
    const int money = game.GetPlayerAsset(GameData::ASSET_MONEY);
    const bool goodExcuse = BestExcuseChance(game, main) >= kGoodOdds;
    switch (static_cast<EventType>(eventType)) {
        case EventType::TryLeave:  // leave at six when an excuse is likely to work
            return goodExcuse ? 0 : 1;
        case EventType::Taxi:
            return money >= 10 &&
                           (money >= 30 || game.GetPlayerAsset(GameData::ASSET_HEALTH) < kWalkingHealth)
                       ? 0
                       : 1;
        case EventType::CompanyDinner:  // a lost excuse ends at the dinner too: always try one
            return 1;
        case EventType::TutorialOffer:
            return 1;
        case EventType::Yogurt:  // full health for one sin: when hungry or near the end
            return game.GetPlayerAsset(GameData::ASSET_HUNGRY) * 2 >= game.GetHungryMax() || health < 0.3 ? 0
                                                                                                          : 1;
        case EventType::Loan:
            return 1;
        case EventType::Merchant:  // a look once a day; the card comes back when the shop closes
            return !shopped_ && money >= 50 ? 0 : 1;
        case EventType::Ill:  // a lost excuse only sends him to work, as not asking would
        case EventType::Ill2:
            return health < 0.5 || goodExcuse ? 0 : 1;
        case EventType::Sleep:
            return health < 0.4 ? 0 : 1;
        case EventType::Police:
            return 1;  // no running
        case EventType::Miracle:
            return 1;  // no stolen money
        case EventType::WeekendWork:
            // A lost call only sends him in, as going in would; won, the day off keeps its
            // side job and its shop.
            return 0;
        case EventType::ExtraGod:  // points for five times as much money: the letter's savings
            if (target_ == kLetterEnding && game.GetItemCount("ITEM_LETTER") < 1) return 0;
            return money < 20 ? 0 : 1;
        case EventType::Sansam:
            return money >= 300 ? 0 : 1;
        case EventType::Herb:  // full health for 10
            return money >= 10 && health < 0.8 ? 0 : 1;
        case EventType::ShootingStar:
            return 1;  // points, for the skills
        case EventType::Wallet:
            return 1;  // handed in
        default:
            return 0;
    }
}

// A day off: a look into the shop first; then sleep when weak and the bag cannot make up
// for it, a side job while money is short, otherwise rest for the points the skills cost.
// Aiming, he also sews the dolls that get him out at six, makes medicine late in the year
// and works the side job while he saves for the letter.
int SteadyPolicy::WeekendChoice(const GameData& game, bool sick, bool shopped, int target) {
    const int health = game.GetPlayerAsset(GameData::ASSET_HEALTH);
    const int healthMax = std::max(1, game.GetHealthMax());
    if (!shopped) return weekend::ACTION_SHOP;
    if (health * 2 < healthMax && health + HealthInBag(game) < healthMax) return weekend::ACTION_SLEEP;
    if (sick) return health * 10 < healthMax * 8 ? weekend::ACTION_SLEEP : weekend::ACTION_REST;
    const int money = game.GetPlayerAsset(GameData::ASSET_MONEY);
    if (target >= 0) {
        const int dolls = game.GetItemCount("ITEM_DOLL");
        const bool saturday = game.GetDayOfWeek() == 5;
        // Saving for the letter, he sews only when the bag is nearly out of dolls.
        const bool saving = target == kLetterEnding && game.GetItemCount("ITEM_LETTER") < 1;
        const bool sew = saving ? dolls < 2 : dolls < kDollStock && (saturday || dolls < kWorkDaysOfDolls);
        if (game.GetSkillLevel("S_SEWING") > 0 && sew) return weekend::ACTION_SEWING;
        if (game.GetSkillLevel("S_MEDICINE") > 0 && game.GetWeek() >= kStockpileWeek &&
            HealthInBag(game) < kStockpileFills * healthMax)
            return weekend::ACTION_MEDICINE;
        // The letter's money, or the books that buy the law before a thousand is owed.
        if ((target == kLetterEnding && game.GetItemCount("ITEM_LETTER") < 1) || target == 1)
            return weekend::ACTION_PART_TIME;
    }
    if (money < kComfortableMoney) return weekend::ACTION_PART_TIME;
    return weekend::ACTION_REST;
}

BotAction SteadyPolicy::OnEventScreen(const GameView& view, GameData& game) {
    EventLayer* layer = view.main->GetEventLayer();
    // The ending's band: the run is won and he goes back to the title (sharing is for people;
    // its button carries a tag that the ways to finish the boss also use).
    if (view.cleared) {
        if (const Button* title = ButtonWithKey(view, "BACK_TO_TITLE")) return Press(*title);
    }
    // The contest of the chosen excuse: its odds were weighed before choosing it.
    if (view.front.size() > 7 && view.front.compare(view.front.size() - 7, 7, "VsLayer") == 0) {
        if (const Button* ok = ButtonWithKey(view, "OK")) return Press(*ok);
    }
    if (RelativeLayer* relatives = layer ? layer->GetRelativeLayer() : nullptr;
        relatives && relatives->IsVisible()) {
        if (relatives->GetCursor() < 0) {
            for (const Button& button : view.buttons) {
                if (button.node->GetTag() == 0 && button.caption.empty()) return Press(button, 2);
            }
        }
        if (const Button* use = ButtonFor(view, relatives->GetUseButton())) return Press(*use);
    }
    if (ButtonWithTag(view, kNoCause)) return OnExcuses(view, game);
    if (view.eventType == ToInt(EventType::Weekend)) {
        const bool sick = view.main->IsSick();
        if (const Button* choice = ButtonWithTag(view, WeekendChoice(game, sick, shopped_)))
            return Press(*choice);
    }
    if (view.eventType == ToInt(EventType::Accuse)) {
        // The question: he sues only when he meant to. The ways to finish the boss: the one
        // that asks most of the unpaid wages and can be taken, for the best ending.
        if (const Button* yes = ButtonWithKey(view, "YES")) {
            const Button* no = ButtonWithKey(view, "NO");
            return Press(ShouldSue(game, target_) || !no ? *yes : *no);
        }
        // A way shown in grey (its skill not mastered, too little owed) only answers with a
        // warning. Aiming, his ending's way; else, or when it is grey, the best of the others.
        if (const Button* aimed = WayTo(target_) ? ButtonWithTag(view, target_) : nullptr;
            aimed && aimed->node->GetName().empty())
            return Press(*aimed);
        for (int way = kFinishWayCount - 1; way >= 0; --way) {
            const Button* button = ButtonWithTag(view, kFinishWays[way].ending);
            if (button && button->node->GetName().empty()) return Press(*button);
        }
    }
    if (EventCard* card = view.main ? ShownCard(*view.main) : nullptr) {
        const auto& balloons = card->GetMenu()->GetChildren();
        int answer = CardAnswer(view.eventType, game, view.main);
        if (answer < static_cast<int>(balloons.size())) {
            if (const Button* button = ButtonFor(view, balloons[answer].get())) return Press(*button);
        }
    }
    if (const Button* ok = ButtonWithKey(view, "OK")) return Press(*ok);
    if (const Button* close = ButtonWithKey(view, "CLOSE")) return Press(*close);
    for (const Button& button : view.buttons) {
        if (button.caption != GameState::getInstance().GetSystemString("BACK_TO_TITLE")) return Press(button);
    }
    return Wait(5);
}

// The excuse with the best chance; a certain loss only when nothing else is left.
BotAction SteadyPolicy::OnExcuses(const GameView& view, GameData& game) {
    const Button* best = nullptr;
    double bestChance = -1;
    const std::string sick = GameState::getInstance().GetSystemString("LEAVE_CAUSE9");
    for (const Button& button : view.buttons) {
        int cause = button.node->GetTag();
        double chance = -1;
        if (button.caption == sick) {
            chance = 0.5;
        } else if (cause == kRelativeCause) {
            chance = kRelativeChance;
        } else if (cause == kItemCause) {
            chance = HasItem(game, ITEM_EFFECT_DOLL) ? 1.0 : -1;
        } else if (cause == kNoCause) {
            chance = 0;
        } else {
            for (const ContestExcuse& excuse : kContests) {
                if (excuse.cause == cause) chance = ContestChance(cause);
            }
        }
        if (chance > bestChance) {
            bestChance = chance;
            best = &button;
        }
    }
    return best ? Press(*best) : Wait(5);
}

}  // namespace bot
