// The clock and the loop: hours from frames at each speed, when time stands still, days
// and weeks, the boss's hours and the speed button.
#include <functional>

#include "game/menu_bar_layer.h"
#include "support/game_main_fixture.h"
#include "ui/ability_layer.h"
#include "ui/item_layer.h"
#include "ui/result_layer.h"
#include "ui/skill_layer.h"
#include "ui/system_layer.h"

namespace {

class GameMainClockTest : public GameMainTest {};

TEST_F(GameMainClockTest, AnHourPassesOnTheSixtyFirstFrameAndTheSurplusCarriesOver) {
    Start();
    // Entering drew one frame already.
    ASSERT_EQ(Main().GetClock()->GetTime(), 0);
    Driver().Step(59);
    EXPECT_EQ(Main().GetClock()->GetHour(), 0);
    Driver().Step(1);
    EXPECT_EQ(Main().GetClock()->GetHour(), 1);
    // 1/60 s of surplus stays: the next hour again takes sixty frames.
    Driver().Step(59);
    EXPECT_EQ(Main().GetClock()->GetHour(), 1);
    Driver().Step(1);
    EXPECT_EQ(Main().GetClock()->GetHour(), 2);
}

TEST_F(GameMainClockTest, SpeedThreeGivesAnHourEveryTwentyFramesAndSpeedsUpTheStage) {
    Start();
    Main().ChangeSpeed();
    Main().ChangeSpeed();
    EXPECT_EQ(Main().GetSpeed(), 3);
    EXPECT_EQ(Main().GetAnimationClock()->GetTimeScale(), 3);
    EXPECT_STREQ(Main().GetMenuBar()->GetSpeedPicture(), "MENU_3X");
    // The sleeper's blinking "ZZZ" (shown 1 s, hidden 0.5 s) blinks three times as fast.
    Main().SetRedraw();
    Main().RefreshState();
    engine::Node* zzz = Main().GetStageNode()->GetChildByName("ZZZ");
    ASSERT_NE(zzz, nullptr);
    // Entering drew one frame at speed 1: 1/60 is in the accumulator.
    int before = Clock();
    Driver().Step(19);
    EXPECT_EQ(Clock(), before);
    EXPECT_TRUE(zzz->IsVisible());
    Driver().Step(1);
    EXPECT_EQ(Clock(), before + 1);
    Driver().Step(2);  // 22 frames: 0.37 s, 1.1 s on the stage's clock
    EXPECT_EQ(Main().GetStageNode()->GetChildByName("ZZZ"), zzz);
    EXPECT_FALSE(zzz->IsVisible());
    Driver().Step(9);  // 1.55 s on the stage's clock
    EXPECT_TRUE(zzz->IsVisible());
    Driver().Step(20 * 5 - 11);
    EXPECT_EQ(Clock(), before + 6);

    Main().ChangeSpeed();
    EXPECT_EQ(Main().GetSpeed(), 1);
    EXPECT_EQ(Main().GetAnimationClock()->GetTimeScale(), 1);
    EXPECT_STREQ(Main().GetMenuBar()->GetSpeedPicture(), "MENU_1X");
}

TEST_F(GameMainClockTest, ALongFramePassesOneHourAndTheRestOneAFrame) {
    Start();
    Main().ChangeSpeed();
    Main().ChangeSpeed();
    int before = Clock();
    Main().Step(5.0f);  // 15 hours and the 1/60 s of the entering frame gathered
    EXPECT_EQ(Clock(), before + 1);
    for (int i = 0; i < 14; ++i) Main().Step(0);
    EXPECT_EQ(Clock(), before + 15);
    // What is left no longer exceeds 1.0.
    Main().Step(0);
    EXPECT_EQ(Clock(), before + 15);
}

TEST_F(GameMainClockTest, TimeStandsStillWhileAnEventWaitsOrShowsWhileAQuestionIsOpenAndWhilePaused) {
    Start();
    PassHours(1);
    // Two events raised in the same hour reach the screen one after another, in order.
    Main().AddEvent(ToInt(EventType::Dung), -1);
    Main().AddEvent(ToInt(EventType::Summer), -1);
    int before = Clock();
    Driver().Step(1);
    EXPECT_TRUE(Main().GetEventLayer()->IsVisible());
    EXPECT_EQ(Main().GetEventQueue().size(), 1u);
    Driver().Step(120);
    EXPECT_EQ(Clock(), before);
    CloseEvent();
    Driver().Step(1);
    EXPECT_TRUE(Main().GetEventLayer()->IsVisible());
    EXPECT_TRUE(Main().GetEventQueue().empty());
    CloseEvent();
    EXPECT_EQ(Clock(), before);

    Main().BackToTitle();
    EXPECT_TRUE(Main().IsInputBlocked());
    Driver().Step(120);
    EXPECT_EQ(Clock(), before);
    ASSERT_TRUE(Driver().TapText(GameState::getInstance().GetSystemString("NO")));
    EXPECT_FALSE(Main().IsInputBlocked());
    PassHours(1);

    // Paused, not even a long step moves the clock.
    before = Clock();
    GameState::getInstance().PauseGame();
    Driver().Step(120);
    for (int i = 0; i < 5; ++i) Main().Step(2.0f);
    EXPECT_EQ(Clock(), before);
    GameState::getInstance().ResumeGame();
    PassHours(1);
}

// The abilities, skills, items, system menu and weekly account each hold the hours while
// they are open, and the clock goes on from the same hour once they close.
TEST_F(GameMainClockTest, EachModalScreenHoldsTheClockUntilItCloses) {
    Start();
    PassHours(1);
    struct Screen {
        const char* name;
        std::function<void()> open;
        std::function<engine::Node*()> screen;
        std::function<void()> close;
    };
    GameMain& main = Main();
    const Screen screens[] = {
        {"abilities", [&] { main.ShowAbility(); }, [&] { return main.GetAbilityLayer(); },
         [&] { main.GetAbilityLayer()->Close(); }},
        {"skills", [&] { main.ShowSkill(); }, [&] { return main.GetSkillLayer(); },
         [&] { main.GetSkillLayer()->Close(); }},
        {"items", [&] { main.ShowItem(); }, [&] { return main.GetItemLayer(); },
         [&] { main.GetItemLayer()->Close(); }},
        {"system menu", [&] { main.System(); }, [&] { return main.GetSystemLayer(); },
         [&] { main.GetSystemLayer()->Close(); }},
        {"weekly account",
         [&] {
             main.GetResultLayer()->Refresh();
             main.GetResultLayer()->SetVisible(true);
         },
         [&] { return main.GetResultLayer(); }, [&] { main.GetResultLayer()->Close(); }},
    };
    for (const Screen& screen : screens) {
        SCOPED_TRACE(screen.name);
        screen.open();
        ASSERT_TRUE(Driver().Visible(screen.screen()));
        EXPECT_FALSE(main.IsClockRunning());
        int held = Clock();
        Driver().Step(150);
        EXPECT_EQ(Clock(), held);
        screen.close();
        Driver().Step(2);
        EXPECT_FALSE(Driver().Visible(screen.screen()));
        EXPECT_TRUE(main.IsClockRunning());
        PassHours(1);
        EXPECT_EQ(Clock(), held + 1);
    }
}

TEST_F(GameMainClockTest, MidnightChangesTheDayBeforeTheHourZeroRules) {
    GameData& game = Boot();
    game.SetDay(2);
    Enter();
    Main().GetClock()->SetTime(23, 0);
    Main().NextTime();
    EXPECT_EQ(Main().GetClock()->GetTime(), 0);
    EXPECT_TRUE(Main().GetClock()->GetAmSign()->IsVisible());
    EXPECT_EQ(game.GetDay(), 3);
    EXPECT_EQ(Main().GetBossStartHour(), 11);  // week 1: the boss leaves at 16:00
    EXPECT_FALSE(Main().IsDayBannerShown());
    Driver().Step(1);
    EXPECT_TRUE(Main().IsDayBannerShown());
    EXPECT_NE(Driver().Find("DayBanner"), nullptr);
    Driver().StepSeconds(1.6f);
    EXPECT_EQ(Driver().Find("DayBanner"), nullptr);
}

TEST_F(GameMainClockTest, TheWeekIsSettledBeforeTheDayAdvancesAndTheAccountHoldsTheClock) {
    GameData& game = Boot();
    game.SetDay(6);
    game.SetPlayerAsset(GameData::ASSET_MONEY, 500);
    game.FindSkill("S_SAVE_MONEY")->SetLevel(1);
    game.AddItem("ITEM_LOTTO");
    int wages = game.GetPlayerAsset(GameData::ASSET_KALVEXA);
    int pay = game.GetPay();
    Enter();
    Main().GetClock()->SetTime(23, 0);
    Main().NextTime();
    EXPECT_EQ(game.GetDay(), 7);
    EXPECT_EQ(game.GetRecentInterest(), 5);
    EXPECT_EQ(game.GetPlayerAsset(GameData::ASSET_KALVEXA), wages + pay);
    EXPECT_EQ(game.GetPlayerAsset(GameData::ASSET_MONEY), 500 - 50 + 5);
    EXPECT_TRUE(Main().GetResultLayer()->IsVisible());
    // Day 6 ending is no lottery day.
    EXPECT_TRUE(Main().GetEventQueue().empty());

    int before = Clock();
    Driver().Step(180);
    EXPECT_EQ(Clock(), before);
    EXPECT_TRUE(Main().GetResultLayer()->IsVisible());
}

TEST_F(GameMainClockTest, TheEndOfDayFiveWithALotteryTicketDrawsTheLottery) {
    GameData& game = Boot();
    game.SetDay(5);
    game.AddItem("ITEM_LOTTO");
    Enter();
    Main().NextDay();
    ASSERT_EQ(Main().GetEventQueue().size(), 1u);
    EXPECT_EQ(Main().GetEventQueue().front().type, ToInt(EventType::Lotto));
    EXPECT_EQ(Main().GetEventQueue().front().value, -1);
}

struct BossDay {
    int week, day, start, end;
};

TEST_F(GameMainClockTest, TheBossKeepsFixedHoursInTheFirstWeeksAndNoneInTheLast) {
    GameData& game = Boot();
    Enter();
    const BossDay days[] = {
        {1, 0, 11, 16}, {1, 4, 11, 16}, {2, 0, 14, 23},  {2, 1, 11, 16},  {3, 1, 14, 23},
        {3, 2, 11, 16}, {3, 3, 14, 23}, {4, 0, 14, 23},  {4, 1, 11, 16},  {4, 2, 14, 23},
        {4, 4, 14, 23}, {4, 5, 11, 16}, {52, 0, 99, 99}, {52, 3, 99, 99},
    };
    for (const BossDay& expected : days) {
        game.SetDay((expected.week - 1) * 7 + expected.day);
        Main().RandomBossTime();
        EXPECT_EQ(Main().GetBossStartHour(), expected.start)
            << "week " << expected.week << " day " << expected.day;
        EXPECT_EQ(Main().GetBossEndHour(), expected.end)
            << "week " << expected.week << " day " << expected.day;
    }
    // Later weeks: a third of the days early.
    game.SetDay(10 * 7);
    for (int draw : {0, 1, 2}) {
        SetRandomSource([draw](int) { return draw; });
        Main().RandomBossTime();
        EXPECT_EQ(Main().GetBossStartHour(), draw == 0 ? 11 : 14);
    }
}

}  // namespace
