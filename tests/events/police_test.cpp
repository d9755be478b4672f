// The police chain: running is a confrontation whose loss, like surrendering, leads to the
// arrest, and the arrest's only answer is death by punishment.
#include "content/text_assembly.h"
#include "events/event_card.h"
#include "support/event_fixture.h"
#include "ui/item_layer_base.h"

namespace {

// The host only records what the events ask of it. A follow-up event waits in host.queue until the
// test shows it by hand, which lets each link of the chain be checked before the next one starts.
class PoliceTest : public EventTest {
  protected:
    void SetUp() override {
        EventTest::SetUp();
        // With every step marked done, no tutorial step is still open when a confrontation starts.
        for (int step = 0; step < GameData::kTutorialCount; ++step) Game().TutorialDone(step);
    }
    // After the boss's outburst, the list of excuses.
    void Excuse(const char* key) {
        Driver().StepSeconds(1.1f);
        engine::Node* caption = Driver().Find(Text(key));
        // A failed ASSERT leaves only this helper; the calling test runs on and fails again at its
        // later checks.
        ASSERT_NE(caption, nullptr) << key;
        ASSERT_TRUE(Driver().TapNode(caption));
    }
    // Answers are chosen by the tag of their balloon, which is the answer's index: on the police
    // card 0 runs away and 1 surrenders. An index without a balloon is reported and gives false,
    // so the ASSERT_TRUE around the call ends the test.
    bool Answer(int index) {
        for (const auto& child : Layer().GetContent()->GetChildren()) {
            if (auto* card = dynamic_cast<EventCard*>(child.get())) {
                if (engine::Node* balloon = card->GetMenu()->GetChildByTag(index))
                    return Driver().TapNode(balloon);
            }
        }
        ADD_FAILURE() << "no balloon " << index << " on a card";
        return false;
    }
};

TEST_F(PoliceTest, SurrenderLeadsToTheArrestAndTheArrestToDeathByPunishment) {
    Show(Recorded(EventType::Police));
    ASSERT_TRUE(Answer(1));
    Driver().Step();
    EXPECT_FALSE(Layer().IsVisible());
    EXPECT_EQ(order, (std::vector<std::string>{"close"}));
    ASSERT_EQ(host.QueuedTypes(), (std::vector<int>{ToInt(EventType::Arrest)}));
    EXPECT_EQ(host.queue.front().value, -1);

    // The event is copied out first, because clear() destroys the element that front() refers to.
    // The queue is emptied so that the next check sees only what the arrest itself adds.
    EventData arrest = host.queue.front();
    host.queue.clear();
    Show(arrest);
    ASSERT_TRUE(Driver().TapText(Text("DAMN")));
    EXPECT_TRUE(host.Called("Die(6)"));
    ASSERT_EQ(host.QueuedTypes(), (std::vector<int>{ToInt(EventType::Death)}));

    // Read before the death is shown, since showing it is what raises the count and adds the tomb.
    int deaths = GameState::getInstance().GetDeathCount();
    Show(host.queue.front());
    // The expected text is built for cause 6 and first checked to name the punishment. Without
    // that, a wrong cause text could match itself on the screen and go unnoticed.
    std::string cause =
        GameState::getInstance().CreateDeadText(false, Game().GetDay() + 1, Game().GetKalvexa(), 6);
    EXPECT_NE(cause.find(Text("DEAD_PUNISHMENT")), std::string::npos);
    EXPECT_NE(Driver().Find(Text("1ST_DEATH") + "\n" + cause), nullptr);
    EXPECT_EQ(GameState::getInstance().GetDeathCount(), deaths + 1);
    ASSERT_FALSE(GameState::getInstance().GetTombList().empty());
    EXPECT_EQ(GameState::getInstance().GetTombList().back().reason, 6);
}

TEST_F(PoliceTest, RunningAwayWonLetsTheWorkerGoHome) {
    Game().AddRelative(0, 95);  // named as the excuse, he makes it a certain win
    Show(Recorded(EventType::Police));
    ASSERT_TRUE(Answer(0));
    Excuse("LEAVE_CAUSE2");
    // The slot is tapped by its position, not by a caption; slot 0 is where the relative added
    // above is expected.
    Driver().TapAt(ItemLayerBase::SlotPosition(0).x, ItemLayerBase::SlotPosition(0).y);
    ASSERT_TRUE(Driver().TapText(Text("USE")));
    Driver().StepSeconds(3);
    EXPECT_TRUE(host.Called("PrepareToLeave(false)"));
    // An empty queue is what tells the win from the loss: no arrest follows.
    EXPECT_TRUE(host.queue.empty());
    EXPECT_EQ(order, (std::vector<std::string>{"close"}));  // the record's own success is replaced
    EXPECT_FALSE(Layer().IsVisible());
}

TEST_F(PoliceTest, RunningAwayLostLeadsToTheArrest) {
    Show(Recorded(EventType::Police));
    ASSERT_TRUE(Answer(0));
    Excuse("LEAVE_CAUSE8");  // no excuse: a certain loss
    Driver().StepSeconds(3);
    // Won or lost, the card closes once; after a loss the worker is not sent home and the arrest
    // is queued instead.
    EXPECT_FALSE(host.Called("PrepareToLeave(false)"));
    EXPECT_EQ(host.QueuedTypes(), (std::vector<int>{ToInt(EventType::Arrest)}));
    EXPECT_EQ(order, (std::vector<std::string>{"close"}));
}

}  // namespace
