// The event screen as a container: how an event closes, in what order its callbacks run,
// and when the next record may follow.
#include "events/event_layer.h"

#include "engine/audio/audio_engine.h"
#include "engine/core/actions.h"
#include "support/event_fixture.h"

namespace {

class EventLayerTest : public EventTest {};

TEST_F(EventLayerTest, TypesWithoutACardCloseAtOnceAndStillRunOnClose) {
    for (int type : {-1, 6, 16, 50, 55}) {
        order.clear();
        EventData record = Recorded(EventType::Death);
        record.type = type;
        Show(record);
        EXPECT_FALSE(Layer().IsVisible()) << type;
        EXPECT_EQ(order, (std::vector<std::string>{"close"})) << type;
    }
}

TEST_F(EventLayerTest, AnAnswerThatOnlyClosesRunsOnCloseAloneAndHidesTheScreen) {
    Show(Recorded(EventType::TryLeave));
    EXPECT_TRUE(Layer().IsVisible());
    ASSERT_TRUE(Driver().TapText(Text("LEAVE_ANSWER2")));
    EXPECT_EQ(order, (std::vector<std::string>{"close"}));
    EXPECT_FALSE(Layer().IsVisible());
    EXPECT_EQ(Layer().GetFinalAnswer(), 1);
    EXPECT_EQ(Layer().GetContent()->GetChildrenCount(), 0u);
    EXPECT_TRUE(host.Called("RefreshStatusLayer"));
}

TEST_F(EventLayerTest, TheRecordMayBeDroppedAsSoonAsItIsShown) {
    {
        EventData record = Recorded(EventType::Fall);
        Layer().SetEvent(record);
    }
    Driver().Step();
    ASSERT_TRUE(Driver().TapText(Text("OK")));
    EXPECT_EQ(order, (std::vector<std::string>{"close"}));
}

// A confrontation ends inside an action; its callbacks then run a frame later, and the
// screen holds the clock (stays up) until they have, so the queue cannot hand over the
// next record in between.
TEST_F(EventLayerTest, SuccessFromAnActionRunsBothCallbacksBeforeTheScreenLetsGo) {
    Show(Recorded(EventType::TryLeave));
    std::vector<bool> visibleWhenRun;
    Layer().RunAction(engine::CallFunc::Create([this] { Layer().Success(); }));
    Driver().Step();
    EXPECT_TRUE(order.empty());
    EXPECT_TRUE(Layer().IsVisible());
    EXPECT_EQ(Layer().GetContent()->GetChildrenCount(), 0u);
    Driver().Step();
    EXPECT_EQ(order, (std::vector<std::string>{"success", "close"}));
    EXPECT_FALSE(Layer().IsVisible());
}

TEST_F(EventLayerTest, FailRunsOnFailureThenOnClose) {
    Show(Recorded(EventType::TryLeave));
    Layer().Fail();
    Driver().Step();
    EXPECT_EQ(order, (std::vector<std::string>{"failure", "close"}));
}

TEST_F(EventLayerTest, AnEventShownFromACallbackStaysShown) {
    EventData first = Recorded(EventType::Fall);
    first.onClose = [this] { Layer().SetEvent(EventData(ToInt(EventType::Summer), -1)); };
    Show(first);
    ASSERT_TRUE(Driver().TapText(Text("OK")));
    Driver().Step();
    EXPECT_TRUE(Layer().IsVisible());
    EXPECT_EQ(Layer().GetEventType(), ToInt(EventType::Summer));
    EXPECT_NE(Driver().Find(Text("EVENT_SUMMER_TEXT")), nullptr);
}

// A closed event's pending steps (the faces of a roll, the boss's reaction) die with it.
TEST_F(EventLayerTest, NothingOfAClosedRollReachesTheNextEvent) {
    Game().TutorialDone(1);
    Show(Recorded(EventType::TryLeave));
    ASSERT_TRUE(Driver().TapText(Text("LEAVE_ANSWER1")));
    Driver().StepSeconds(1.1f);
    ASSERT_TRUE(Driver().TapText(Text("LEAVE_CAUSE8")));  // the boss's win, a second away
    Layer().Close();
    Driver().Step();
    order.clear();
    Show(Recorded(EventType::Fall));
    Driver().StepSeconds(3.0f);
    EXPECT_TRUE(order.empty());
    EXPECT_TRUE(Driver().Visible(Driver().Find(Text("EVENT_FALL_TEXT"))));
    EXPECT_EQ(Driver().Find(Text("BOSS_DLG2")), nullptr);
}

// The jingle of a lost confrontation (longer than the second the boss's win stays) plays on
// past the close, and leaves the cache only once it has ended.
TEST_F(EventLayerTest, TheLostConfrontationsJinglePlaysOnPastTheClose) {
    Game().TutorialDone(1);
    Show(Recorded(EventType::TryLeave));
    ASSERT_TRUE(Driver().TapText(Text("LEAVE_ANSWER1")));
    Driver().StepSeconds(1.1f);
    ASSERT_TRUE(Driver().TapText(Text("LEAVE_CAUSE8")));  // "no": the boss wins at once
    const std::vector<int>& playing = GameSound::getInstance().GetPlayingEffects();
    ASSERT_FALSE(playing.empty());
    int jingle = playing.back();
    engine::AudioEngine& audio = engine::AudioEngine::Get();
    std::string path = audio.GetPath(jingle);
    ASSERT_EQ(path, GameSound::getInstance().GetSoundName("FAILED"));
    // Held, so it cannot end by itself while the frames run faster than the clock.
    audio.Pause(jingle);
    Driver().StepSeconds(1.2f);
    ASSERT_EQ(order, (std::vector<std::string>{"failure", "close"}));
    EXPECT_FALSE(Layer().IsVisible());
    EXPECT_TRUE(Layer().GetPlayedEffects().empty());
    EXPECT_EQ(audio.GetState(jingle), engine::AudioState::Paused);  // not stopped by the close
    EXPECT_TRUE(audio.IsCached(path));
    GameSound::getInstance().StopAllEffect();  // its end
    EXPECT_FALSE(audio.IsCached(path));
}

TEST_F(EventLayerTest, EffectsPlayedDuringAnEventAreForgottenWhenItCloses) {
    Show(EventType::Dung);
    EXPECT_EQ(Layer().GetPlayedEffects(), (std::vector<std::string>{"FAILED"}));
    ASSERT_TRUE(Driver().TapText(Text("DAMN")));
    EXPECT_TRUE(Layer().GetPlayedEffects().empty());
}

}  // namespace
