// Scenes of play through the real screens, tapped as a player taps them: the evening the
// boss stays, the night at the desk, and the end of a week with its account.
#include <unistd.h>

#include "support/game_main_fixture.h"
#include "ui/result_layer.h"

namespace {

class GameMainScenarioTest : public GameMainTest {
  protected:
    const char* Text(const char* key) { return GameState::getInstance().GetSystemString(key); }
    // Frames at the current speed until `hour` o'clock; false (a failure) when an event
    // comes on the way.
    bool PlayUntil(int hour) {
        for (int hours = 0; Main().GetClock()->GetHour() != hour; ++hours) {
            if (Main().GetEventLayer()->IsVisible() || !Main().GetEventQueue().empty() || hours > 24) {
                ADD_FAILURE() << "stopped at " << Main().GetClock()->GetHour() << ":00 on the way to "
                              << hour;
                return false;
            }
            PassHours(1);
        }
        return true;
    }
    // A week-2 Monday with no mini event planned: the boss stays until 23:00.
    void StartLateMonday() {
        GameData& game = Fresh();
        Enter();
        Main().RandomEventSetting();  // week 1: nothing planned
        game.SetDay(7);
        Main().ResetDay();
        ASSERT_EQ(Main().GetBossEndHour(), 23);
        Main().ChangeSpeed();
        Main().ChangeSpeed();
    }
};

TEST_F(GameMainScenarioTest, TheBossStaysAndTheWorkerStaysAtTheDeskIntoTheNight) {
    StartLateMonday();
    ASSERT_TRUE(PlayUntil(17));
    // 18:00: the card asks whether to try leaving; the clock waits for the answer.
    PassHours(1);
    ASSERT_TRUE(WaitForEvent());
    EXPECT_NE(Driver().Find(Text("LEAVE_QUESTION")), nullptr);
    EXPECT_EQ(Main().GetNoticeLabel()->GetString(), Text("WORK_END_TIME"));
    int waiting = Clock();
    Driver().Step(120);
    EXPECT_EQ(Clock(), waiting);
    ASSERT_TRUE(Driver().TapText(Text("LEAVE_ANSWER2")));
    Driver().Step(2);
    EXPECT_FALSE(Main().GetEventLayer()->IsVisible());
    EXPECT_FALSE(Main().IsPrepareToLeave());

    ASSERT_TRUE(PlayUntil(19));
    EXPECT_EQ(Main().GetState(), STATE_MEAL);  // dinner at the desk
    EXPECT_EQ(Main().GetCurrentSpot(), SPOT_OFFICE);
    ASSERT_TRUE(PlayUntil(23));
    EXPECT_EQ(Main().GetState(), STATE_DESK);
    EXPECT_TRUE(Main().GetBossPicture()->IsVisible());
    // Midnight: a new day, the boss gone home, and the taxi offered.
    PassHours(1);
    EXPECT_EQ(Game().GetDay(), 8);
    ASSERT_TRUE(WaitForEvent());
    EXPECT_NE(Driver().Find(Text("TAKE_TAXI_QUESTION")), nullptr);
    EXPECT_FALSE(Main().GetBossPicture()->IsVisible());
    int money = Game().GetPlayerAsset(GameData::ASSET_MONEY);
    ASSERT_TRUE(Driver().TapText(Text("TAKE_TAXI_ANSWER1")));
    Driver().Step(2);
    EXPECT_FALSE(Main().GetEventLayer()->IsVisible());
    EXPECT_EQ(Main().GetState(), STATE_TAXI);
    EXPECT_EQ(Main().GetCurrentSpot(), SPOT_TO_HOME);
    EXPECT_EQ(Game().GetPlayerAsset(GameData::ASSET_MONEY), money - 10);
    ASSERT_TRUE(PlayUntil(1));
    EXPECT_EQ(Main().GetState(), STATE_SLEEP);
    EXPECT_EQ(Main().GetCurrentSpot(), SPOT_HOME);
}

TEST_F(GameMainScenarioTest, SundaysWeekendEndsTheWeekWithItsAccountInFront) {
    GameData& game = Fresh();
    game.SetDay(6);
    Enter();
    Main().ChangeSpeed();
    Main().ChangeSpeed();
    ASSERT_TRUE(PlayUntil(7));
    int money = game.GetPlayerAsset(GameData::ASSET_MONEY);
    // 08:00 on a day off: the weekend screen, whose end ends the day and so the week.
    PassHours(1);
    ASSERT_TRUE(WaitForEvent());
    CloseEvent();
    EXPECT_EQ(game.GetWeek(), 2);
    ASSERT_TRUE(Main().GetResultLayer()->IsVisible());
    EXPECT_EQ(game.GetPlayerAsset(GameData::ASSET_MONEY), money + game.GetHouseFee());
    EXPECT_NE(Driver().Find(Text("RESULT_CONTINUE")), nullptr);
    int held = Clock();
    Driver().Step(120);
    EXPECT_EQ(Clock(), held);

    ::unlink((Driver().WritableDirectory() + "game0.sav").c_str());
    ASSERT_TRUE(Driver().TapText(Text("RESULT_CONTINUE")));
    Driver().Step(2);
    EXPECT_FALSE(Main().GetResultLayer()->IsVisible());
    EXPECT_NE(Driver().Find("SaveBanner"), nullptr);
    Json::Value saved;
    ASSERT_TRUE(GameDataBase::LoadZip(Driver().WritableDirectory() + "game0.sav", saved));
    EXPECT_EQ(saved["DAY"].asInt(), 7);
    for (int day = 0; day < 5; ++day) EXPECT_NE(Main().GetPlannedMiniEvent(day), nullptr);
    PassHours(1);
}

TEST_F(GameMainScenarioTest, OverworkAndAnEmptyStomachKillWithTheirCauses) {
    struct Death {
        const char* what;
        int lastHour;  // the hour before the fatal one
        int health, money;
        bool starving;
        const char* cause;
    };
    const Death deaths[] = {
        {"worked to death", 10, 1, 300, false, "DEAD_WORK"},
        {"starved at lunch", 11, 40, 0, true, "DEAD_HUNGRY"},
    };
    for (const Death& death : deaths) {
        SCOPED_TRACE(death.what);
        GameData& game = Fresh();
        Enter();
        Main().ChangeSpeed();
        Main().ChangeSpeed();
        ASSERT_TRUE(PlayUntil(death.lastHour));
        game.SetPlayerAsset(GameData::ASSET_HEALTH, death.health);
        game.SetPlayerAsset(GameData::ASSET_MONEY, death.money);
        if (death.starving) game.SetPlayerAsset(GameData::ASSET_HUNGRY, game.GetHungryMax() - 1);
        PassHours(1);
        ASSERT_TRUE(WaitForEvent());
        // The card names the cause, and nothing more happens to the run meanwhile.
        std::string cause = Text(death.cause);
        bool named = false;
        engine::Director::Get().GetRunningScene()->ForEachInDrawOrder([&](engine::Node& node) {
            auto* label = dynamic_cast<engine::Label*>(&node);
            if (label != nullptr && label->GetString().find(cause) != std::string::npos) named = true;
        });
        EXPECT_TRUE(named) << cause;
        EXPECT_TRUE(Main().GetEventQueue().empty());
        int at = Clock();
        Driver().Step(120);
        EXPECT_EQ(Clock(), at);
        EXPECT_TRUE(Main().GetEventLayer()->IsVisible());
    }
}

}  // namespace
