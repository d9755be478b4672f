// The boss on the phone, the trial and the ways to finish him, driven as a player.
#include "events/trial.h"
#include "support/event_fixture.h"

namespace {

// Drives the trial through the event layer as a player would: script the verdict's draw, show the
// event, tap an answer, then step time past each delay. The waits run a tenth of a second over the
// delay they cover, so an assertion after one sees the finished step.
class BossTest : public EventTest {
  protected:
    void SetUp() override {
        EventTest::SetUp();
        // Without this mark the first excuse list comes up with its tip, TUTORIAL2, lying over it.
        Game().TutorialDone(1);
    }
    bool Visible(const std::string& text) { return Driver().Visible(Driver().Find(text)); }
    // The button of way i (0 first) on the screen after a won trial.
    engine::Node* Way(int i) {
        // Labels count from 1, so way 0 is looked up as FINISH_HIM1. The caption's parent is
        // returned because the name and tag the tests read sit on the button; null means the
        // choice is not on screen.
        engine::Node* label = Driver().Find(Text(("FINISH_HIM" + std::to_string(i + 1)).c_str()));
        return label ? label->GetParent() : nullptr;
    }
    // Yes to the trial with the verdict's draw scripted; 2 s later the verdict has acted.
    void GoToCourt(int draw) {
        // The draw has to be queued before YES is tapped, since the verdict takes it from the
        // script.
        ScriptDraws({draw});
        Show(EventType::Accuse);
        ASSERT_TRUE(Driver().TapText(Text("YES")));
        Driver().StepSeconds(2.1f);
    }
    void Master(const char* skill) {
        // The skill's own data gives the top level. The name must be one the game knows, as the
        // result is used unchecked.
        Skill* s = Game().FindSkill(skill);
        s->SetLevel(s->GetData()->GetMax());
    }
};

TEST_F(BossTest, TheVerdictFollowsTheDrawAgainstTheRate) {
    struct Case {
        int draw, rate;
        bool won;
    };
    // The trial is won when draw plus rate reaches 100: 50 + 50 wins, 49 + 50 does not. The INT32
    // ends pin that an extreme rate still gives the right verdict, where a plain int sum of 100 +
    // INT32_MAX would overflow.
    const Case cases[] = {
        {100, 0, true}, {99, 0, false},   {50, 50, true},        {49, 50, false},        {0, 100, true},
        {0, 250, true}, {100, -1, false}, {0, INT32_MIN, false}, {100, INT32_MAX, true},
    };
    for (const Case& c : cases) EXPECT_EQ(IsTrialWon(c.draw, c.rate), c.won) << c.draw << " " << c.rate;
}

TEST_F(BossTest, TheQuestionShowsTheRateAndNoHidesTheScreenWithoutCallbacks) {
    EventData record = Recorded(EventType::Accuse);
    Show(record);
    std::string question = Text("QUESTION_ACCUSE");
    // The 6 is the length of "{RATE}", and 50 is the rate a new run starts with. A text without
    // the placeholder would make replace throw.
    question.replace(question.find("{RATE}"), 6, "50");
    EXPECT_TRUE(Visible(question));
    // Forgets what showing the question called, so the RefreshStatusLayer found below comes from
    // the NO.
    host.calls.clear();
    ASSERT_TRUE(Driver().TapText(Text("NO")));
    Driver().Step();
    EXPECT_FALSE(Layer().IsVisible());
    EXPECT_TRUE(order.empty());
    EXPECT_TRUE(host.Called("RefreshStatusLayer"));
}

TEST_F(BossTest, ALostTrialBringsTheHammerDownAndNoWayToFinishHim) {
    ScriptDraws({49});  // rate 50: lost below 50
    Show(EventType::Accuse);
    ASSERT_TRUE(Driver().TapText(Text("YES")));
    Driver().StepSeconds(1.1f);
    Shot("trial_lost");
    EXPECT_EQ(Layer().GetPlayedEffects(), (std::vector<std::string>{"HAMMER"}));
    // Now 4.1 s after YES, past both the verdict and the further 2 s after which a won trial shows
    // its choice, so the missing texts below are not merely late.
    Driver().StepSeconds(3.0f);
    EXPECT_FALSE(Game().IsCleared());
    EXPECT_EQ(Driver().Find(Text("BOSS_DLG9")), nullptr);
    EXPECT_EQ(Driver().Find(Text("FINISH_HIM")), nullptr);
    // The lost trial is a death by the court's verdict, shown over the trial's pictures.
    EXPECT_TRUE(Visible(Text("YOU_DIE")));
    EXPECT_TRUE(Game().IsGameOver());
    ASSERT_FALSE(GameState::getInstance().GetTombList().empty());
    EXPECT_EQ(GameState::getInstance().GetTombList().back().reason, 3);
    EXPECT_TRUE(Layer().IsVisible());
}

// The verdict at the ends of the rate, through the screen: at 0 only the top draw wins, at
// 100 even the lowest does, below 0 nothing does. The question shows the rate unclamped.
TEST_F(BossTest, TheTrialAtTheEndsOfItsRate) {
    struct Case {
        const char* skill;  // raised to move the rate from its 50
        int level;
        int rate;
        int draw;
        bool won;
    };
    // Each level moves the rate by 5: ten of S_STEAL take 50 to 0 and eleven to -5, while ten of
    // S_LAW raise it to 100. Level 0 leaves the 50 alone.
    const Case cases[] = {
        {"S_STEAL", 10, 0, 100, true},   {"S_STEAL", 10, 0, 99, false}, {"S_LAW", 10, 100, 0, true},
        {"S_STEAL", 11, -5, 100, false}, {"S_LAW", 0, 50, 50, true},    {"S_LAW", 0, 50, 49, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.skill) + " " + std::to_string(c.level) + ", draw " +
                     std::to_string(c.draw));
        // The case before left its run cleared or over, so each starts a new one, with the host
        // and the tutorial mark set again for it.
        GameState::getInstance().CreateGame();
        Game().NewGame();
        Game().SetGameMain(&host);
        Game().TutorialDone(1);
        Game().FindSkill(c.skill)->SetLevel(c.level);
        // Ties the table's rate to the game's own calculation first, so a wrong verdict below
        // cannot come from a wrong rate.
        ASSERT_EQ(GameData::GetTrialWinRate(), c.rate);
        ScriptDraws({c.draw});
        Show(EventType::Accuse);
        std::string question = Text("QUESTION_ACCUSE");
        question.replace(question.find("{RATE}"), 6, std::to_string(c.rate));
        EXPECT_TRUE(Visible(question));
        ASSERT_TRUE(Driver().TapText(Text("YES")));
        Driver().StepSeconds(2.1f);
        // Nothing owed: a won trial ends the run at once with the first ending.
        EXPECT_EQ(Game().IsCleared(), c.won);
        EXPECT_EQ(Game().IsGameOver(), !c.won);
        EXPECT_EQ(Visible(Text("YOU_DIE")), !c.won);
        if (c.won) {
            EXPECT_EQ(Layer().GetEndingNumber(), 1);
        }
        Layer().Close();
        Driver().Step(2);
    }
}

TEST_F(BossTest, AWonTrialWithTooLittleOwedGoesStraightToTheFirstEnding) {
    // One under the 1000 of the cheapest way, so there is nothing to choose. The draw of 50 is the
    // lowest that wins at rate 50.
    Game().SetPlayerAsset(GameData::ASSET_KALVEXA, 999);
    GoToCourt(50);
    EXPECT_TRUE(Game().IsCleared());
    EXPECT_EQ(Layer().GetEndingNumber(), 1);
}

TEST_F(BossTest, AThousandOwedOpensOnlyTheFirstWay) {
    Game().SetPlayerAsset(GameData::ASSET_KALVEXA, 1000);
    GoToCourt(100);
    EXPECT_TRUE(Visible(Text("BOSS_DLG9")));
    EXPECT_FALSE(Visible(Text("FINISH_HIM")));  // the choice shows 2 s later
    Driver().StepSeconds(2.1f);
    ASSERT_TRUE(Visible(Text("FINISH_HIM")));
    EXPECT_TRUE(Visible(Text("KALVEXA_TOTAL") + " : " + GameState::MoneyUnit(1000, GameState::SIGN_NONE)));
    Shot("finish_him");
    ASSERT_NE(Way(0), nullptr);
    // A button's name holds the reason its way is refused, and an empty name means it is open. The
    // tag matches the ending it leads to, 2 here.
    EXPECT_EQ(Way(0)->GetName(), "");
    EXPECT_EQ(Way(0)->GetTag(), 2);
    for (int i = 1; i < kFinishWayCount; ++i) EXPECT_EQ(Way(i)->GetName(), "NO_KALVEXA") << i;

    ASSERT_TRUE(Driver().TapText(Text("FINISH_HIM2")));  // refused: a warning, the choice stays
    EXPECT_TRUE(Visible(Text("NO_KALVEXA")));
    EXPECT_FALSE(Game().IsCleared());
    ASSERT_TRUE(Driver().TapText(Text("OK")));
    ASSERT_TRUE(Driver().TapText(Text("FINISH_HIM1")));
    EXPECT_TRUE(Game().IsCleared());
    EXPECT_EQ(Layer().GetEndingNumber(), 2);
}

TEST_F(BossTest, AnUnmasteredSkillGreysItsWayAndIsNamedInTheWarning) {
    // Enough for the dearest way, so only a missing skill can refuse one.
    Game().SetPlayerAsset(GameData::ASSET_KALVEXA, 5000);
    for (const FinishWay& way : kFinishWays) {
        // Some ways need no skill and hold null here.
        if (way.skill) Master(way.skill);
    }
    Game().FindSkill("S_GANG")->SetLevel(0);
    GoToCourt(100);
    Driver().StepSeconds(2.1f);
    for (int i = 0; i < kFinishWayCount; ++i) EXPECT_EQ(Way(i)->GetName(), i == 2 ? "NO_SKILL" : "") << i;
    ASSERT_TRUE(Driver().TapText(Text("FINISH_HIM3")));
    std::string warning = Text("NO_SKILL");
    // The 7 is the length of "{SKILL}". The skill's name goes through GetNameUr before it is put
    // in.
    warning.replace(warning.find("{SKILL}"), 7, GameState::getInstance().GetNameUr(Text("S_GANG")));
    EXPECT_TRUE(Visible(warning));
    ASSERT_TRUE(Driver().TapText(Text("OK")));
    // The sixth way leads to ending 10: ending numbers do not simply follow the order of the ways.
    ASSERT_TRUE(Driver().TapText(Text("FINISH_HIM6")));
    EXPECT_EQ(Layer().GetEndingNumber(), 10);
}

// Every way at its wages and one coin under them, all skills mastered: one under, the way is
// refused with "NO_KALVEXA" and the run goes on; at them, it opens and leads to its ending.
TEST_F(BossTest, EachWayOpensAtItsWagesAndIsRefusedOneUnder) {
    struct Case {
        int wages;
        int ending;
    };
    // The index is the way's number, first way 0. Wages rise along the table but endings do not:
    // 3500 leads to 10, 4000 to 7.
    const Case kWays[] = {{1000, 2}, {1500, 3},  {2000, 4}, {2500, 5},
                          {3000, 6}, {3500, 10}, {4000, 7}, {5000, 8}};
    for (int i = 0; i < 8; ++i) {
        for (int wages : {kWays[i].wages - 1, kWays[i].wages}) {
            if (wages < 1000) continue;  // below every way: the first ending at once (above)
            SCOPED_TRACE("way " + std::to_string(i) + " with " + std::to_string(wages));
            GameState::getInstance().CreateGame();
            Game().NewGame();
            Game().SetGameMain(&host);
            Game().TutorialDone(1);
            // With every needed skill at its top, a refusal can only come from the wages.
            for (const char* skill :
                 {"S_GANG", "S_WRESTLING", "S_CHAIN", "S_CHANGE_BRAIN", "S_BUY_COMPANY", "S_SPACESHIP"}) {
                Master(skill);
            }
            Game().SetPlayerAsset(GameData::ASSET_KALVEXA, wages);
            Show(EventType::Accuse);
            // Takes the question away and goes straight to the choice, so no draw or verdict is
            // needed.
            Layer().GetContent()->RemoveAllChildren();
            Layer().FinishHim();  // as a won trial does
            Driver().StepSeconds(2.1f);
            ASSERT_NE(Way(i), nullptr);
            bool enough = wages == kWays[i].wages;
            EXPECT_EQ(Way(i)->GetName(), enough ? "" : "NO_KALVEXA");
            ASSERT_TRUE(Driver().TapText(Text(("FINISH_HIM" + std::to_string(i + 1)).c_str())));
            if (enough) {
                EXPECT_TRUE(Game().IsCleared());
                EXPECT_EQ(Layer().GetEndingNumber(), kWays[i].ending);
            } else {
                EXPECT_TRUE(Visible(Text("NO_KALVEXA")));
                EXPECT_FALSE(Game().IsCleared());
            }
            Layer().Close();
            Driver().Step(2);
        }
    }
}

TEST_F(BossTest, CallingInSickWinsTheDayOffOrClosesWithoutACallback) {
    // The scripted draw counts from 0, so face 6 is draw 5 and face 1 is draw 0. Only the 6 wins
    // the day off.
    for (int face : {6, 1}) {
        SCOPED_TRACE(face);
        // The winning face runs first; its OffDay would otherwise still be recorded when the
        // losing one is checked.
        host.calls.clear();
        EventData record(ToInt(EventType::Ill), -1);
        record.onClose = [this] { order.push_back("close"); };
        order.clear();
        ScriptDraws({face - 1});
        Show(record);
        EXPECT_TRUE(host.Called("Sick"));
        ASSERT_TRUE(Driver().TapText(Text("MINI_EVENT_CONTENT6_S1")));
        EXPECT_TRUE(Visible(Text("BOSS_DLG1")));
        Driver().StepSeconds(1.1f);
        ASSERT_TRUE(Visible(Text("CALL_CAUSE")));
        ASSERT_TRUE(Driver().TapText(Text("LEAVE_CAUSE9")));
        Driver().StepSeconds(5.5f);
        EXPECT_EQ(host.Called("OffDay"), face == 6);
        // The record closes exactly once whichever face came up; the day off itself reaches the
        // host as OffDay.
        EXPECT_EQ(order, (std::vector<std::string>{"close"}));
    }
}

TEST_F(BossTest, TheWeekendCallMakesItAWorkdayAndOffersTheCallList) {
    Show(EventType::WeekendWork);
    EXPECT_TRUE(host.Called("WorkDay"));
    EXPECT_EQ(Layer().GetPlayedEffects(), (std::vector<std::string>{"PHONE_RING"}));
    ASSERT_TRUE(Driver().TapText(Text("EVENT_WEEKEND_WORK_S1")));
    Driver().StepSeconds(1.1f);
    EXPECT_TRUE(Visible(Text("CALL_CAUSE")));
    // In this run the excuse resting on S_THREAT is replaced by a line naming the skill it needs.
    std::string needsThreat = Text("NEED_SKILL");
    needsThreat.replace(needsThreat.find("{SKILL}"), 7, Text("S_THREAT"));
    EXPECT_TRUE(Visible(needsThreat));
    EXPECT_TRUE(Visible(Text("LEAVE_CAUSE8")));
    EXPECT_FALSE(Visible(Text("LEAVE_CAUSE9")));  // not sick
}

}  // namespace
