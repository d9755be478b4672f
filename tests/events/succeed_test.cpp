// The ghost of the dead worker offers his points to the one who succeeds him: taken,
// declined after a question, or left for the title.
#include "content/text_assembly.h"
#include "engine/core/notification_center.h"
#include "scenes/title_scene.h"
#include "support/event_fixture.h"

namespace {

// Whether the scene now running holds a layer of this kind (the scene switched to).
template <typename T>
bool RunningSceneHolds() {
    // Only the scene's direct children are looked at, and a class derived from T counts as well.
    // Without a running scene the answer is false, not a crash.
    engine::Scene* scene = engine::Director::Get().GetRunningScene();
    if (scene == nullptr) return false;
    for (const auto& child : scene->GetChildren()) {
        if (dynamic_cast<T*>(child.get()) != nullptr) return true;
    }
    return false;
}

class SucceedTest : public EventTest {
  protected:
    // The base comes first, since it sets up the game that is started over here. The new run
    // carries the dead worker's name and his 40 points, the two values the tests look for on the
    // card.
    void SetUp() override {
        EventTest::SetUp();
        Game().NewGame("Lee", 40);
        Game().SetGameMain(&host);
    }
    // The callback reports SucceedEnd to the host, so the tests can tell an offer that was closed
    // by an answer from one that is still open or was left for the title.
    void Offer() {
        EventData offer(ToInt(EventType::SucceedOffer), 0);
        offer.onClose = [this] { host.SucceedEnd(); };
        Show(offer);
    }
    // The question names the points at stake, so the 40 here has to match the one given to
    // NewGame.
    std::string Question() {
        std::string text = Text("NOT_NEED_QUESTION");
        ReplaceString(text, "{NUMBER}", 40);
        return text;
    }
};

TEST_F(SucceedTest, TheGhostNamesTheDeadWorkerAndHisPoints) {
    Offer();
    std::string words = Text("GHOST");
    ReplaceString(words, "{NAME}", "Lee");
    EXPECT_TRUE(Driver().Visible(Driver().Find(words)));
    EXPECT_TRUE(Driver().Visible(Driver().Find("40")));
    EXPECT_EQ(Layer().GetPlayedEffects(), (std::vector<std::string>{"GHOST"}));
    // No music plays under the ghost; the effect checked above is the only one the layer has
    // played.
    EXPECT_FALSE(GameSound::getInstance().IsPlaying());
}

TEST_F(SucceedTest, ContinuingHandsThePointsToTheMainScreen) {
    Offer();
    ASSERT_TRUE(Driver().TapText(Text("CONTINUE")));
    Driver().Step();
    // The host merely notes the call and takes nothing over, which is why the 40 points are still
    // in the game afterwards.
    EXPECT_EQ(host.calls.back(), "SucceedEnd");
    EXPECT_EQ(Game().GetSucceedPoint(), 40);  // the main screen takes them over
    EXPECT_FALSE(Layer().IsVisible());
}

TEST_F(SucceedTest, DecliningAsksFirstAndOnlyYesDropsThePoints) {
    Offer();
    ASSERT_TRUE(Driver().TapText(Text("MINI_EVENT_CONTENT15_S2")));
    EXPECT_TRUE(Driver().Visible(Driver().Find(Question())));
    ASSERT_TRUE(Driver().TapText(Text("NO")));
    // "No" removes the question alone: the offer stays open with its points untouched, and the
    // question can be asked a second time below.
    EXPECT_EQ(Driver().Find(Question()), nullptr);
    EXPECT_TRUE(Layer().IsVisible());
    EXPECT_EQ(Game().GetSucceedPoint(), 40);
    EXPECT_FALSE(host.Called("SucceedEnd"));

    ASSERT_TRUE(Driver().TapText(Text("MINI_EVENT_CONTENT15_S2")));
    ASSERT_TRUE(Driver().TapText(Text("YES")));
    Driver().Step();
    EXPECT_EQ(Game().GetSucceedPoint(), 0);
    EXPECT_TRUE(host.Called("SucceedEnd"));
    EXPECT_FALSE(Layer().IsVisible());
}

TEST_F(SucceedTest, AnAnswerToSomeoneElsesQuestionLeavesTheOfferOpen) {
    Offer();
    // Both answers are posted straight under the offer's own notification name, with no question
    // open. Neither is a "yes", so neither may close the offer or drop the points.
    engine::NotificationCenter::Get().Post("NotNeed", "CANCEL");
    engine::NotificationCenter::Get().Post("NotNeed", "POPUP");
    // Frames are run before looking, so that a close put off to a later frame would show as well.
    Driver().Step(2);
    EXPECT_TRUE(Layer().IsVisible());
    EXPECT_EQ(Game().GetSucceedPoint(), 40);
}

TEST_F(SucceedTest, BackToTitleHandsNothingOver) {
    Offer();
    ASSERT_TRUE(Driver().TapText(Text("BACK_TO_TITLE")));
    Driver().Step(2);
    EXPECT_TRUE(RunningSceneHolds<Title>());
    // Leaving for the title must not run the offer's callback, or the run would go on behind the
    // title.
    EXPECT_FALSE(host.Called("SucceedEnd"));
}

}  // namespace
