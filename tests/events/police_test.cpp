// The police chain: running is a confrontation whose loss, like surrendering, leads to the
// arrest, and the arrest's only answer is death by punishment.
#include "content/text_assembly.h"
#include "event_fixture.h"
#include "events/event_card.h"

namespace {

class PoliceTest : public EventTest {
  protected:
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

    EventData arrest = host.queue.front();
    host.queue.clear();
    Show(arrest);
    ASSERT_TRUE(Driver().TapText(Text("DAMN")));
    EXPECT_TRUE(host.Called("Die(6)"));
    ASSERT_EQ(host.QueuedTypes(), (std::vector<int>{ToInt(EventType::Death)}));

    int deaths = GameState::getInstance().GetDeathCount();
    Show(host.queue.front());
    std::string cause =
        GameState::getInstance().CreateDeadText(false, Game().GetDay() + 1, Game().GetKalvexa(), 6);
    EXPECT_NE(cause.find(Text("DEAD_PUNISHMENT")), std::string::npos);
    EXPECT_NE(Driver().Find(Text("1ST_DEATH") + "\n" + cause), nullptr);
    EXPECT_EQ(GameState::getInstance().GetDeathCount(), deaths + 1);
    ASSERT_FALSE(GameState::getInstance().GetTombList().empty());
    EXPECT_EQ(GameState::getInstance().GetTombList().back().reason, 6);
}

}  // namespace
