// The relative picker: the chance it shows for each relative, and what choosing one spends.
#include "ui/relative_layer.h"

#include "ui/odds_text.h"

#include "engine/render/label.h"
#include "support/screen_fixture.h"

namespace {

class RelativeLayerTest : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        relatives = RelativeLayer::create();
        ASSERT_NE(relatives, nullptr);
        Scene().AddChild(relatives, 20);
        // A rule of the test's own: the age's tens.
        relatives->SetChanceOf([](int age) { return age / 10; });
        relatives->SetUseCallback([this](int chance) { handedBack.push_back(chance); });
    }
    void TearDown() override {
        relatives.reset();
        ScreenTest::TearDown();
    }
    void TapSlot(int slot) {
        engine::Vec2 at = ItemLayerBase::SlotPosition(slot);
        Driver().TapAt(at.x, at.y);
    }

    std::shared_ptr<RelativeLayer> relatives;
    std::vector<int> handedBack;
};

TEST_F(RelativeLayerTest, ChoosingARelativeHandsBackTheChanceHeGivesAndSpendsHim) {
    Game().AddRelative(0, 65);
    Game().AddRelative(3, 91);
    relatives->Refresh();
    Driver().Step();
    EXPECT_TRUE(Driver().Visible(Driver().Find(Text("WHO_DIE"))));
    EXPECT_TRUE(Driver().Visible(Driver().Find("91")));
    TapSlot(1);
    EXPECT_EQ(relatives->GetHelpLabel()->GetString(), OddsText(9));
    Screenshot("relative_list_kor");
    ASSERT_TRUE(Driver().TapText(Text("USE")));
    Driver().Step();
    EXPECT_EQ(handedBack, (std::vector<int>{9}));
    EXPECT_FALSE(relatives->IsVisible());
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
