// The relative picker: the chance each age gives, and what choosing one spends.
#include "ui/relative_layer.h"

#include "engine/render/label.h"
#include "support/screen_fixture.h"

namespace {

// The relatives themselves live in the game state, so a test adds them first and then calls
// Refresh to bring them into the picker. handedBack records the tag that each use passes to the
// callback.
class RelativeLayerTest : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        relatives = RelativeLayer::create();
        ASSERT_NE(relatives, nullptr);
        Scene().AddChild(relatives, 20);
        relatives->SetUseCallback([this](engine::Node* node) { handedBack.push_back(node->GetTag()); });
    }
    void TearDown() override {
        relatives.reset();
        ScreenTest::TearDown();
    }
    // Taps the place of a slot whether or not it holds a card, so the caller must know the order
    // of the list.
    void TapSlot(int slot) {
        engine::Vec2 at = ItemLayerBase::SlotPosition(slot);
        Driver().TapAt(at.x, at.y);
    }

    std::shared_ptr<RelativeLayer> relatives;
    std::vector<int> handedBack;
};

// The face a relative needs is 6 - (age - 40) / 10, truncated toward zero; his rate is 7 less.
TEST_F(RelativeLayerTest, AgeGivesTheDieFace) {
    struct Case {
        int age, rate, face;
    };
    // At 65, 25 / 10 gives 2, so the face is 4 and the rate 3. At 39, -1 / 10 truncates to 0 and
    // the face stays 6. At 30, -10 / 10 is -1, which gives face 7: no die shows it, and the rate
    // is 0.
    for (Case c : {Case{40, 1, 6}, Case{49, 1, 6}, Case{65, 3, 4}, Case{95, 6, 1}, Case{39, 1, 6},
                   Case{31, 1, 6}, Case{30, 0, 7}, Case{25, 0, 7}, Case{99, 6, 1}}) {
        EXPECT_EQ(RelativeLayer::SuccessRate(c.age), c.rate) << c.age;
        EXPECT_EQ(RelativeLayer::NeededFace(c.age), c.face) << c.age;
    }
}

TEST_F(RelativeLayerTest, ChoosingARelativeHandsBackHisFaceAndSpendsHim) {
    Game().AddRelative(0, 65);
    Game().AddRelative(3, 91);
    relatives->Refresh();
    Driver().Step();
    EXPECT_TRUE(Driver().Visible(Driver().Find(Text("WHO_DIE"))));
    EXPECT_TRUE(Driver().Visible(Driver().Find("91")));
    // Slot 1 is the relative added second, aged 91: 51 / 10 gives 5, so he needs face 1 and his
    // rate is 6 of 6.
    TapSlot(1);
    EXPECT_EQ(relatives->GetHelpLabel()->GetString(), std::string(Text("SUCCESS_RATE")) + ":6/6");
    Screenshot("relative_list_kor");
    ASSERT_TRUE(Driver().TapText(Text("USE")));
    Driver().Step();
    EXPECT_EQ(handedBack, (std::vector<int>{1}));
    EXPECT_FALSE(relatives->IsVisible());
    // Only the chosen relative is spent; the one aged 65 remains.
    ASSERT_EQ(Game().GetRelativeList().size(), 1u);
    EXPECT_EQ(Game().GetRelativeList()[0]->GetAge(), 65);
}

TEST_F(RelativeLayerTest, WithoutRelativesTheListSaysSo) {
    relatives->Refresh();
    Driver().Step();
    EXPECT_TRUE(Driver().Visible(Driver().Find(Text("NO_RELATIVE"))));
    EXPECT_EQ(Driver().Find(Text("WHO_DIE")), nullptr);
    EXPECT_FALSE(relatives->GetUseButton()->IsEnabled());
}

}  // namespace
