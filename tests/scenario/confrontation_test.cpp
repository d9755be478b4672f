// The evening confrontation through the real main screen: at six the boss is still in, the
// worker stands up to him, and the excuse and the die decide whether he goes home.
#include <cctype>
#include <cstdlib>
#include <string>

#include "content/text_assembly.h"
#include "engine/core/director.h"
#include "events/event_layer.h"
#include "support/game_main_fixture.h"
#include "ui/result_layer.h"

namespace {

class ConfrontationTest : public GameMainTest {
  protected:
    // A Monday of week 2, when the boss stays until 23:00, up to the six o'clock card.
    void ReachSixWithTheBossIn(const char* skill = nullptr, int level = 0, const char* language = "KOR") {
        StartOptions options;
        options.language = language;
        GameData& game = Boot(options);
        game.SetDay(7);
        if (skill) game.FindSkill(skill)->SetLevel(level);
        Enter();
        Main().ChangeSpeed();
        Main().ChangeSpeed();  // three hours a second
        EventLayer* events = Main().GetEventLayer();
        for (int frame = 0; frame < 60 * 60; ++frame) {
            Driver().Step(1);
            if (!events->IsVisible()) continue;
            if (events->GetEventType() == ToInt(EventType::TryLeave)) break;
            CloseEvent();  // the day's other events are not this test's
        }
        ASSERT_EQ(events->GetEventType(), ToInt(EventType::TryLeave));
        ASSERT_TRUE(Main().IsExistBoss());
        EXPECT_EQ(Main().GetClock()->GetHour(), 18);
    }
    // Frames until the event screen lets go (the confrontation's callbacks have run).
    void StepUntilClosed() {
        for (int frame = 0; frame < 600 && Main().GetEventLayer()->IsVisible(); ++frame) Driver().Step(1);
        ASSERT_FALSE(Main().GetEventLayer()->IsVisible());
    }
    bool Shown(const char* key) {
        return Driver().Visible(Driver().Find(GameState::getInstance().GetSystemString(key)));
    }
    // Keeps the frame under KALVEXA_KEEP_SCREENSHOTS (or the test's own directory).
    void Keep(const std::string& name) {
        const char* keep = std::getenv("KALVEXA_KEEP_SCREENSHOTS");
        EXPECT_TRUE(Driver().Screenshot((keep ? std::string(keep) + "/" : Driver().WritableDirectory()) +
                                        name + ".png"));
    }
    bool Tap(const char* key) { return Driver().TapText(GameState::getInstance().GetSystemString(key)); }
};

TEST_F(ConfrontationTest, AWonExcuseSendsTheWorkerHome) {
    ReachSixWithTheBossIn("S_ACTING", 5);  // 5 - 0 + 3: a certain win
    ASSERT_TRUE(Tap("LEAVE_ANSWER1"));
    Driver().StepSeconds(0.5f);
    Keep("confrontation_boss_kor");
    Driver().StepSeconds(0.7f);
    ASSERT_TRUE(Shown("LEAVE_CAUSE"));
    Keep("confrontation_excuses_kor");
    Driver().Back();  // answered by tapping only
    Driver().Step(2);
    EXPECT_TRUE(Shown("LEAVE_CAUSE"));
    int hour = Main().GetClock()->GetHour();
    ASSERT_TRUE(Tap("LEAVE_CAUSE1"));
    ASSERT_TRUE(Tap("OK"));
    Driver().StepSeconds(0.5f);
    Keep("confrontation_won_kor");
    EXPECT_TRUE(Shown("BOSS_DLG2"));
    EXPECT_EQ(Main().GetClock()->GetHour(), hour);  // the clock waits for the event
    StepUntilClosed();
    EXPECT_TRUE(Main().IsPrepareToLeave());
    EXPECT_EQ(Main().GetClock()->GetHour(), hour);
    EXPECT_EQ(Game().GetPlayerAsset(GameData::ASSET_BOSS_SKILL1_EXP), 3);
    PassHours(1);
    EXPECT_EQ(Main().GetCurrentSpot(), SPOT_TO_HOME);
}

TEST_F(ConfrontationTest, ALostExcuseKeepsTheWorkerAtHisDesk) {
    ReachSixWithTheBossIn();
    ASSERT_TRUE(Tap("LEAVE_ANSWER1"));
    Driver().StepSeconds(1.2f);
    ASSERT_TRUE(Tap("LEAVE_CAUSE8"));  // "no": the boss wins without a roll
    StepUntilClosed();
    EXPECT_FALSE(Main().IsPrepareToLeave());
    EXPECT_EQ(Main().GetClock()->GetHour(), 18);
    PassHours(1);  // the evening goes on at the desk
    EXPECT_EQ(Main().GetCurrentSpot(), SPOT_OFFICE);
}

// The back key leaves what the confrontation shows to be answered by tapping: the card, the
// list of excuses and the roll stay, and no question to leave for the title comes up.
TEST_F(ConfrontationTest, TheBackKeyLeavesTheCardTheExcusesAndTheRollAlone) {
    ReachSixWithTheBossIn("S_ACTING", 1);  // four faces of six: a real roll
    const std::string quit = GameState::getInstance().GetSystemString("QUIT");
    auto backChangesNothing = [&](const char* shownKey) {
        SCOPED_TRACE(shownKey);
        Driver().Back();
        Driver().Step(2);
        EXPECT_TRUE(Shown(shownKey));
        EXPECT_EQ(Driver().Find(quit), nullptr);
        EXPECT_TRUE(Main().GetEventLayer()->IsVisible());
    };
    backChangesNothing("LEAVE_QUESTION");
    ASSERT_TRUE(Tap("LEAVE_ANSWER1"));
    Driver().StepSeconds(1.2f);
    backChangesNothing("LEAVE_CAUSE");
    ASSERT_TRUE(Tap("LEAVE_CAUSE1"));
    ASSERT_TRUE(Tap("OK"));
    Driver().StepSeconds(0.3f);  // the die is still turning
    ASSERT_FALSE(Shown("BOSS_DLG2"));
    std::string goal = GameState::getInstance().GetSystemString("SUCCESS_DICE");
    ReplaceString(goal, "{NUMBER}", Main().GetEventLayer()->GetNeededFace());
    ASSERT_TRUE(Driver().Visible(Driver().Find(goal)));
    Driver().Back();
    Driver().Step(2);
    EXPECT_TRUE(Driver().Visible(Driver().Find(goal)));
    EXPECT_EQ(Driver().Find(quit), nullptr);
    StepUntilClosed();
    EXPECT_EQ(Driver().Find(quit), nullptr);
}

// A roll over the real main screen: the die and the face it needs can be read while it
// turns, over the command bar.
TEST_F(ConfrontationTest, TheRollIsReadableOverTheMainScreen) {
    ReachSixWithTheBossIn("S_ACTING", 1);  // 1 - 0 + 3: four faces of six
    ASSERT_TRUE(Tap("LEAVE_ANSWER1"));
    Driver().StepSeconds(1.2f);
    ASSERT_TRUE(Tap("LEAVE_CAUSE1"));
    ASSERT_TRUE(Tap("OK"));
    Driver().StepSeconds(0.6f);
    std::string goal = GameState::getInstance().GetSystemString("SUCCESS_DICE");
    ReplaceString(goal, "{NUMBER}", Main().GetEventLayer()->GetNeededFace());
    ASSERT_TRUE(Driver().Visible(Driver().Find(goal)));
    Keep("confrontation_dice_kor");
    StepUntilClosed();
}

// The trial asked from the weekly account, as a player reaches it: the question, with the
// rate, readable over the account in every language.
TEST_F(ConfrontationTest, TheTrialIsAskedReadablyOverTheWeeklyAccount) {
    for (const char* language : {"KOR", "ENG", "JPN"}) {
        SCOPED_TRACE(language);
        StartOptions options;
        options.language = language;
        Boot(options);
        Enter();
        ResultLayer* account = Main().GetResultLayer();
        account->Refresh();
        account->SetVisible(true);
        Driver().Step(2);
        ASSERT_TRUE(Tap("RESULT_ACCUSE"));
        Driver().Step(2);
        std::string question = GameState::getInstance().GetSystemString("QUESTION_ACCUSE");
        ReplaceString(question, "{RATE}", GameData::GetTrialWinRate());
        auto* label = dynamic_cast<engine::Label*>(Driver().Find(question));
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(Driver().Visible(label));
        std::string suffix = std::string("_") + language;
        for (char& c : suffix) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        Keep("trial_over_account" + suffix);
        ASSERT_TRUE(Tap("NO"));
        Driver().Step(2);
        EXPECT_FALSE(Main().GetEventLayer()->IsVisible());
        EXPECT_TRUE(account->IsVisible());  // back to the account, nothing else ran
    }
}

// The boss's third lost round with the same excuse: his regret, then his level-up with the
// band naming what he learnt, over the real main screen, then the worker goes home.
TEST_F(ConfrontationTest, TheBossLevelsUpOverTheMainScreenInEveryLanguage) {
    for (const char* language : {"KOR", "ENG", "JPN"}) {
        SCOPED_TRACE(language);
        ReachSixWithTheBossIn("S_ACTING", 5, language);
        Game().SetPlayerAsset(GameData::ASSET_BOSS_SKILL1_EXP, 6);
        std::string suffix = std::string("_") + language;
        for (char& c : suffix) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        ASSERT_TRUE(Tap("LEAVE_ANSWER1"));
        Driver().StepSeconds(1.2f);
        ASSERT_TRUE(Tap("LEAVE_CAUSE1"));
        ASSERT_TRUE(Tap("OK"));
        Driver().StepSeconds(1.5f);
        EXPECT_TRUE(Shown("BOSS_DLG3"));
        Keep("boss_regret_main" + suffix);
        Driver().StepSeconds(2.0f);
        EXPECT_TRUE(Shown("BOSS_DLG4"));
        std::string learnt = GameState::getInstance().GetSystemString("BOSS_DLG10");
        ReplaceString(learnt, "{SKILL}", GameState::getInstance().GetSystemString("BOSS_SKILL1"));
        engine::Node* band = Driver().Find(learnt);
        ASSERT_TRUE(Driver().Visible(band));
        // The band's line stands whole on the screen, above the command bar's buttons.
        engine::Vec2 low = band->ConvertToWorldSpace({0, 0});
        engine::Vec2 high =
            band->ConvertToWorldSpace({band->GetContentSize().width, band->GetContentSize().height});
        engine::Size screen = engine::Director::Get().GetVisibleSize();
        EXPECT_GE(low.x, 0);
        EXPECT_LE(high.x, screen.width);
        EXPECT_GE(low.y, 0);
        Keep("boss_level_up_main" + suffix);
        EXPECT_FALSE(Main().IsPrepareToLeave());  // the boss has not let him go yet
        StepUntilClosed();
        EXPECT_TRUE(Main().IsPrepareToLeave());
        EXPECT_EQ(Game().GetPlayerAsset(GameData::ASSET_BOSS_SKILL1), 1);
        EXPECT_EQ(Game().GetPlayerAsset(GameData::ASSET_BOSS_SKILL1_EXP), 0);
    }
}

}  // namespace
