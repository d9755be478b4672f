/*
 * Checks the state a run keeps: its bounded assets, calendar, health, starting values,
 * inheritance, sin, and lists of skills and items. The first test needs only a bare Asset; the
 * others load the catalogue and then make a run on top of it. Most work by setting a value just
 * before a limit and taking one step over it. The sin test also gives the run a recording screen,
 * whose event queue the run fills and edits.
 */
#include "state/game_data.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "support/catalogue_fixture.h"
#include "tests/support/recording_host.h"

namespace {

using GameDataTest = CatalogueTest;

// Set and Add both end inside the bounds, and the sum must not overflow on the way: 2000000000 +
// 2000000000 does not fit in 32 bits. New bounds pull in the value already held, so 50 becomes 60
// under 60 to 100, and then 10 under 0 to 10.
TEST(AssetTest, EveryChangeStaysWithinTheBounds) {
    Asset asset;
    EXPECT_EQ(asset.Get(), 0);
    EXPECT_EQ(asset.GetName(), "NONE");
    EXPECT_EQ(asset.GetMin(), -2000000000);
    EXPECT_EQ(asset.GetMax(), 2000000000);
    asset.Set(2100000000);
    EXPECT_EQ(asset.Get(), 2000000000);
    asset.Add(2000000000);  // would wrap in 32 bits
    EXPECT_EQ(asset.Get(), 2000000000);
    asset.Set(-2000000000);
    asset.Add(-2147483647 - 1);
    EXPECT_EQ(asset.Get(), -2000000000);
    asset.Set(50);
    asset.SetMinMax(60, 100);
    EXPECT_EQ(asset.Get(), 60);
    asset.SetMinMax(0, 10);
    EXPECT_EQ(asset.Get(), 10);
}

// Name and image are set separately, so an asset can have one without the other, as
// ASSET_TOLERANCE_EXP and ASSET_HOUSE_FEE do. The lower limit of 1 belongs to the shares; money
// may go below zero.
TEST_F(GameDataTest, AssetsAreNamedAndSharesNeverFallBelowOne) {
    Load();
    GameData& game = NewRun();
    EXPECT_EQ(game.GetPlayerAssetName(GameData::ASSET_MONEY), "ABILITY_MONEY");
    EXPECT_EQ(game.GetPlayerAssetImage(GameData::ASSET_MONEY), "MONEY_MARK");
    EXPECT_EQ(game.GetPlayerAssetName(GameData::ASSET_TOLERANCE), "TOLERANCE");
    EXPECT_EQ(game.GetPlayerAssetImage(GameData::ASSET_TOLERANCE), "IMMUNITY_MARK");
    EXPECT_EQ(game.GetPlayerAssetName(GameData::ASSET_TOLERANCE_EXP), "NONE");
    EXPECT_EQ(game.GetPlayerAssetImage(GameData::ASSET_TOLERANCE_EXP), "BOSS_SKILL6_EXP");
    EXPECT_EQ(game.GetPlayerAssetImage(GameData::ASSET_HOUSE_FEE), "");

    game.SetPlayerAsset(GameData::ASSET_STOCK1, 0);
    EXPECT_EQ(game.GetPlayerAsset(GameData::ASSET_STOCK1), 1);
    game.AddPlayerAsset(GameData::ASSET_STOCK3, -500);
    EXPECT_EQ(game.GetPlayerAsset(GameData::ASSET_STOCK3), 1);
    game.SetPlayerAsset(GameData::ASSET_MONEY, -5);
    EXPECT_EQ(game.GetPlayerAsset(GameData::ASSET_MONEY), -5);
}

TEST_F(GameDataTest, AssetIDsOutsideTheTableAreIgnored) {
    Load();
    GameData& game = NewRun();
    // Reads outside the table give 0 or an empty text, and writes do nothing. GetAsset gives null,
    // which its callers have to check.
    for (int id : {-1, 26, 1000}) {
        game.SetPlayerAsset(id, 5);
        game.AddPlayerAsset(id, 5);
        EXPECT_EQ(game.GetPlayerAsset(id), 0) << id;
        EXPECT_EQ(game.GetPlayerAssetName(id), "") << id;
        EXPECT_EQ(game.GetPlayerAssetImage(id), "") << id;
        EXPECT_EQ(game.GetAsset(id), nullptr) << id;
    }
}

TEST_F(GameDataTest, CalendarWeeksAndWeekends) {
    Load();
    GameData& game = NewRun();
    // Days count from 0 and weeks from 1: the week is day / 7 + 1 and the day of the week is day %
    // 7, with 5 and 6 as the weekend. Day 363 gives 51 + 1 = 52 and 6, the last day of week 52.
    const struct {
        int day, week, dayOfWeek;
        bool weekend;
    } cases[] = {{0, 1, 0, false}, {4, 1, 4, false}, {5, 1, 5, true},    {6, 1, 6, true},
                 {7, 2, 0, false}, {12, 2, 5, true}, {363, 52, 6, true}, {364, 53, 0, false}};
    for (const auto& c : cases) {
        game.SetDay(c.day);
        EXPECT_EQ(game.GetWeek(), c.week) << c.day;
        EXPECT_EQ(game.GetDayOfWeek(), c.dayOfWeek) << c.day;
        EXPECT_EQ(game.IsWeekend(), c.weekend) << c.day;
    }
    game.SetDay(6);
    game.NextDay();
    EXPECT_EQ(game.GetDay(), 7);
}

TEST_F(GameDataTest, HealthStaysBetweenZeroAndItsMaximum) {
    Load();
    GameData& game = NewRun();
    EXPECT_EQ(game.GetHealthMax(), 50);
    EXPECT_EQ(game.GetPlayerAsset(GameData::ASSET_HEALTH), 50);
    EXPECT_TRUE(game.IsFullHealth());

    game.AddHealth(-1000);
    EXPECT_EQ(game.GetPlayerAsset(GameData::ASSET_HEALTH), 0);
    EXPECT_TRUE(game.IsDie());
    game.AddHealth(1000);
    EXPECT_EQ(game.GetPlayerAsset(GameData::ASSET_HEALTH), 50);

    // Two levels add 10 and the extra health 7, so the maximum goes from 50 to 67. The health
    // itself stays at 50, so the worker is no longer at full health until RecoverHealth.
    game.FindSkill("S_HEALTH")->SetLevel(2);
    game.SetPlayerAsset(GameData::ASSET_EXTRA_HEALTH, 7);
    EXPECT_EQ(game.GetHealthMax(), 67);
    EXPECT_FALSE(game.IsFullHealth());
    game.RecoverHealth();
    EXPECT_EQ(game.GetPlayerAsset(GameData::ASSET_HEALTH), 67);
    game.AddHealth(-2147483647 - 1);  // no wrap at the bottom
    EXPECT_TRUE(game.IsDie());

    EXPECT_EQ(game.GetHungryMax(), 21);
    // Each level adds 7 to the base: 21 + 3 * 7 = 42.
    game.FindSkill("S_DRIP")->SetLevel(3);
    EXPECT_EQ(game.GetHungryMax(), 42);
}

// The flags are tested in both states: all unset in a new run, then each after its own call. A
// tutorial number outside the range is ignored when set and reads as not done.
TEST_F(GameDataTest, NewRunStartsFromTheSameValues) {
    Load();
    GameData& game = NewRun();
    const struct {
        int id, value;
    } starts[] = {
        {GameData::ASSET_MONEY, 300},        {GameData::ASSET_HEALTH, 50},  {GameData::ASSET_HOUSE_FEE, 50},
        {GameData::ASSET_WORK_DIFFICULT, 1}, {GameData::ASSET_STOCK1, 100}, {GameData::ASSET_STOCK5, 100},
        {GameData::ASSET_KALVEXA, 0},        {GameData::ASSET_SIN, 0},      {GameData::ASSET_EXTRA, 0}};
    for (const auto& s : starts) EXPECT_EQ(game.GetPlayerAsset(s.id), s.value) << s.id;
    EXPECT_EQ(game.GetDay(), 0);
    EXPECT_FALSE(game.IsGameOver());
    EXPECT_FALSE(game.IsCleared());
    EXPECT_FALSE(game.IsSecondTry());
    EXPECT_STREQ(game.GetPlayerName(), "");
    for (int n = 0; n < GameData::kTutorialCount; ++n) EXPECT_FALSE(game.IsTutorialDone(n)) << n;

    game.TutorialDone(3);
    game.TutorialDone(30);  // outside the flags: ignored
    EXPECT_TRUE(game.IsTutorialDone(3));
    EXPECT_FALSE(game.IsTutorialDone(30));
    game.GameOver();
    game.Clear();
    EXPECT_TRUE(game.IsGameOver());
    EXPECT_TRUE(game.IsCleared());
}

TEST_F(GameDataTest, SucceedingRunInheritsPointsAndSkipsTheTutorial) {
    Load();
    // Only points above zero skip the tutorial. A negative number is kept as given but counts like
    // none.
    const struct {
        int points;
        bool tutorialSkipped;
    } cases[] = {{0, false}, {1, true}, {55, true}, {-3, false}};
    for (const auto& c : cases) {
        // Each row makes a new run, so the reference must be fetched again after this call.
        GameState::getInstance().CreateGame();
        GameData& game = *GameState::getGame();
        // Set so that the check for level 0 below shows that NewGame clears the skills.
        game.FindSkill("S_LUCK")->SetLevel(3);
        game.NewGame("Mr. Park", c.points);
        EXPECT_TRUE(game.IsSecondTry());
        EXPECT_STREQ(game.GetExName(), "Mr. Park");
        EXPECT_EQ(game.GetSucceedPoint(), c.points);
        EXPECT_EQ(game.GetSkillLevel("S_LUCK"), 0);
        for (int n = 0; n < GameData::kTutorialCount; ++n)
            EXPECT_EQ(game.IsTutorialDone(n), c.tutorialSkipped);
        // A plain restart of the same run still counts the points it holds.
        game.NewGame();
        // The plain NewGame drops the mark of a second try but keeps the points, and with them the
        // skipped tutorial. Only SucceedEnd sets the points back to 0.
        EXPECT_FALSE(game.IsSecondTry());
        EXPECT_EQ(game.GetSucceedPoint(), c.points);
        EXPECT_EQ(game.IsTutorialDone(0), c.tutorialSkipped);
        game.SucceedEnd();
        EXPECT_EQ(game.GetSucceedPoint(), 0);
    }
}

// IncreaseSin adds 1. Reaching 10 queues event 35 with 10000, and 20 and 30 queue event 36 with a
// thousand for each point of sin. Numbers in between queue nothing.
TEST_F(GameDataTest, SinTenMakesTheWorkerWantedAndEveryTenMoreRaisesTheBounty) {
    Load();
    GameData& game = NewRun();
    kalvexa_test::RecordingHost screen;
    game.SetGameMain(&screen);
    EXPECT_EQ(game.GetGameMain(), &screen);
    using Queue = std::vector<std::pair<int, int>>;
    // Reduces the queue to pairs of type and value, so that it can be compared as a whole, order
    // included.
    auto queued = [&screen] {
        Queue q;
        for (const EventData& e : screen.queue) q.emplace_back(e.type, e.value);
        return q;
    };

    game.SetPlayerAsset(GameData::ASSET_SIN, 9);
    game.IncreaseSin();
    EXPECT_EQ(queued(), (Queue{{35, 10000}}));

    game.IncreaseSin();  // 11: nothing more
    EXPECT_EQ(game.GetPlayerAsset(GameData::ASSET_SIN), 11);
    EXPECT_EQ(queued(), (Queue{{35, 10000}}));

    // Puts old bounties on both sides of another event. At sin 20 both must go and one new one
    // must join the end, while event 12 stays, so the queue never holds two bounties.
    screen.queue = {EventData(36, 20000), EventData(12, -1), EventData(36, 1)};
    game.SetPlayerAsset(GameData::ASSET_SIN, 19);
    game.IncreaseSin();
    EXPECT_EQ(queued(), (Queue{{12, -1}, {36, 20000}}));

    game.SetPlayerAsset(GameData::ASSET_SIN, 29);
    game.IncreaseSin();
    EXPECT_EQ(queued(), (Queue{{12, -1}, {36, 30000}}));
}

// Sin reaches 10 here, where an event would be queued, but no screen was set to take it.
TEST_F(GameDataTest, SinWithoutAMainScreenStillCounts) {
    Load();
    GameData& game = NewRun();
    game.SetPlayerAsset(GameData::ASSET_SIN, 9);
    game.IncreaseSin();
    EXPECT_EQ(game.GetPlayerAsset(GameData::ASSET_SIN), 10);
}

TEST_F(GameDataTest, RunHoldsEveryCatalogueSkillAndItem) {
    GameState& catalogue = Load();
    GameData& game = NewRun();
    ASSERT_EQ(game.GetSkillList().size(), catalogue.GetSkillDataMap().size());
    int number = 0;
    // Skills are in the order of the catalogue's map, and a skill's number is its place in the
    // list. The sizes are compared first, so the iterator cannot be read past the end.
    auto record = catalogue.GetSkillDataMap().begin();
    for (const auto& skill : game.GetSkillList()) {
        EXPECT_EQ(skill->GetData(), record->second.get());
        EXPECT_EQ(skill->GetIDNumber(), number++);
        EXPECT_EQ(skill->GetLevel(), 0);
        ++record;
    }
    ASSERT_EQ(game.GetItemList().size(), catalogue.GetItemList().size());
    for (size_t i = 0; i < game.GetItemList().size(); ++i) {
        // The pointers themselves are compared: the run refers to the catalogue's records and does
        // not copy them, so the catalogue has to outlive the run.
        EXPECT_EQ(game.GetItemList()[i]->GetData(), catalogue.GetItemList()[i].get());
        EXPECT_EQ(game.GetItemList()[i]->GetCount(), 0);
        EXPECT_EQ(game.GetItemList()[i]->GetBuyValue(), 0.0f);
    }
}

}  // namespace
