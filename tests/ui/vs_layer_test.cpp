// The contest: the rate of each excuse against the boss, and what OK and Cancel hand back.
#include "ui/vs_layer.h"

#include "support/screen_fixture.h"

namespace {

class VsLayerTest : public ScreenTest {};

TEST_F(VsLayerTest, RateIsTheLevelDifferencePlusThreeClampedToSix) {
    struct Case {
        int cause;
        const char* skill;
        int boss;
        int workerLevel, bossLevel, rate;
    };
    // Rate = worker level - boss level + 3, held to 0..6: 5 against 1 gives 7, cut to 6; 0 against
    // 4 gives -1, raised to 0; 1 against 3 gives 1. The last row checks that a huge boss level
    // still ends at 0.
    const Case cases[] = {
        {2, "S_ACTING", GameData::ASSET_BOSS_SKILL1, 0, 0, 3},
        {3, "S_THROW_COIN", GameData::ASSET_BOSS_SKILL2, 5, 1, 6},
        {4, "S_TELEPORT", GameData::ASSET_BOSS_SKILL3, 0, 4, 0},
        {5, "S_AFTER_IMAGE", GameData::ASSET_BOSS_SKILL4, 2, 1, 4},
        {7, "S_THREAT", GameData::ASSET_BOSS_SKILL5, 1, 3, 1},
        {8, "S_ANESTHESIA", GameData::ASSET_TOLERANCE, 3, 0, 6},
        {2, "S_ACTING", GameData::ASSET_BOSS_SKILL1, 1, 2000000000, 0},
    };
    for (const Case& c : cases) {
        // GetRate takes only the cause, so both levels must be in the game state before the call.
        Game().FindSkill(c.skill)->SetLevel(c.workerLevel);
        Game().SetPlayerAsset(c.boss, c.bossLevel);
        EXPECT_EQ(VsLayer::GetRate(c.cause), c.rate) << c.cause << " " << c.workerLevel << "/" << c.bossLevel;
    }
    // Causes without a contest rate 0: the neighbours of the range 2 to 8, the gap at 6, and
    // values further out.
    for (int cause : {0, 1, 6, 9, 99}) EXPECT_EQ(VsLayer::GetRate(cause), 0) << cause;
}

TEST_F(VsLayerTest, OkHandsBackTheLowestWinningFaceOnTheNextStep) {
    Game().FindSkill("S_ACTING")->SetLevel(1);
    auto contest = VsLayer::create(2);
    ASSERT_NE(contest, nullptr);
    std::vector<int> handedBack;
    contest->SetOKCallback([&](engine::Node* node) { handedBack.push_back(node->GetTag()); });
    Scene().AddChild(contest, 20);
    Driver().StepSeconds(0.6f);
    EXPECT_NE(Driver().Find(std::string(Text("SUCCESS_RATE")) + "\n4/6"), nullptr);
    EXPECT_NE(Driver().Find(std::string(Text("YOUR_ACTING")) + "\n1"), nullptr);
    Screenshot("contest_kor");
    ASSERT_TRUE(Driver().TapText(Text("OK")));
    // Worker level 1 gives the 4/6 shown above, so four faces of six win: 3, 4, 5 and 6. The
    // lowest is 7 - 4 = 3, and the callback reads it from the node's tag. Comparing the whole
    // vector also proves that the callback ran exactly once.
    EXPECT_EQ(handedBack, (std::vector<int>{3}));
    EXPECT_FALSE(contest->IsVisible());
}

TEST_F(VsLayerTest, CancelRemovesTheScreenAndHandsBackNothing) {
    auto contest = VsLayer::create(8);
    bool called = false;
    contest->SetOKCallback([&](engine::Node*) { called = true; });
    std::weak_ptr<VsLayer> weak = contest;
    Scene().AddChild(contest, 20);
    // Dropping the local reference leaves the weak pointer to tell whether Cancel really let go of
    // the screen.
    contest.reset();
    Driver().Step();
    ASSERT_TRUE(Driver().TapText(Text("CANCEL")));
    Driver().Step();
    EXPECT_TRUE(weak.expired());
    EXPECT_FALSE(called);
}

}  // namespace
