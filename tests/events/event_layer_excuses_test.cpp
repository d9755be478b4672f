// Excuses and dice, driven as a player: leave at six with the boss in, pick an excuse, watch
// the die (scripted) and the boss's reaction, and see which callback runs.
#include "engine/render/label.h"
#include "support/event_fixture.h"
#include "ui/relative_layer.h"
#include "ui/vs_layer.h"

namespace {

// Plays whole confrontations, from standing up to the boss to the callbacks that end the event.
// StandUpToTheBoss comes first, since it opens the list; the excuse tapped there leads to a
// contest to confirm, to a picker for a relative or an item, or straight to the outcome. Draws are
// scripted before the roll starts, and time passes only as the driver steps it: about a second
// when nothing is rolled, several when the die is. The recorded callbacks write their names into
// order, so tests that loop clear it before each round.
class ExcusesTest : public EventTest {
  protected:
    void SetUp() override {
        EventTest::SetUp();
        Game().TutorialDone(1);  // the first-list tip has its own test
    }

    // "Leave anyway" on the six o'clock card, and the boss's second of surprise.
    void StandUpToTheBoss() {
        Show(Recorded(EventType::TryLeave));
        // A failed ASSERT leaves only this helper, and the calling test runs on, so one failure
        // here can bring more after it.
        ASSERT_TRUE(Driver().TapText(Text("LEAVE_ANSWER1")));
        EXPECT_TRUE(Visible(Text("BOSS_DLG1")));
        // Just over the one second the surprise lasts, so the list is up when the next check looks
        // for it.
        Driver().StepSeconds(1.1f);
        ASSERT_TRUE(Visible(Text("LEAVE_CAUSE")));
    }
    // The roll, the boss's reaction and the close.
    void WatchTheOutcome() { Driver().StepSeconds(5.5f); }
    bool Visible(const std::string& text) { return Driver().Visible(Driver().Find(text)); }
    void SetSkill(const char* id, int level) { Game().FindSkill(id)->SetLevel(level); }
    int Asset(int id) { return Game().GetPlayerAsset(id); }
};

// The excuse decides by the face the die shows last, which is the first one drawn.
TEST_F(ExcusesTest, FakeColdWinsOnTheNeededFaceAndLosesBelowIt) {
    struct Case {
        int face;
        const char* outcome;
    };
    // Level 1 against level 1 gives 3 chances in 6, and the needed face is 7 - 3 = 4. So 4 is the
    // lowest face that wins and 3 the highest that loses.
    for (Case c : {Case{4, "success"}, Case{3, "failure"}}) {
        SCOPED_TRACE(c.face);
        order.clear();
        // The boss's experience is put back to 0, or the second round would be checked against
        // what the first one added.
        Game().SetPlayerAsset(GameData::ASSET_BOSS_SKILL1_EXP, 0);
        // A draw counts from 0, hence the face less one. The other draws are the faces shown on
        // the way there: 6, 1 and 3.
        ScriptDraws({c.face - 1, 5, 0, 2});
        SetSkill("S_ACTING", 1);
        Game().SetPlayerAsset(GameData::ASSET_BOSS_SKILL1, 1);  // level for level: 3 out of 6
        StandUpToTheBoss();
        Shot("excuses_leave");
        ASSERT_TRUE(Driver().TapText(Text("LEAVE_CAUSE1")));
        Driver().StepSeconds(0.6f);
        Shot("contest");
        EXPECT_TRUE(Visible(Text("SUCCESS_RATE") + "\n3/6"));
        ASSERT_TRUE(Driver().TapText(Text("OK")));
        Driver().Step();
        EXPECT_EQ(Layer().GetNeededFace(), 4);
        // The line is written out in Korean ("4 or more succeeds"), so this check holds only with
        // the Korean texts.
        EXPECT_TRUE(Visible("4 이상 나오면 성공"));
        EXPECT_FALSE(Visible(Text("LEAVE_CAUSE")));
        Driver().StepSeconds(1.5f);
        Shot("dice");
        Driver().StepSeconds(2.0f);
        Shot(c.face == 4 ? "boss_lost" : "boss_won");
        WatchTheOutcome();
        EXPECT_EQ(Layer().GetShownFace(), c.face);
        EXPECT_EQ(order, (std::vector<std::string>{c.outcome, "close"}));
        EXPECT_FALSE(Layer().IsVisible());
        // The boss learns: 3 when the excuse worked on him, 1 when it did not.
        EXPECT_EQ(Asset(GameData::ASSET_BOSS_SKILL1_EXP), c.face == 4 ? 3 : 1);
    }
}

TEST_F(ExcusesTest, AnExcuseWithoutWhatItNeedsSaysWhyAndCannotBePressed) {
    StandUpToTheBoss();
    std::string needsActing = Text("NEED_SKILL");
    // 7 is the length of "{SKILL}".
    needsActing.replace(needsActing.find("{SKILL}"), 7, Text("S_ACTING"));
    EXPECT_TRUE(Visible(needsActing));
    EXPECT_TRUE(Visible(Text("NO_RELATIVE")));
    EXPECT_TRUE(Visible(Text("NO_ITEM_SHORT")));
    EXPECT_FALSE(Visible(Text("LEAVE_CAUSE9")));  // the sick excuse only when sick
    EXPECT_TRUE(Visible(Text("LEAVE_CAUSE8")));   // "no" always
    // The tile is tapped by its place, as its label now gives the reason instead of the excuse.
    // 640 / 6 is the middle of the left third of the screen.
    Driver().TapAt(640 / 6.0f, 780);              // the fake cold's place: nothing happens
    EXPECT_TRUE(Visible(Text("LEAVE_CAUSE")));
    EXPECT_TRUE(order.empty());
}

TEST_F(ExcusesTest, NoIsACertainLossWithoutARoll) {
    StandUpToTheBoss();
    ASSERT_TRUE(Driver().TapText(Text("LEAVE_CAUSE8")));
    // No die shows 99, so the loss is settled without one and a little over a second is enough to
    // reach the callbacks.
    EXPECT_EQ(Layer().GetNeededFace(), 99);
    EXPECT_FALSE(Visible(Text("LEAVE_CAUSE")));
    EXPECT_EQ(Driver().Find(Text("SUCCESS_DICE")), nullptr);
    Driver().StepSeconds(1.1f);
    EXPECT_EQ(order, (std::vector<std::string>{"failure", "close"}));
}

TEST_F(ExcusesTest, TheSickExcuseWinsOnFourToSixAndTrainsNothing) {
    host.sick = true;
    for (int face : {4, 3}) {
        SCOPED_TRACE(face);
        order.clear();
        ScriptDraws({face - 1});
        StandUpToTheBoss();
        ASSERT_TRUE(Driver().TapText(Text("LEAVE_CAUSE9")));
        // A relative's excuse gives 1 here, but the sick one leaves it at 0, and no boss skill
        // learns from it, as the loop at the end checks.
        EXPECT_EQ(Layer().GetSelectedCause(), 0);
        EXPECT_EQ(Layer().GetNeededFace(), 4);
        Driver().StepSeconds(3.5f);
        // By now the die has settled, and this line of the boss belongs to the win alone.
        EXPECT_EQ(Visible(Text("BOSS_DLG2")), face == 4);
        WatchTheOutcome();
        EXPECT_EQ(order, (std::vector<std::string>{face == 4 ? "success" : "failure", "close"}));
    }
    // Counts on the five experience ids following one another. It runs after both rounds, so it
    // covers the win and the loss.
    for (int asset = GameData::ASSET_BOSS_SKILL1_EXP; asset <= GameData::ASSET_BOSS_SKILL5_EXP; ++asset)
        EXPECT_EQ(Asset(asset), 0);
}

// A relative's age is the die face he needs: 40s a 6, 90 or older a certain win.
TEST_F(ExcusesTest, ARelativeIsSpentForTheChanceOfHisAge) {
    struct Case {
        int age;
        int needed;
        const char* outcome;
    };
    // At 95 the chance is 6 and the needed face 1, at 25 it is 0 and the face 7, and both are
    // settled without a roll. At 65 it is 3, the face is 4, and the scripted six beats it.
    for (Case c : {Case{95, 1, "success"}, Case{25, 7, "failure"}, Case{65, 4, "success"}}) {
        SCOPED_TRACE(c.age);
        order.clear();
        ScriptDraws({5});  // a six when it rolls
        Game().AddRelative(2, c.age);
        StandUpToTheBoss();
        ASSERT_TRUE(Driver().TapText(Text("LEAVE_CAUSE2")));
        RelativeLayer* picker = Layer().GetRelativeLayer();
        ASSERT_TRUE(Driver().Visible(picker));
        EXPECT_TRUE(Visible(Text("WHO_DIE")));
        Shot("relatives");
        Driver().TapAt(640 / 2.0f - 240, 1136 / 2.0f + 380);  // the first card
        ASSERT_TRUE(Driver().TapText(Text("USE")));
        Driver().Step();
        EXPECT_FALSE(picker->IsVisible());
        // The relative is gone in every round, the lost one at 25 included. The list is therefore
        // empty again when the next round adds its own.
        EXPECT_TRUE(Game().GetRelativeList().empty());
        EXPECT_EQ(Layer().GetNeededFace(), c.needed);
        EXPECT_EQ(Layer().GetSelectedCause(), 1);
        WatchTheOutcome();
        EXPECT_EQ(order, (std::vector<std::string>{c.outcome, "close"}));
    }
}

TEST_F(ExcusesTest, ClosingThePickerGoesBackToTheExcuses) {
    Game().AddRelative(0, 50);
    StandUpToTheBoss();
    ASSERT_TRUE(Driver().TapText(Text("LEAVE_CAUSE2")));
    ASSERT_TRUE(Driver().TapText(Text("CLOSE")));
    EXPECT_TRUE(Visible(Text("LEAVE_CAUSE")));
    // Opening the picker costs nothing; a relative is spent only by using him.
    EXPECT_EQ(Game().GetRelativeList().size(), 1u);
    ASSERT_TRUE(Driver().TapText(Text("LEAVE_CAUSE8")));  // and another excuse can be chosen
    Driver().StepSeconds(1.1f);
    EXPECT_EQ(order, (std::vector<std::string>{"failure", "close"}));
}

TEST_F(ExcusesTest, TheEscapeDollWinsOutrightAndOtherItemsAnswerNothing) {
    Game().AddItem("ITEM_DOLL", 1);
    Game().AddItem("ITEM_COMIC", 1);
    StandUpToTheBoss();
    ASSERT_TRUE(Driver().TapText(Text("LEAVE_CAUSE6")));
    ASSERT_TRUE(Driver().Visible(&Items()));
    EXPECT_EQ(Items().GetType(), ItemLayer::TYPE_EVENT);
    // The comic stands first although the doll was added before it. Once it is used up, the doll
    // moves into the same place, so the second tap can be identical.
    Driver().TapAt(640 / 2.0f - 240, 1136 / 2.0f + 380);  // the comic: extra points, no answer
    ASSERT_TRUE(Driver().TapText(Text("USE")));
    Driver().Step();
    EXPECT_TRUE(Driver().Visible(&Items()));
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(Asset(GameData::ASSET_EXTRA), 5);
    Driver().TapAt(640 / 2.0f - 240, 1136 / 2.0f + 380);  // the doll, first now
    ASSERT_TRUE(Driver().TapText(Text("USE")));
    Driver().Step();
    EXPECT_FALSE(Items().IsVisible());
    EXPECT_TRUE(host.Called("PrepareToLeave(true)"));
    // The doll's win is marked with 0, below any face, where a certain win by chance gives 1.
    EXPECT_EQ(Layer().GetNeededFace(), 0);
    EXPECT_EQ(Game().GetItemCount("ITEM_DOLL"), 0);
    Driver().StepSeconds(1.1f);
    EXPECT_EQ(order, (std::vector<std::string>{"success", "close"}));
}

TEST_F(ExcusesTest, ThreeWinsWithTheCoinTeachTheBossAndShowHisLevelUp) {
    // 5 - 0 + 3 = 8 is held at 6 chances in 6, so the needed face is 7 - 6 = 1 and nothing is
    // rolled.
    SetSkill("S_THROW_COIN", 5);  // a certain win every time
    for (int win = 1; win <= 3; ++win) {
        SCOPED_TRACE(win);
        order.clear();
        StandUpToTheBoss();
        ASSERT_TRUE(Driver().TapText(Text("LEAVE_CAUSE3")));
        ASSERT_TRUE(Driver().TapText(Text("OK")));
        Driver().Step();
        EXPECT_EQ(Layer().GetNeededFace(), 1);
        if (win < 3) {
            // Each win teaches the boss 3, so he stands at 3 and then 6; the third win lifts his
            // level and puts the experience back to 0.
            EXPECT_EQ(Asset(GameData::ASSET_BOSS_SKILL2_EXP), 3 * win);
            Driver().StepSeconds(1.1f);
            EXPECT_EQ(order, (std::vector<std::string>{"success", "close"}));
            continue;
        }
        // The level is already raised right after the answer; the scenes that follow only show it.
        EXPECT_EQ(Asset(GameData::ASSET_BOSS_SKILL2), 1);
        EXPECT_EQ(Asset(GameData::ASSET_BOSS_SKILL2_EXP), 0);
        Driver().StepSeconds(1.1f);
        EXPECT_TRUE(Visible(Text("BOSS_DLG3")));
        Shot("boss_regret");
        Driver().StepSeconds(2.0f);
        Shot("boss_level_up");
        EXPECT_TRUE(Visible(Text("BOSS_DLG4")));
        std::string band = Text("BOSS_DLG10");
        band.replace(band.find("{SKILL}"), 7, Text("BOSS_SKILL2"));
        EXPECT_TRUE(Visible(band));
        // The callbacks wait for the level-up scene to end, so this win takes over five seconds to
        // report where the first two took one.
        EXPECT_TRUE(order.empty());
        Driver().StepSeconds(2.1f);
        EXPECT_EQ(order, (std::vector<std::string>{"success", "close"}));
    }
}

TEST_F(ExcusesTest, AHopelessContestIsLostWithoutARollAndCancelKeepsTheList) {
    SetSkill("S_TELEPORT", 1);
    Game().SetPlayerAsset(GameData::ASSET_BOSS_SKILL3, 5);  // 1 - 5 + 3 < 0: no chance
    StandUpToTheBoss();
    ASSERT_TRUE(Driver().TapText(Text("LEAVE_CAUSE5")));
    ASSERT_TRUE(Driver().TapText(Text("CANCEL")));
    EXPECT_TRUE(Visible(Text("LEAVE_CAUSE")));
    ASSERT_TRUE(Driver().TapText(Text("LEAVE_CAUSE5")));
    ASSERT_TRUE(Driver().TapText(Text("OK")));
    Driver().Step();
    EXPECT_EQ(Layer().GetNeededFace(), 7);
    EXPECT_TRUE(Visible(Text("BOSS_DLG5")));
    Driver().StepSeconds(1.1f);
    EXPECT_EQ(order, (std::vector<std::string>{"failure", "close"}));
    // Only the confirmed contest counts: the cancelled one taught the boss nothing, or this would
    // not be 1.
    EXPECT_EQ(Asset(GameData::ASSET_BOSS_SKILL3_EXP), 1);
}

TEST_F(ExcusesTest, TheFirstListOfExcusesCarriesTheTipOnce) {
    Game().TutorialDone(1);
    // Undoes the flag set in SetUp. The host is set again afterwards, as the new game is what the
    // event works on.
    GameState::getGame()->NewGame();  // tutorial flags cleared
    Game().SetGameMain(&host);
    ASSERT_FALSE(Game().IsTutorialDone(1));
    StandUpToTheBoss();
    Shot("excuse_tip");
    EXPECT_TRUE(Visible(Text("TUTORIAL2")));
    EXPECT_TRUE(Game().IsTutorialDone(1));
    Layer().Close();
    Driver().Step();
    StandUpToTheBoss();
    // The tip is not merely hidden the second time; it is not built at all.
    EXPECT_EQ(Driver().Find(Text("TUTORIAL2")), nullptr);
}

}  // namespace
