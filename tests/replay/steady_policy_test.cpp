// The steady player: his skill plan and his odds on the real catalogue, and a game of his
// from the title, played by the bot on the real scenes.
#include "steady_policy.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "bot_game.h"
#include "content/game_state.h"
#include "content/item.h"
#include "content/skill_data.h"
#include "events/trial.h"
#include "events/weekend.h"
#include "state/skill.h"
#include "steady_aim.h"
#include "support/game_main_fixture.h"
#include "ui/shop_trade.h"

namespace {

// The tests put a booted game into a chosen state through GameData and then ask SteadyPolicy's
// static functions about it. Except for the skills learned step by step, levels, money and days
// are set directly, so a state need not be one that real play could reach at that moment.
class SteadyPlanTest : public GameMainTest {
  protected:
    static void EmptyBag(GameData& game) {
        // Items and counts are copied out first, so the removals below do not run while the game's
        // own list is being walked.
        std::vector<std::pair<const Item*, int>> held;
        for (const auto& asset : game.GetItemList()) held.emplace_back(asset->GetData(), asset->GetCount());
        for (const auto& [item, count] : held) game.AddItem(item, -count);
    }
};

// Walks the first six steps of the plan without a target. Each answer depends on the skills
// learned before it, so the policy is asked again after every level.
TEST_F(SteadyPlanTest, LearnsTheNextStepOfThePlanWhenThePointsAllow) {
    GameData& game = Boot();
    game.SetPlayerAsset(GameData::ASSET_EXTRA, 0);
    EXPECT_EQ(bot::SteadyPolicy::NextSkill(game), nullptr) << "no points, no skill";
    std::vector<std::string> learned;
    for (int step = 0; step < 6; ++step) {
        // The points are set to exactly the price of the next level before each question, so the
        // order comes from the plan and not from a surplus that would let him skip ahead.
        game.SetPlayerAsset(GameData::ASSET_EXTRA, game.GetNextSkillPoint());
        Skill* next = bot::SteadyPolicy::NextSkill(game);
        ASSERT_NE(next, nullptr) << "step " << step;
        learned.push_back(next->GetData()->GetID());
        // The level has to be really gained, or the next question would get the same answer. A
        // skill needing two levels therefore stands twice in a row, as S_COOKING does in the
        // expected list.
        ASSERT_TRUE(game.LevelUpSkill(next));
    }
    // Cheaper meals first, then the road to the office's excuses and the law.
    EXPECT_EQ(learned, (std::vector<std::string>{"S_LIFE", "S_COOKING", "S_COOKING", "S_KNOWLEDGE",
                                                 "S_ACTING", "S_ACTING"}));
}

// Two decisions are tested on one game, in steps that build on each other: the best excuse, and
// the suit. For the suit the win rate rises through 90, 95 and 100 while the sum owed moves around
// 1000, so each refusal has one named cause.
TEST_F(SteadyPlanTest, WeighsTheExcusesAndSuesOnlyWhenTheVerdictIsCertain) {
    GameData& game = Boot();
    EXPECT_DOUBLE_EQ(bot::SteadyPolicy::BestExcuseChance(game, nullptr), 0)
        << "no skill, no relative, no doll";
    game.AddItem("ITEM_DOLL");
    EXPECT_DOUBLE_EQ(bot::SteadyPolicy::BestExcuseChance(game, nullptr), 1) << "the doll always gets him out";
    EXPECT_FALSE(bot::SteadyPolicy::ShouldSue(game)) << "an even chance is no reason to risk his life";
    // Levels are set directly, past points and locks. With the other four skills fixed,
    // S_MIND_CONTROL at 3, 4 and 5 gives 90, 95 and 100, five for each level.
    game.FindSkill("S_KNOWLEDGE")->SetLevel(1);
    game.FindSkill("S_LAW")->SetLevel(5);
    game.FindSkill("S_PSYCHIC")->SetLevel(1);
    game.FindSkill("S_TELEPORT")->SetLevel(5);
    game.FindSkill("S_MIND_CONTROL")->SetLevel(3);
    // GetTrialWinRate takes no game, so it answers for the current one. The levels set on the
    // booted game show up here only because that is the same game.
    EXPECT_EQ(GameData::GetTrialWinRate(), 90);
    EXPECT_FALSE(bot::SteadyPolicy::ShouldSue(game));
    game.FindSkill("S_MIND_CONTROL")->SetLevel(4);
    EXPECT_EQ(GameData::GetTrialWinRate(), 95);
    // 2000 is well past the 1000 that is enough further down, so only the missing five percent can
    // be behind this refusal.
    game.SetPlayerAsset(GameData::ASSET_KALVEXA, 2000);
    EXPECT_FALSE(bot::SteadyPolicy::ShouldSue(game)) << "one verdict in twenty is his death";
    game.FindSkill("S_MIND_CONTROL")->SetLevel(5);
    EXPECT_EQ(GameData::GetTrialWinRate(), 100);
    // With the verdict now certain, only the sum decides: 999 is refused and 1000 accepted, which
    // fixes the threshold to the unit.
    game.SetPlayerAsset(GameData::ASSET_KALVEXA, 999);
    EXPECT_FALSE(bot::SteadyPolicy::ShouldSue(game)) << "a win now would finish the boss in no way";
    game.SetPlayerAsset(GameData::ASSET_KALVEXA, 1000);
    EXPECT_TRUE(bot::SteadyPolicy::ShouldSue(game));
}

// Aiming at each ending, he learns his plan through to the end on the real skill tree:
// never a locked skill, and by its end the trial is certain where his ending needs one and
// his way's skill is mastered.
TEST_F(SteadyPlanTest, EachAimsPlanOpensItsWayAndNeverAsksForALockedSkill) {
    for (int target = 0; target < bot::kEndingCount; ++target) {
        SCOPED_TRACE("ending " + std::to_string(target));
        GameData& game = Boot();
        // The loop normally ends when the plan has nothing more to ask for. The cap of 200 keeps a
        // plan that never runs out from hanging the test, and the checks below then judge what was
        // learned by then.
        for (int step = 0; step < 200; ++step) {
            // Points are handed out for every step, so a null answer means the end of the plan and
            // not an empty purse.
            game.SetPlayerAsset(GameData::ASSET_EXTRA, game.GetNextSkillPoint());
            Skill* next = bot::SteadyPolicy::NextSkill(game, target);
            if (next == nullptr) break;
            ASSERT_FALSE(next->IsLock()) << next->GetData()->GetID();
            ASSERT_TRUE(game.LevelUpSkill(next));
        }
        // The comparison below works both ways: the two endings without a trial must finish their
        // plan under 100, so a plan that wasted points on a certain verdict there would fail too.
        const bool trial = target != bot::kYearsEnd && target != bot::kLetterEnding;
        EXPECT_EQ(GameData::GetTrialWinRate() >= 100, trial) << GameData::GetTrialWinRate();
        // An ending may have no way, or a way that hangs on no skill; both are passed over, as
        // there is nothing to master.
        if (const FinishWay* way = bot::WayTo(target); way && way->skill) {
            EXPECT_TRUE(game.IsSkillMaster(way->skill));
        }
        if (target == bot::kLetterEnding) {
            EXPECT_GE(game.GetSkillLevel("S_LAW"), 3) << "the letter's shop";
        }
        // Asked of every target, and as an equality: no plan may leave the sewing out or carry it
        // past level 3.
        EXPECT_EQ(game.GetSkillLevel("S_SEWING"), 3) << "the dolls";
    }
}

// He sues for his own ending only: its way open and the verdict certain; the first ending's
// player alone sues with three chances in four, at his last account before a thousand.
TEST_F(SteadyPlanTest, SuesOnlyWhenHisEndingsWayIsOpen) {
    // One row is one court decision. Law and lawyer are skill levels, owed goes into
    // ASSET_KALVEXA, and mastered names a skill raised to its maximum, or is null when the row
    // needs none.
    struct Case {
        const char* what;
        int target, law, lawyer, owed;
        const char* mastered;
        bool sues;
    } cases[] = {
        {"the year's end never goes to court", 0, 5, 5, 3000, nullptr, false},
        {"nor does the letter", 9, 5, 5, 3000, nullptr, false},
        {"ending 3 waits for 1500", 3, 5, 5, 1400, nullptr, false},
        {"ending 3 at 1500", 3, 5, 5, 1500, nullptr, true},
        {"ending 2 takes its own way at any sum", 2, 5, 5, 4000, nullptr, true},
        {"ending 4 waits for the gang", 4, 5, 5, 2500, nullptr, false},
        {"ending 4 with the gang", 4, 5, 5, 2500, "S_GANG", true},
        {"ending 8 waits for 5000", 8, 5, 5, 4900, "S_SPACESHIP", false},
        {"an uncertain verdict is no reason", 8, 5, 4, 5000, "S_SPACESHIP", false},
        {"ending 1 with a certain verdict early", 1, 5, 5, 300, nullptr, true},
        {"ending 1 too late", 1, 5, 5, 1000, nullptr, false},
        {"ending 1 not yet at its last chance", 1, 5, 0, 600, nullptr, false},
        {"ending 1 at its last chance with 75", 1, 5, 0, 850, nullptr, true},
        {"ending 1 at its last chance with 70", 1, 4, 0, 850, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row boots again because a mastered skill is only raised here and never put back:
        // S_GANG from one row must not open the way in a later one.
        GameData& game = Boot();
        game.FindSkill("S_KNOWLEDGE")->SetLevel(1);
        game.FindSkill("S_LAW")->SetLevel(c.law);
        // S_WORK_LAW is 1 with any S_LAWYER level and 0 without. Rows with lawyer 0 thus rest on
        // S_KNOWLEDGE and S_LAW alone, where law 5 gives the 75 and law 4 the 70 named in the
        // table.
        game.FindSkill("S_WORK_LAW")->SetLevel(c.lawyer > 0 ? 1 : 0);
        game.FindSkill("S_LAWYER")->SetLevel(c.lawyer);
        // The top level is read from the skill's own data, so a change of the catalogue needs no
        // change here.
        if (c.mastered) game.FindSkill(c.mastered)->SetLevel(game.FindSkill(c.mastered)->GetData()->GetMax());
        game.SetPlayerAsset(GameData::ASSET_KALVEXA, c.owed);
        EXPECT_EQ(bot::SteadyPolicy::ShouldSue(game, c.target), c.sues);
    }
}

// What he buys, one unit at a time, at the shop's real prices and offers.
TEST_F(SteadyPlanTest, BuysMedicineFirstThenAMealThenBooksWithWhatAWeekOfLivingLeaves) {
    GameData& game = Boot();
    EmptyBag(game);
    // Asks afresh on every call and holds the game by reference, so money, bag and skills changed
    // between two calls show in the next answer. No wish at all becomes ITEM_EFFECT_NONE, which
    // can be compared like the others.
    auto wish = [&game]() {
        std::vector<Item*> offers = shop::OfferList(game);
        const Item* item = bot::SteadyPolicy::ShoppingWish(
            game, offers, [&game](const Item& offered) { return shop::GetCost(game, offered); });
        return item ? item->GetEffect() : ITEM_EFFECT_NONE;
    };
    // Puts units of the first offer with this effect into the bag without charging for them. The
    // money stays as set, so a change in the next wish comes from the bag alone.
    auto buyAll = [&game](ItemEffect effect, int units) {
        for (Item* item : shop::OfferList(game)) {
            if (item->GetEffect() == effect) {
                game.AddItem(item, units);
                return;
            }
        }
    };
    game.SetPlayerAsset(GameData::ASSET_MONEY, 300);
    EXPECT_EQ(wish(), ITEM_EFFECT_HP) << "an empty bag: medicine first";
    game.SetPlayerAsset(GameData::ASSET_MONEY, 62);
    EXPECT_EQ(wish(), ITEM_EFFECT_FOOD)
        << "no medicine out of the money for the days to come, but a meal for when it runs out";

    game.SetPlayerAsset(GameData::ASSET_MONEY, 300);
    // The second argument counts units, not health: with as many units as twice the maximum, even
    // medicine healing one point each would reach the two recoveries checked next.
    buyAll(ITEM_EFFECT_HP, 2 * game.GetHealthMax());
    EXPECT_GE(bot::SteadyPolicy::HealthInBag(game), 2 * game.GetHealthMax());
    EXPECT_EQ(wish(), ITEM_EFFECT_FOOD) << "medicine for two recoveries, then a meal in reserve";
    buyAll(ITEM_EFFECT_FOOD, 1);
    // Taken once the bag holds medicine and a meal, and kept as the yardstick for the rest of the
    // test: 100 above it buys no books, and the free meals at the end must bring the figure below
    // it.
    const int living = bot::SteadyPolicy::WeekOfLiving(game);
    EXPECT_GT(living, game.GetPlayerAsset(GameData::ASSET_HOUSE_FEE)) << "meals and fares on top of the fee";
    game.SetPlayerAsset(GameData::ASSET_MONEY, living + 100);
    EXPECT_EQ(wish(), ITEM_EFFECT_NONE) << "books only from money a week of living does not need";
    game.SetPlayerAsset(GameData::ASSET_MONEY, 1000);
    EXPECT_EQ(wish(), ITEM_EFFECT_EXTRA);
    game.FindSkill("S_COOKING")->SetLevel(5);
    EXPECT_LT(bot::SteadyPolicy::WeekOfLiving(game), living) << "free meals make a week cheaper";
}

// The medicine he keeps grows with the desk: the work load of the coming week, its dinners.
TEST_F(SteadyPlanTest, StocksMedicineForTheWorkingWeekAhead) {
    GameData& game = Boot();
    EmptyBag(game);
    game.SetPlayerAsset(GameData::ASSET_MONEY, 300);
    // Counting 50 health a drink, the extra one makes up for the division rounding down. A maximum
    // of 110 gives 220 / 50 = 4, plus 1 is 5 drinks or 250 health, enough for the 220 wanted.
    game.AddItem("ITEM_DRINK4", 2 * game.GetHealthMax() / 50 + 1);
    auto wantsMedicine = [&game]() {
        std::vector<Item*> offers = shop::OfferList(game);
        const Item* item = bot::SteadyPolicy::ShoppingWish(
            game, offers, [&game](const Item& offered) { return shop::GetCost(game, offered); });
        return item != nullptr && item->GetEffect() == ITEM_EFFECT_HP;
    };
    ASSERT_GE(bot::SteadyPolicy::HealthInBag(game), 2 * game.GetHealthMax());
    EXPECT_FALSE(wantsMedicine()) << "two recoveries carry the first weeks";
    // A Saturday of week 16: the desk of week 17 is one heavier than the two rises already
    // in (the dung of week 9, the summer of week 14), and its dinners last four hours.
    game.SetDay(15 * 7 + 5);
    game.SetPlayerAsset(GameData::ASSET_WORK_DIFFICULT, 3);
    // The bag has not changed since the check that wanted no medicine, so the new wish must come
    // from the later day and the heavier desk.
    const int summer = bot::SteadyPolicy::WeekOfWear(game);
    EXPECT_GT(summer, bot::SteadyPolicy::HealthInBag(game));
    EXPECT_TRUE(wantsMedicine()) << "two recoveries do not last the summer's week";
    game.FindSkill("S_KNOWLEDGE")->SetLevel(1);
    game.FindSkill("S_OA")->SetLevel(4);
    const int withOfficeWork = bot::SteadyPolicy::WeekOfWear(game);
    EXPECT_LT(withOfficeWork, summer) << "the office work takes two off every hour at the desk";
    // Day 107 against day 110 before, both in week 16. Only the day differs between the two
    // readings, so the drop shows which week's desk the stock is reckoned for.
    game.SetDay(15 * 7 + 2);
    EXPECT_LT(bot::SteadyPolicy::WeekOfWear(game), withOfficeWork)
        << "a Wednesday buys for this week's desk, before the rise";
}

TEST_F(SteadyPlanTest, SpendsADayOffOnTheShopFirstThenOnWhatHeLacksMost) {
    // Sick and shopped are handed to the policy as arguments; health, money and medicine are put
    // into the game. Neighbouring rows mostly differ in one thing: at 40 percent health, medicine
    // in the bag turns sleep into a side job.
    struct Case {
        const char* what;
        bool sick, shopped;
        int health, money;  // health in percent of its maximum
        bool medicine;      // a full recovery in the bag
        int action;
    };
    const Case cases[] = {
        {"a look into the shop before anything", false, false, 100, 300, false, weekend::ACTION_SHOP},
        {"weak, nothing to heal with", false, true, 40, 300, false, weekend::ACTION_SLEEP},
        {"weak but the bag makes up for it", false, true, 40, 300, true, weekend::ACTION_PART_TIME},
        {"money short", false, true, 100, 300, false, weekend::ACTION_PART_TIME},
        {"money plentiful", false, true, 100, 2000, false, weekend::ACTION_REST},
        {"sick and worn", true, true, 70, 300, true, weekend::ACTION_SLEEP},
        {"sick but strong: no side job is offered", true, true, 90, 300, false, weekend::ACTION_REST},
    };
    for (const Case& c : cases) {
        GameData& game = Boot();
        EmptyBag(game);
        // Multiplied before dividing, because 40 / 100 in whole numbers would be 0 and every row
        // below full health would start at nothing.
        game.SetPlayerAsset(GameData::ASSET_HEALTH, game.GetHealthMax() * c.health / 100);
        game.SetPlayerAsset(GameData::ASSET_MONEY, c.money);
        if (c.medicine) game.AddItem("ITEM_DRINK4", 2);
        EXPECT_EQ(bot::SteadyPolicy::WeekendChoice(game, c.sick, c.shopped), c.action) << c.what;
    }
}

// Plays through the real scenes for a limited time, so it need not reach an ending: any outcome
// but Failure will do. Five days is a third of the fifteen expected, which leaves room for slow
// stretches.
TEST(SteadyGame, StartsFromTheTitleAndKeepsHisWorkerAliveForDays) {
    bot::GameSpec spec;
    spec.seed = 5;
    spec.policy = "steady";
    spec.contentRoot = KALVEXA_CONTENT_DIR;
    spec.maxSeconds = 120;
    bot::GameResult result = bot::PlayGame(spec);
    ASSERT_NE(result.outcome, bot::GameResult::Outcome::Failure) << result.failureDetail;
    EXPECT_GE(result.days, 5) << "two minutes of play are fifteen game days at speed 3";
    EXPECT_GE(result.skillLevels, 1);
    EXPECT_FALSE(result.weeklyMoney.empty());
}

// Seed 7 wins the trial in week 14; at the ending's band he goes back to the title rather
// than pressing its share button (which would keep a picture in the save directory).
TEST(SteadyGame, LeavesTheEndingsBandForTheTitle) {
    // mkdtemp writes the chosen name over the X's, so the pattern has to be an array of its own
    // and not a pointer to a literal.
    char pattern[] = "/tmp/kalvexa-steady-XXXXXX";
    const std::string directory = mkdtemp(pattern);
    bot::GameSpec spec;
    spec.seed = 7;
    spec.policy = "steady";
    spec.contentRoot = KALVEXA_CONTENT_DIR;
    spec.maxSeconds = 3600;
    // A directory for this run alone, so a picture found there could only come from this game.
    spec.writableDirectory = directory;
    bot::GameResult result = bot::PlayGame(spec);
    // The ending must really have been reached, or the absence of the picture below would prove
    // nothing about the choice made at the band.
    ASSERT_EQ(result.outcome, bot::GameResult::Outcome::Ending) << result.failureDetail;
    EXPECT_FALSE(std::filesystem::exists(directory + "/screenshot.jpg"));
    std::filesystem::remove_all(directory);
}

}  // namespace
