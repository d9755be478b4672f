// What the main screen shows: the sky by the hour, the stage by the state (on the clock
// that follows the speed), the boss by his hours, the floating changes, the status panel
// and the command bar.
#include "content/text_assembly.h"
#include "game/menu_bar_layer.h"
#include "game/status_layer.h"
#include "support/game_main_fixture.h"
#include "ui/creation.h"
#include "ui/skill_layer.h"

namespace {

// Puts the main screen into a chosen hour, state or set of figures, then reads its nodes:
// positions, visibility, colours and label texts. The fixture's Start opens the screen in one
// call; tests that work on the run's data take it from Fresh and then call Enter. Hours are set on
// the clock directly instead of being played, so a refresh or a change of state must follow before
// the screen is read. Pictures are looked up again after such a change, because the stage may have
// been rebuilt in between.
class GameMainViewTest : public GameMainTest {
  protected:
    // Jumps to the hour without playing the hours between. The refresh is part of the call, so a
    // check can read the screen straight away without stepping a frame.
    void ShowHour(int hour) {
        Main().GetClock()->SetTime(hour, 0);
        Main().RefreshState();
    }
    engine::Color3B SkyColour() { return Main().GetColor(); }
    // Stage pictures are told apart by node name; a missing one is expected to come back as null.
    engine::Node* OnStage(const std::string& name) { return Main().GetStageNode()->GetChildByName(name); }
    float W() { return engine::Director::Get().GetVisibleSize().width; }
};

// Sun and moon both cross 640 units at a steady pace. The sun starts at 6:00 and moves 640 / 12 an
// hour, so at 16:00 it stands at 10 * 53.33 = 533.33. The moon starts at 19:00 and moves 640 / 10
// an hour, counting on through midnight: 0:00 is five hours later, so 5 * 64 = 320.
TEST_F(GameMainViewTest, TheSkyFollowsTheHour) {
    Start();
    struct Sky {
        int hour;
        bool sun;
        float x;
        engine::Color3B colour;
    };
    const Sky skies[] = {
        {6, true, 0, {184, 210, 221}},        {12, true, 320, {214, 240, 251}},
        {16, true, 533.33f, {194, 220, 231}}, {17, true, 586.67f, {249, 198, 153}},
        {18, true, 640, {249, 198, 153}},     {19, false, 0, {164, 170, 175}},
        {0, false, 320, {164, 170, 175}},     {5, false, 640, {164, 170, 175}},
    };
    for (const Sky& sky : skies) {
        SCOPED_TRACE("hour " + std::to_string(sky.hour));
        ShowHour(sky.hour);
        EXPECT_EQ(Main().GetSun()->IsVisible(), sky.sun);
        // Passes only when the moon's visibility is the opposite of the sun's, so one of them is
        // up and never both.
        EXPECT_NE(Main().GetMoon()->IsVisible(), sky.sun);
        engine::Sprite* shown = sky.sun ? Main().GetSun() : Main().GetMoon();
        EXPECT_NEAR(shown->GetPositionX(), sky.x, 0.01f);
        // The height is 1136 / 2 + 250 = 818 at every hour tried: the path is a level line, not an
        // arc.
        EXPECT_FLOAT_EQ(shown->GetPositionY(), 1136.0f / 2 + 250);
        EXPECT_TRUE(SkyColour() == sky.colour);
    }
}

TEST_F(GameMainViewTest, TheStageShowsTheStateAndRunsOnTheSpeedClock) {
    Start();
    struct Stage {
        PlayerState state;
        const char* picture;
    };
    const Stage stages[] = {
        {STATE_SLEEP, "MY_SLEEP"}, {STATE_WALK, "MY_WALK"}, {STATE_SUBWAY, "MY_SUBWAY"},
        {STATE_TAXI, "MY_TAXI"},   {STATE_MEAL, "MY_MEAL"}, {STATE_NO_MEAL, "MY_MEAL_NO"},
        {STATE_REST, "MY_REST"},   {STATE_DESK, "MY_DESK"}, {STATE_DINNER, "COMPANY_DINNER1"},
    };
    for (const Stage& stage : stages) {
        SCOPED_TRACE(stage.picture);
        // The spot stays SPOT_HOME for the whole table, even for the desk and the subway, so the
        // picture has to follow the state and not the place.
        Main().ChangeState(SPOT_HOME, stage.state);
        ASSERT_NE(OnStage(stage.picture), nullptr);
        EXPECT_FLOAT_EQ(OnStage(stage.picture)->GetPositionY(), 400);
    }
    // The animations are bound to the clock whose time scale is the game speed.
    Main().ChangeState(SPOT_OFFICE, STATE_DINNER);
    engine::Node* dinner = OnStage("COMPANY_DINNER1");
    EXPECT_EQ(dinner->GetActionRunner(), Main().GetAnimationClock()->GetActionRunner());
    EXPECT_EQ(dinner->GetNumberOfRunningActions(), 1u);
    Main().ChangeState(SPOT_HOME, STATE_SLEEP);
    EXPECT_EQ(OnStage("ZZZ")->GetActionRunner(), Main().GetAnimationClock()->GetActionRunner());
    // The stage is rebuilt only on a change of state (or when asked to).
    engine::Node* sleeping = OnStage("MY_SLEEP");
    Main().RefreshState();
    // The same pointer shows that the refresh left the stage alone, the state still being
    // STATE_SLEEP.
    EXPECT_EQ(OnStage("MY_SLEEP"), sleeping);
    Main().SetRedraw();
    Main().RefreshState();
    // Only presence is checked: after a rebuild the old pointer may be dangling, and a new node
    // could even land on the same address, so comparing the two would prove nothing.
    EXPECT_NE(OnStage("MY_SLEEP"), nullptr);
}

TEST_F(GameMainViewTest, TheWorkerAtTheDeskShowsHisTopSkillOrThatHeIsReadyToLeave) {
    GameData& game = Fresh();
    Enter();
    Main().GetClock()->SetTime(10, 0);
    Main().ChangeState(SPOT_OFFICE, STATE_DESK);
    EXPECT_EQ(Main().GetPlayerPicture(), OnStage("MY_WORKING1"));
    EXPECT_FLOAT_EQ(Main().GetPlayerPicture()->GetPositionX(), W() / 4);

    game.FindSkill("S_MONEY")->SetLevel(1);
    ASSERT_EQ(game.GetTopSkill(), "S_MONEY");
    // A new top skill does not change the state, so without SetRedraw the refresh would keep the
    // old picture.
    Main().SetRedraw();
    Main().RefreshState();
    EXPECT_EQ(Main().GetPlayerPicture(), OnStage("MY_WORKING1_M"));

    Main().PrepareToLeave(true);
    EXPECT_EQ(Main().GetPlayerPicture()->GetName(), "PREPARE_TO_LEAVE");
    EXPECT_EQ(Main().GetPlayerPicture()->GetNumberOfRunningActions(), 0u);
    ASSERT_NE(OnStage("MY_DOLL"), nullptr);
    // The lower z-order draws the doll behind the worker.
    EXPECT_LT(OnStage("MY_DOLL")->GetLocalZOrder(), Main().GetPlayerPicture()->GetLocalZOrder());
    // Back at the desk after leaving was decided: the still picture, not the animation.
    Main().ChangeState(SPOT_OFFICE, STATE_DESK);
    EXPECT_EQ(Main().GetPlayerPicture(), OnStage("PREPARE_TO_LEAVE"));
}

// The boss's picture is already part of the desk stage at 9:00, two hours before he starts, but
// hidden; his hours switch its visibility. The hours tried lie on both sides of each limit: hidden
// at 10, shown at 11 and 16, hidden again at 17.
TEST_F(GameMainViewTest, TheBossIsOnStageOnlyInHisHours) {
    Start();
    ASSERT_EQ(Main().GetBossStartHour(), 11);
    Main().GetClock()->SetTime(9, 0);
    Main().ChangeState(SPOT_OFFICE, STATE_DESK);
    ASSERT_NE(Main().GetBossPicture(), nullptr);
    EXPECT_FALSE(Main().GetBossPicture()->IsVisible());
    EXPECT_FLOAT_EQ(Main().GetBossPicture()->GetPositionX(), 3 * W() / 4);
    for (int hour : {10, 11, 16, 17}) {
        ShowHour(hour);
        EXPECT_EQ(Main().GetBossPicture()->IsVisible(), hour >= 11 && hour <= 16) << hour;
    }
}

TEST_F(GameMainViewTest, FloatingChangesShowTheirSignAndColourAndGoAway) {
    Start();
    // Taken as a baseline instead of assuming zero, so changes already on screen do not matter. An
    // amount of 0 must add no node to it.
    size_t before = Driver().FindAll("FloatingChange").size();
    Main().PointEffect(GameData::ASSET_HEALTH, 0, {50, 500});
    Main().MoneyEffect(GameData::ASSET_MONEY, 0, {50, 500});
    EXPECT_EQ(Driver().FindAll("FloatingChange").size(), before);
    Main().PointEffect(GameData::ASSET_HEALTH, -3, {50, 500});
    Main().PointEffect(GameData::ASSET_EXTRA, 2, {50, 600});
    Main().MoneyEffect(GameData::ASSET_MONEY, -5, {50, 700});
    auto* minus = dynamic_cast<engine::Label*>(Driver().Find("-3"));
    auto* plus = dynamic_cast<engine::Label*>(Driver().Find("+2"));
    auto* money =
        dynamic_cast<engine::Label*>(Driver().Find(GameState::MoneyUnit(-5, GameState::SIGN_ALWAYS)));
    // A cast gives null for a missing node or one that is not a label; stopping here keeps the
    // checks below from dereferencing it.
    ASSERT_TRUE(minus && plus && money);
    // Losses are red, for points and money alike; a gain of points is black.
    EXPECT_TRUE(minus->GetColor() == engine::Color3B(255, 0, 0));
    EXPECT_TRUE(plus->GetColor() == engine::Color3B::Black());
    EXPECT_TRUE(money->GetColor() == engine::Color3B(255, 0, 0));
    // The label's parent sits 5 to the left of the x passed in: 50 becomes 45.
    EXPECT_FLOAT_EQ(minus->GetParent()->GetPositionX(), 45);
    Driver().StepSeconds(1.0f);
    EXPECT_EQ(Driver().Find("-3"), nullptr);
}

TEST_F(GameMainViewTest, ALongFloatingChangeStopsShortOfTheClockItRisesBeside) {
    Start();
    engine::Size screen = engine::Director::Get().GetVisibleSize();
    engine::Sprite* digit = Main().GetClock()->GetDigit(0);
    engine::Rect box = digit->GetBoundingBox();
    // The digit's corner is converted through the clock into world space, the space the label's
    // ink is measured in below.
    engine::Vec2 clockCorner = Main().GetClock()->ConvertToWorldSpace({box.MinX(), box.MinY()});
    // Where the hour's money change appears; the widest amounts a run can reach. At the
    // top of its rise it ends short of the clock's first digit, or, when it cannot at a
    // readable size, stays under the clock; it is never squeezed out of shape.
    for (int n : {-5, -123456789, 2000000000}) {
        std::string text = GameState::MoneyUnit(n, GameState::SIGN_ALWAYS);
        SCOPED_TRACE(text);
        Main().MoneyEffect(GameData::ASSET_MONEY, n, {screen.width / 2 - 270, screen.height / 2});
        auto* label = dynamic_cast<engine::Label*>(Driver().Find(text));
        ASSERT_NE(label, nullptr);
        // Half a second brings the label to the top of its rise. Its ink then goes through the
        // node's whole transform, so the rise and any squeeze are counted.
        Driver().StepSeconds(0.5f);
        engine::Rect ink = label->NodeToWorldTransform().ApplyToRect(label->GetInkRect());
        EXPECT_TRUE(ink.MaxX() < clockCorner.x || ink.MaxY() < clockCorner.y)
            << "ink " << ink.MinX() << ".." << ink.MaxX() << " x " << ink.MinY() << ".." << ink.MaxY();
        EXPECT_GE(label->GetFontSize(), kReadableFontSize);
        // The 0.001 absorbs float rounding when a label is squeezed exactly to the limit.
        EXPECT_GE(label->GetScaleX(), kMinimumSqueeze - 0.001f);
        // The other half second lets this change finish before the next amount appears.
        Driver().StepSeconds(0.5f);
    }
    // A short one keeps its own size and width.
    Main().PointEffect(GameData::ASSET_HEALTH, -1, {screen.width / 2 - 270, screen.height / 2 + 50});
    EXPECT_FLOAT_EQ(Driver().Find("-1")->GetScaleX(), 1);
    EXPECT_FLOAT_EQ(static_cast<engine::Label*>(Driver().Find("-1"))->GetFontSize(), 32);
}

TEST_F(GameMainViewTest, TheStatusPanelAndTheAlarmFollowTheRun) {
    GameData& game = Fresh();
    // Days count from 0 and 0 is a Monday, so day 17 falls in week 17 / 7 + 1 = 3, on weekday 17 %
    // 7 = 3. That is where the 3 and UNIT_DAY3 below come from.
    game.SetDay(7 * 2 + 3);
    Enter();
    StatusLayer* status = Main().GetStatusLayer();
    std::string calendar = GameState::getInstance().GetSystemString("CALENDAR");
    ReplaceString(calendar, "{WEEK}", 3);
    ReplaceString(calendar, "{DAY}", GameState::getInstance().GetSystemString("UNIT_DAY3"));
    EXPECT_EQ(status->GetCalendarLabel()->GetString(), calendar);
    EXPECT_EQ(status->GetHealthLabel()->GetString(), "50/50");
    // A full bar is 400 wide: 50 of 50 fills it, and 20 of 50 further down gives 400 * 20 / 50 =
    // 160.
    EXPECT_FLOAT_EQ(status->GetHealthBar()->GetContentSize().width, 400);
    EXPECT_EQ(status->GetHungryLabel()->GetString(), "");

    game.SetPlayerAsset(GameData::ASSET_HEALTH, 20);
    game.SetPlayerAsset(GameData::ASSET_HUNGRY, 5);
    // The exact boundary: with this amount the label reads next/next, the bar is full and the
    // alarm shows, while one point less puts the alarm out.
    int next = game.GetNextSkillPoint();
    game.SetPlayerAsset(GameData::ASSET_EXTRA, next);
    Main().RefreshStatusLayer();
    EXPECT_FLOAT_EQ(status->GetHealthBar()->GetContentSize().width, 160);
    EXPECT_EQ(status->GetExtraLabel()->GetString(), std::to_string(next) + "/" + std::to_string(next));
    EXPECT_FLOAT_EQ(status->GetExtraBar()->GetContentSize().width, 400);
    // The label counts what is left before the maximum, not the hunger itself.
    std::string hungry = GameState::getInstance().GetSystemString("HUNGRY_COUNT");
    ReplaceString(hungry, "{COUNT}", game.GetHungryMax() - 5);
    EXPECT_EQ(status->GetHungryLabel()->GetString(), hungry);
    EXPECT_EQ(status->GetMoneyLabel()->GetString(), GameState::MoneyUnit(300, GameState::SIGN_MINUS));

    // The alarm follows the figures frame by frame: the second change below gets one step and no
    // panel refresh.
    Driver().Step(1);
    EXPECT_TRUE(Main().GetMenuBar()->GetAlarm()->IsVisible());
    game.SetPlayerAsset(GameData::ASSET_EXTRA, next - 1);
    Driver().Step(1);
    EXPECT_FALSE(Main().GetMenuBar()->GetAlarm()->IsVisible());
}

// The width is 400 * value / maximum, held between 0 and 400. 25 of 50 gives 200, while 80 of 50
// would give 640 and is cut to 400. A negative value gives 0, and so does a maximum of zero or
// less, which also avoids dividing by zero.
TEST_F(GameMainViewTest, BarWidthsGuardEmptyAndHugeMaximums) {
    EXPECT_EQ(StatusLayer::BarWidth(10, 0, 400), 0);
    EXPECT_EQ(StatusLayer::BarWidth(10, -5, 400), 0);
    EXPECT_EQ(StatusLayer::BarWidth(-1, 50, 400), 0);
    EXPECT_EQ(StatusLayer::BarWidth(25, 50, 400), 200);
    EXPECT_EQ(StatusLayer::BarWidth(80, 50, 400), 400);
    // 400 x two billion does not fit 32 bits.
    EXPECT_EQ(StatusLayer::BarWidth(1000000000, 2000000000, 400), 200);
}

TEST_F(GameMainViewTest, TheCommandBarLaysOutFiveButtonsAndTheirActions) {
    Start();
    for (int i = 0; i < 5; ++i) {
        engine::Vec2 at = Main().GetCommandPos(i);
        // The centres lie 128 apart starting at half of that: 64, 192, 320, 448 and 576.
        EXPECT_FLOAT_EQ(at.x, 64 + 128 * i);
        EXPECT_FLOAT_EQ(at.y, 70);
    }
    // Valid indexes are 0 to 4; one past either end has to answer zero instead of a place off the
    // bar.
    EXPECT_FLOAT_EQ(Main().GetCommandPos(5).x, 0);
    EXPECT_FLOAT_EQ(Main().GetCommandPos(-1).y, 0);

    // Item 3 changes the speed, and its picture has to change with it; item 1 opens the skill
    // screen.
    ASSERT_TRUE(Driver().TapNode(Main().GetMenuBar()->GetCommandItem(3)));
    EXPECT_EQ(Main().GetSpeed(), 2);
    EXPECT_STREQ(Main().GetMenuBar()->GetSpeedPicture(), "MENU_2X");
    ASSERT_TRUE(Driver().TapNode(Main().GetMenuBar()->GetCommandItem(1)));
    EXPECT_TRUE(Driver().Visible(Main().GetSkillLayer()));
}

}  // namespace
