// The contest: what it shows of the two sides, and what OK and Cancel do.
#include "ui/vs_layer.h"

#include "ui/odds_text.h"

#include "support/screen_fixture.h"

namespace {

class VsLayerTest : public ScreenTest {};

// The screen shows the levels and the chance it is given (the event screen's rule decides
// them), and "OK" answers once, after its handler.
TEST_F(VsLayerTest, ShowsTheContestItIsGivenAndOkAnswersOnce) {
    auto contest = VsLayer::create(2, 1, 0, 4);
    ASSERT_NE(contest, nullptr);
    int answered = 0;
    contest->SetOKCallback([&] { ++answered; });
    Scene().AddChild(contest, 20);
    Driver().StepSeconds(0.6f);
    EXPECT_NE(Driver().Find(OddsText(4)), nullptr);
    EXPECT_NE(Driver().Find(std::string(Text("YOUR_ACTING")) + "\n1"), nullptr);
    Screenshot("contest_kor");
    ASSERT_TRUE(Driver().TapText(Text("OK")));
    EXPECT_EQ(answered, 1);
    EXPECT_FALSE(contest->IsVisible());
}

TEST_F(VsLayerTest, CancelRemovesTheScreenAndHandsBackNothing) {
    auto contest = VsLayer::create(8, 0, 0, 3);
    bool called = false;
    contest->SetOKCallback([&] { called = true; });
    std::weak_ptr<VsLayer> weak = contest;
    Scene().AddChild(contest, 20);
    contest.reset();
    Driver().Step();
    ASSERT_TRUE(Driver().TapText(Text("CANCEL")));
    Driver().Step();
    EXPECT_TRUE(weak.expired());
    EXPECT_FALSE(called);
}

}  // namespace
