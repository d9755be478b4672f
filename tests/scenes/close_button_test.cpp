// The window's close button on the main screen: one press and one answer quit the game from
// anywhere in a day, over a card as over the bare screen, and the run is kept as its day
// began (a save holds no hour) unless it has already ended.
#include <SDL.h>

#include "events/event_layer.h"
#include "game/game_main.h"
#include "state/game_data.h"
#include "support/scene_fixture.h"

namespace {

class CloseButtonTest : public SceneTest {
  protected:
    GameMain* ContinueWeekThree() {
        Boot();
        PutSave("seeds/week-three.sav");
        Launch();
        EXPECT_TRUE(Driver().TapText(Text("GAME_LOAD")));
        Driver().Step(2);
        return Active<GameMain>();
    }
    void PressClose() {
        SDL_Event close{};
        close.type = SDL_WINDOWEVENT;
        close.window.event = SDL_WINDOWEVENT_CLOSE;
        Driver().App().ProcessEvent(close);
        Driver().Step(2);
    }
    Json::Value Saved() {
        Json::Value data;
        EXPECT_TRUE(GameDataBase::LoadZip(Dir() + "game0.sav", data));
        return data;
    }
};

TEST_F(CloseButtonTest, OverACardItAsksOnceWithTheRunKeptAsTheDayBegan) {
    GameMain* main = ContinueWeekThree();
    ASSERT_NE(main, nullptr);
    GameData& game = *GameState::getGame();
    const int day = game.GetDay();
    const int moneyAtDawn = game.GetPlayerAsset(GameData::ASSET_MONEY);
    game.SetPlayerAsset(GameData::ASSET_MONEY, moneyAtDawn + 4321);  // what the day has brought
    main->AddEvent(ToInt(EventType::TryLeave), -1);
    Driver().Step(2);
    ASSERT_TRUE(Driver().Visible(Driver().Find(Text("LEAVE_ANSWER1"))));

    PressClose();
    EXPECT_EQ(VisibleCount(Text("END_APP")), 1);
    EXPECT_TRUE(main->IsInputBlocked());  // the hour stands still while it asks
    EXPECT_TRUE(Driver().Visible(Driver().Find(Text("LEAVE_ANSWER1"))));
    Json::Value saved = Saved();
    EXPECT_EQ(saved["DAY"].asInt(), day);
    EXPECT_EQ(saved["ABILITY_MONEY"].asInt(), moneyAtDawn);
    Screenshot("close_over_card_kor");

    ASSERT_TRUE(Driver().TapText(Text("YES")));
    EXPECT_TRUE(Driver().App().IsQuitRequested());
}

TEST_F(CloseButtonTest, AQuestionAlreadyOpenGivesWayAndNoKeepsPlaying) {
    GameMain* main = ContinueWeekThree();
    ASSERT_NE(main, nullptr);
    main->BackToTitle();
    Driver().Step();
    ASSERT_EQ(VisibleCount(Text("QUIT")), 1);
    PressClose();
    EXPECT_EQ(VisibleCount(Text("QUIT")), 0);
    EXPECT_EQ(VisibleCount(Text("END_APP")), 1);
    ASSERT_TRUE(Driver().TapText(Text("NO")));
    EXPECT_EQ(VisibleCount(Text("END_APP")), 0);
    EXPECT_FALSE(main->IsInputBlocked());
    EXPECT_FALSE(Driver().App().IsQuitRequested());
    EXPECT_EQ(Active<GameMain>(), main);
}

TEST_F(CloseButtonTest, ARunThatHasEndedIsNotWrittenOver) {
    GameMain* main = ContinueWeekThree();
    ASSERT_NE(main, nullptr);
    main->Die(DEATH_HUNGER);
    Driver().Step(2);
    ASSERT_TRUE(GameState::getGame()->IsGameOver());
    ASSERT_TRUE(Saved()["GAMEOVER"].asBool());
    PressClose();
    EXPECT_EQ(VisibleCount(Text("END_APP")), 1);
    EXPECT_TRUE(Saved()["GAMEOVER"].asBool());
}

}  // namespace
