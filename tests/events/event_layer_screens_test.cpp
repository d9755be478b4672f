// The event screen's own screens in all three languages, kept under KALVEXA_KEEP_SCREENSHOTS
// for looking at: the excuse lists, the contest, the die, the boss's level-up, the trial's
// question and the ways to finish him. What the player must be able to read is checked.
#include "events/trial.h"
#include "support/event_fixture.h"
#include "support/pill_check.h"
#include "ui/vs_layer.h"

namespace {

// Walks through the event screen's scenes once per language, taking a picture at each stop and
// checking at most of them that no visible label runs off the screen. Each round boots the
// language, prepares the worker, and then goes through the leave card, the sick call, a win that
// levels the boss up, and the trial. Each event has to be closed or played out before the next is
// shown.
class EventScreensTest : public EventTest {
  protected:
    // Every label of the content fits the screen's width.
    void ExpectLabelsFit() {
        // Walks the tree with a stack instead of recursion. Children are pushed before the label
        // is looked at, so those under a hidden node are visited too and each is judged by its own
        // visibility.
        std::vector<engine::Node*> stack{Layer().GetContent()};
        while (!stack.empty()) {
            engine::Node* node = stack.back();
            stack.pop_back();
            for (const auto& child : node->GetChildren()) stack.push_back(child.get());
            auto* label = dynamic_cast<engine::Label*>(node);
            if (label == nullptr || !Driver().Visible(label)) continue;
            // Both edges are taken in world space, so the scale and place of the parents count.
            // The limits leave one unit of slack on either side of the 640 wide screen.
            engine::Vec2 left = label->ConvertToWorldSpace({0, 0});
            engine::Vec2 right = label->ConvertToWorldSpace({label->GetContentSize().width, 0});
            EXPECT_GE(left.x, -1) << label->GetString();
            EXPECT_LE(right.x, 641) << label->GetString();
        }
    }
};

TEST_F(EventScreensTest, EveryScreenInEveryLanguage) {
    for (int language : {GameSetting::LANGUAGE_KOR, GameSetting::LANGUAGE_ENG, GameSetting::LANGUAGE_JPN}) {
        SCOPED_TRACE(language);
        Boot(static_cast<GameSetting::Language>(language));
        Game().TutorialDone(1);
        // Skills, relative, doll and sickness together fill the list with excuses that can be
        // given, not just reasons why they cannot.
        Game().FindSkill("S_ACTING")->SetLevel(1);
        Game().FindSkill("S_THREAT")->SetLevel(2);
        Game().AddRelative(1, 72);
        Game().AddItem("ITEM_DOLL", 1);
        host.sick = true;

        Show(EventType::TryLeave);
        Shot("card_try_leave");
        ASSERT_TRUE(Driver().TapText(Text("LEAVE_ANSWER1")));
        // Only a few frames, as the boss's surprise is gone after about a second.
        Driver().Step(5);
        Shot("boss_block");
        ExpectLabelsFit();
        Driver().StepSeconds(1.1f);
        Shot("excuses_sick");
        ExpectLabelsFit();
        ASSERT_TRUE(Driver().TapText(Text("LEAVE_CAUSE7")));
        Driver().StepSeconds(0.6f);
        Shot("contest_threat");
        ASSERT_TRUE(Driver().TapText(Text("OK")));
        Driver().StepSeconds(1.0f);
        Shot("dice");
        // Closed in the middle of the roll; its pending steps end with it and cannot disturb the
        // next card.
        Layer().Close();
        Driver().Step(2);

        Show(EventType::Ill);
        ASSERT_TRUE(Driver().TapText(Text("MINI_EVENT_CONTENT6_S1")));
        Driver().StepSeconds(1.1f);
        Shot("excuses_call");
        ExpectLabelsFit();
        Layer().Close();
        Driver().Step(2);

        // A win adds 3 to these 8, enough for a new level, and threat at level 9 makes that win
        // certain without a roll.
        Game().SetPlayerAsset(GameData::ASSET_BOSS_SKILL5_EXP, 8);
        Game().FindSkill("S_THREAT")->SetLevel(9);
        Show(EventType::TryLeave);
        ASSERT_TRUE(Driver().TapText(Text("LEAVE_ANSWER1")));
        Driver().StepSeconds(1.1f);
        ASSERT_TRUE(Driver().TapText(Text("LEAVE_CAUSE7")));
        ASSERT_TRUE(Driver().TapText(Text("OK")));
        // The regret comes first and the level-up about two seconds later, so each needs its own
        // wait and picture.
        Driver().StepSeconds(1.5f);
        Shot("boss_regret");
        ExpectLabelsFit();
        Driver().StepSeconds(2.0f);
        Shot("boss_level_up");
        ExpectLabelsFit();
        Driver().StepSeconds(2.5f);

        Game().SetPlayerAsset(GameData::ASSET_KALVEXA, 3200);
        Game().FindSkill("S_GANG")->SetLevel(Game().FindSkill("S_GANG")->GetData()->GetMax());
        // Scripted before the trial is shown, so that the yes below leads to the ways to finish
        // him in every language.
        ScriptDraws({100});
        Show(EventType::Accuse);
        Shot("trial_question");
        ExpectLabelsFit();
        pill_check::ExpectPillsClear(Driver(), "trial question");
        ASSERT_TRUE(Driver().TapText(Text("YES")));
        Driver().StepSeconds(4.2f);
        Shot("finish_him");
        ExpectLabelsFit();
        ASSERT_TRUE(Driver().TapText(Text("FINISH_HIM4")));
        Shot("finish_him_refused");
    }
}

}  // namespace
