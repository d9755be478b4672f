/*
 * Drives a scrolling layer with queued touches and a manual clock to fix the limits between a tap,
 * a long tap and a drag. The fixture puts one 100 x 100 item in the layer; the tests press at it
 * through Touch, then read which handler the recording subclass saw and where the content node
 * came to rest. The content position carries over from one Touch to the next, so a later press at
 * the same point may meet something else.
 */
#include "ui/scroll_layer.h"

#include "support/ui_fixture.h"

namespace {

// Remembers which item answered and how.
class RecordingScroll : public ScrollLayer {
  public:
    void TouchEvent(engine::Node* item) override { taps.push_back(item->GetName()); }
    void TouchLongEvent(engine::Node* item) override { longTaps.push_back(item->GetName()); }
    std::vector<std::string> taps, longTaps;
};

class ScrollLayerTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        UseManualClock();
        scroll_ = std::make_shared<RecordingScroll>();
        ASSERT_TRUE(scroll_->init());
        scroll_->SetPosition(20, 100);
        // Content of 1000 x 1000 seen through a 600 x 600 window leaves 1000 - 600 = 400 points of
        // travel on either axis, the limit the scroll test runs into.
        scroll_->SetScrollArea(1000, 1000, 600, 600);
        Scene().AddChild(scroll_);
        AddItem("first", 100, 100);
        Driver().Step();
    }
    // An item has to go into both places: the scroll node carries it along with the content, and
    // the touch item array is the list the layer takes its candidates from, where a later entry
    // wins an overlap.
    std::shared_ptr<engine::Node> AddItem(const std::string& name, float x, float y) {
        auto item = engine::Node::Create();
        item->SetName(name);
        item->SetContentSize({100, 100});
        item->SetPosition(x, y);
        scroll_->GetScrollNode()->AddChild(item);
        scroll_->GetTouchItemArray().push_back(item);
        return item;
    }
    // Presses at the item "first" (content (100, 100), layer at (20, 100)), moves by
    // `steps`, then lifts after `heldMs`.
    void Touch(const std::vector<engine::Vec2>& steps, int64_t heldMs = 50) {
        auto& director = engine::Director::Get();
        engine::Vec2 at{120, 200};
        director.QueueTouch(engine::TouchPhase::Began, at);
        Driver().Step();
        for (engine::Vec2 step : steps) {
            at = at + step;
            director.QueueTouch(engine::TouchPhase::Moved, at);
        }
        Driver().Step();
        // The hold is made by moving the manual clock, so the 299 and 300 ms cases do not depend
        // on the speed of the machine.
        AdvanceClock(heldMs);
        director.QueueTouch(engine::TouchPhase::Ended, at);
        Driver().Step();
    }
    std::shared_ptr<RecordingScroll> scroll_;
};

TEST_F(ScrollLayerTest, MovementsSummingTo99StillTapAndTo100DoNot) {
    Touch({{33, 0}, {33, 0}, {33, 0}});
    EXPECT_EQ(scroll_->taps, (std::vector<std::string>{"first"}));
    EXPECT_FLOAT_EQ(scroll_->GetScrollNode()->GetPositionX(), 99);  // the content followed the finger

    // The first drag left the content at 99. Without this reset the second press would miss the
    // item, and its missing tap would prove nothing.
    scroll_->GetScrollNode()->SetPosition(0, 0);
    Touch({{25, 0}, {25, 0}, {25, 0}, {25, 0}});
    EXPECT_EQ(scroll_->taps.size(), 1u);
    EXPECT_TRUE(scroll_->longTaps.empty());
}

TEST_F(ScrollLayerTest, SubPointTremblingNeverCancelsATap) {
    // 150 x 0.9 comes to 135 points, past the limit of 100, so a tap here shows that movements
    // below one point are not added up.
    std::vector<engine::Vec2> tremble(150, {0.9f, 0.0f});
    Touch(tremble);
    EXPECT_EQ(scroll_->taps, (std::vector<std::string>{"first"}));
}

TEST_F(ScrollLayerTest, HeldFor299msIsATapAnd300msALongTap) {
    Touch({}, 299);
    Touch({}, 300);
    EXPECT_EQ(scroll_->taps, (std::vector<std::string>{"first"}));
    EXPECT_EQ(scroll_->longTaps, (std::vector<std::string>{"first"}));
}

TEST_F(ScrollLayerTest, LaterOfTwoOverlappingItemsWinsAndHiddenItemsAreSkipped) {
    auto second = AddItem("second", 120, 110);
    Touch({});
    second->SetVisible(false);
    Touch({});
    EXPECT_EQ(scroll_->taps, (std::vector<std::string>{"second", "first"}));
}

TEST_F(ScrollLayerTest, ScrollStaysInsideTheAreaAndCheckScrollOnlyLowers) {
    Touch({{500, 500}});
    EXPECT_EQ(scroll_->GetScrollNode()->GetPosition(), engine::Vec2(400, 400));
    // From (400, 400) this asks for x = -500 and stops at 0, while y keeps its 400.
    Touch({{-900, 0}});
    EXPECT_FLOAT_EQ(scroll_->GetScrollNode()->GetPositionX(), 0);

    // An area no wider than the window cannot move sideways at all.
    scroll_->SetScrollArea(600, 1000, 600, 600);
    scroll_->CheckScroll();
    EXPECT_EQ(scroll_->GetScrollNode()->GetPosition(), engine::Vec2(0, 400));
    Touch({{50, -20}});
    EXPECT_EQ(scroll_->GetScrollNode()->GetPosition(), engine::Vec2(0, 380));
}

TEST_F(ScrollLayerTest, TouchesOutsideTheWindowOrWhileUntouchableAreNotClaimed) {
    scroll_->SetTouchable(false);
    Touch({});
    // Touch is allowed again so that the next tap is refused for its position alone.
    scroll_->SetTouchable(true);
    Driver().TapAt(700, 900);  // beyond the 600 x 600 window
    EXPECT_TRUE(scroll_->taps.empty());
}

}  // namespace
