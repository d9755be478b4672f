/*
 * Drives the number dialog the way a player would: taps turn single digits on the wheels, and the
 * tests read back GetCount, GetTotalCost and the drawn texts. Open builds a layer, hands it to the
 * scene and keeps only the raw pointer input_, so the scene is what keeps the layer alive. After a
 * new Boot the tests call Open again to get a layer in the new scene. oks_ counts the runs of the
 * OK callback, which shows that CANCEL does not trigger it.
 */
#include "ui/input_number_layer.h"

#include <gtest/gtest.h>

#include "support/life_fixture.h"

namespace {

class InputNumberLayerTest : public LifeTest {
  protected:
    void SetUp() override {
        LifeTest::SetUp();
        Open();
    }

    void Open() {
        auto layer = InputNumberLayer::create();
        ASSERT_NE(layer, nullptr);
        input_ = layer.get();
        Scene().AddChild(layer, 100);
        input_->SetOKCallback([this] { ++oks_; });
        Driver().Step(1);
    }

    // The wheel's arrow below (lowers the digit) or above (raises it).
    engine::Node* Arrow(int wheel, bool upper) {
        InputOneNumberLayer* layer = input_->GetWheel(wheel);
        for (const auto& child : layer->GetChildren()) {
            if (auto* menu = dynamic_cast<engine::Menu*>(child.get())) {
                for (const auto& item : menu->GetChildren()) {
                    // The two arrows differ only in the sign of their height, measured from the
                    // wheel's own origin.
                    if ((item->GetPositionY() > 0) == upper) return item.get();
                }
            }
        }
        return nullptr;
    }

    InputNumberLayer* input_ = nullptr;
    int oks_ = 0;
};

TEST_F(InputNumberLayerTest, TheWheelsReadTheCountAndWrapRound) {
    input_->SetCost(7);
    input_->SetItemCount(12);
    input_->SetCount(1);
    EXPECT_EQ(input_->GetCount(), 1);
    EXPECT_NE(Driver().Find(GameState::MoneyUnit(7, GameState::SIGN_NONE)), nullptr);
    EXPECT_NE(Driver().Find("12"), nullptr);

    // The lower arrow on 0 shows 9; the upper one on 9 shows 0 again.
    ASSERT_TRUE(Driver().TapNode(Arrow(0, false)));
    Driver().Step(1);
    // Wheel 0 is the thousands digit: 0001 becomes 9001, and no other digit moves.
    EXPECT_EQ(input_->GetCount(), 9001);
    EXPECT_NE(Driver().Find(GameState::MoneyUnit(9001 * 7, GameState::SIGN_NONE)), nullptr);
    ASSERT_TRUE(Driver().TapNode(Arrow(0, true)));
    ASSERT_TRUE(Driver().TapNode(Arrow(3, true)));
    Driver().Step(1);
    // The thousands go from 9 to 0 and the units from 1 to 2, so 9001 becomes 0002.
    EXPECT_EQ(input_->GetCount(), 2);

    input_->SetCount(9999);
    ASSERT_TRUE(Driver().TapNode(Arrow(2, true)));
    // A wrapping wheel carries nothing over: the tens go from 9 to 0 and the hundreds stay 9.
    EXPECT_EQ(input_->GetCount(), 9909);
    // Counts outside 0 to 9999 are clamped, not cut to their last four digits.
    input_->SetCount(123456);
    EXPECT_EQ(input_->GetCount(), 9999);
    input_->SetCount(-5);
    EXPECT_EQ(input_->GetCount(), 0);
    Shot("input_number_kor");
}

TEST_F(InputNumberLayerTest, OKReportsLaterAndCancelHides) {
    input_->SetCount(3);
    ASSERT_TRUE(Driver().TapText(Text("OK")));
    EXPECT_EQ(oks_, 1);
    EXPECT_TRUE(input_->IsVisible());  // the owner decides
    ASSERT_TRUE(Driver().TapText(Text("CANCEL")));
    EXPECT_FALSE(input_->IsVisible());
    EXPECT_EQ(oks_, 1);
}

TEST_F(InputNumberLayerTest, AHugeTotalShowsTheLargestMoneyText) {
    input_->SetCost(2000000000);
    input_->SetCount(9999);
    // The product, 19998000000000, needs 64 bits; the text drawn for it stops at INT32_MAX.
    EXPECT_EQ(input_->GetTotalCost(), int64_t{2000000000} * 9999);
    EXPECT_NE(Driver().Find(GameState::MoneyUnit(INT32_MAX, GameState::SIGN_NONE)), nullptr);
}

TEST_F(InputNumberLayerTest, LooksRightInEveryLanguage) {
    for (auto language : {GameSetting::LANGUAGE_ENG, GameSetting::LANGUAGE_JPN}) {
        Boot(language);
        Open();
        input_->SetCost(12);
        input_->SetItemCount(3);
        input_->SetCount(25);
        Driver().Step(1);
        EXPECT_NE(Driver().Find(Text("TOTAL_ITEM")), nullptr);
        Shot(language == GameSetting::LANGUAGE_ENG ? "input_number_eng" : "input_number_jpn");
    }
}

}  // namespace
