/*
 * Checks a run's skill tree: prices, level-ups, locks, branches and sums at the edge of int.
 * SetLevel puts a level in place directly, past price and maximum, so tests use it to build a
 * state; LevelUpSkill is the paid way, which spends ASSET_EXTRA. Branch totals group skills by the
 * top that GetRootSkill finds along their prerequisites.
 */
#include <gtest/gtest.h>

#include "support/catalogue_fixture.h"

namespace {

class SkillsTest : public CatalogueTest {
  protected:
    // The catalogue is loaded before the run is made, and each test gets a run of its own.
    void SetUp() override {
        CatalogueTest::SetUp();
        Load();
        game_ = &NewRun();
    }
    // Finds a skill of the current run; a missing ID is recorded as a failure that names it.
    Skill* S(const char* id) {
        Skill* skill = game_->FindSkill(id);
        EXPECT_NE(skill, nullptr) << id;
        return skill;
    }
    // Points at the run made in SetUp; the fixture does not delete it.
    GameData* game_ = nullptr;
};

TEST_F(SkillsTest, PricesRiseByFivePerLevelUpToFifty) {
    const struct {
        // The next price is 5 * (levels + 1), at most 50, and the total is the sum of prices so
        // far. For 12 levels that is 5 + 10 + ... + 45 = 225, plus three at 50, which makes 375.
        int levels, next, total;
    } cases[] = {{0, 5, 0},    {1, 10, 5},   {2, 15, 15},   {3, 20, 30},
                 {8, 45, 180}, {9, 50, 225}, {12, 50, 375}, {40, 50, 1775}};
    for (const auto& c : cases) {
        // Spread the levels over two skills: only the sum counts.
        S("S_STEAL")->SetLevel(c.levels - c.levels / 2);
        S("S_HEALTH")->SetLevel(c.levels / 2);
        EXPECT_EQ(game_->GetTotalSkillLevel(), c.levels);
        EXPECT_EQ(game_->GetNextSkillPoint(), c.next) << c.levels;
        EXPECT_EQ(GameData::GetNextSkillPoint(c.levels), c.next) << c.levels;
        EXPECT_EQ(game_->GetTotalSkillPoint(), c.total) << c.levels;
    }
    // There is no lower limit at zero: 5 * (-3 + 1) = -10.
    EXPECT_EQ(GameData::GetNextSkillPoint(-3), -10);
}

TEST_F(SkillsTest, LevelUpNeedsPointsAndStopsAtTheMaximum) {
    Skill* drip = S("S_DRIP");  // MAX 3
    EXPECT_FALSE(drip->IsEnableLevelUp());
    game_->SetPlayerAsset(GameData::ASSET_EXTRA, 5);
    EXPECT_TRUE(drip->IsEnableLevelUp());
    EXPECT_TRUE(game_->LevelUpSkill(drip));
    EXPECT_EQ(drip->GetLevel(), 1);
    EXPECT_EQ(game_->GetPlayerAsset(GameData::ASSET_EXTRA), 0);
    EXPECT_FALSE(game_->LevelUpSkill(drip));  // 10 needed now

    game_->SetPlayerAsset(GameData::ASSET_EXTRA, 1000);
    // The second and third levels cost 10 and 15, which the balance below subtracts.
    EXPECT_TRUE(game_->LevelUpSkill(drip));
    EXPECT_TRUE(game_->LevelUpSkill(drip));
    EXPECT_TRUE(drip->IsMaster());
    EXPECT_TRUE(game_->IsSkillMaster("S_DRIP"));
    EXPECT_FALSE(drip->IsEnableLevelUp());
    EXPECT_FALSE(game_->LevelUpSkill(drip));
    EXPECT_EQ(game_->GetPlayerAsset(GameData::ASSET_EXTRA), 1000 - 10 - 15);
    // Called directly, LevelUp also stops at the maximum.
    drip->LevelUp();
    EXPECT_EQ(drip->GetLevel(), 3);
    EXPECT_FALSE(game_->IsSkillMaster("S_NOWHERE"));
    EXPECT_EQ(game_->GetSkillLevel("S_NOWHERE"), 0);
    EXPECT_EQ(game_->FindSkill("S_NOWHERE"), nullptr);
}

TEST_F(SkillsTest, ALevelInTheCrimeBranchIsASin) {
    // Enough for all four levels here, 5 + 10 + 15 + 20, so that price refuses none of them.
    game_->SetPlayerAsset(GameData::ASSET_EXTRA, 1000);
    ASSERT_TRUE(game_->LevelUpSkill(S("S_Z_CRIME")));
    ASSERT_TRUE(game_->LevelUpSkill(S("S_STEAL")));
    ASSERT_TRUE(game_->LevelUpSkill(S("S_THIFT")));
    // One sin per level, the top of the branch included; a level in another branch adds none.
    EXPECT_EQ(game_->GetPlayerAsset(GameData::ASSET_SIN), 3);
    ASSERT_TRUE(game_->LevelUpSkill(S("S_BODY")));
    EXPECT_EQ(game_->GetPlayerAsset(GameData::ASSET_SIN), 3);
}

TEST_F(SkillsTest, LockedUntilThePrerequisiteHasALevel) {
    // The root counts as met even at level 0, otherwise no branch could be started.
    EXPECT_FALSE(S("S_BODY")->IsLock());     // needs the root
    EXPECT_FALSE(S("S_ROOT")->IsLock());     // needs nothing
    EXPECT_FALSE(S("S_REBIRTH")->IsLock());  // needs nothing
    EXPECT_FALSE(S("S_STRAY")->IsLock());    // needs a skill that does not exist
    EXPECT_TRUE(S("S_HEALTH")->IsLock());
    S("S_BODY")->SetLevel(1);
    EXPECT_FALSE(S("S_HEALTH")->IsLock());
    EXPECT_TRUE(S("S_UPGRADE_MEDICINE")->IsLock());
    // The prerequisite is the run's own Skill object, the same pointer a lookup by ID returns.
    EXPECT_EQ(S("S_UPGRADE_MEDICINE")->GetNeedSkill(), S("S_AUTO_ITEM"));
    EXPECT_EQ(S("S_ROOT")->GetNeedSkill(), nullptr);
}

TEST_F(SkillsTest, BranchTopsStopBelowTheRoot) {
    // A skill without a prerequisite, or with one that does not exist, is its own top.
    const struct {
        const char* skill;
        const char* top;
    } cases[] = {
        {"S_UPGRADE_MEDICINE", "S_BODY"}, {"S_IMMUNITY", "S_BODY"}, {"S_BODY", "S_BODY"},
        {"S_NOTIFICATION", "S_PSYCHIC"},  {"S_THIFT", "S_Z_CRIME"}, {"S_ROOT", "S_ROOT"},
        {"S_REBIRTH", "S_REBIRTH"},       {"S_STRAY", "S_STRAY"},
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(game_->GetRootSkill(S(c.skill))->GetData()->GetID(), c.top) << c.skill;
    }
    // A prerequisite loop in the content ends the walk instead of hanging it.
    Skill* top = game_->GetRootSkill(S("S_LOOP_A"));
    // Which skill of the loop comes back is left open; only an end to the walk is required.
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(game_->GetRootSkill(nullptr), nullptr);
}

TEST_F(SkillsTest, TopSkillIsTheBranchWithTheMostLevels) {
    // With no levels anywhere there is no top skill, and the ID is empty.
    EXPECT_EQ(game_->GetTopSkill(), "");
    S("S_HEALTH")->SetLevel(2);
    S("S_BODY")->SetLevel(1);
    S("S_STEAL")->SetLevel(3);
    // Three levels each: the smaller ID wins the tie.
    EXPECT_EQ(game_->GetTopSkill(), "S_BODY");
    S("S_THIFT")->SetLevel(1);
    EXPECT_EQ(game_->GetTopSkill(), "S_Z_CRIME");
    // A skill outside the root's tree competes as a branch of its own, here with 9 against 4.
    S("S_REBIRTH")->SetLevel(9);
    EXPECT_EQ(game_->GetTopSkill(), "S_REBIRTH");
}

TEST_F(SkillsTest, PsychicPointsAreTheLevelsOfThePsychicBranch) {
    EXPECT_EQ(game_->GetPsychicPoint(), 0);
    S("S_PSYCHIC")->SetLevel(1);
    S("S_MIND_CONTROL")->SetLevel(2);
    S("S_NOTIFICATION")->SetLevel(4);
    S("S_HEALTH")->SetLevel(5);
    // 1 + 2 + 4 from the branch; the 5 levels of S_HEALTH lie outside it.
    EXPECT_EQ(game_->GetPsychicPoint(), 7);
}

// A damaged save can carry any level; the sums saturate instead of wrapping.
TEST_F(SkillsTest, HugeLoadedLevelsSaturate) {
    // Fits in an int by itself, but two of them added together do not.
    const int kHuge = 2000000000;
    S("S_BODY")->SetLevel(kHuge);
    S("S_HEALTH")->SetLevel(kHuge);
    S("S_PSYCHIC")->SetLevel(kHuge - 1);
    S("S_MIND_CONTROL")->SetLevel(kHuge - 1);
    EXPECT_EQ(game_->GetTopSkill(), "S_BODY");  // 4000000000 against 3999999998
    EXPECT_EQ(game_->GetPsychicPoint(), 2147483647);
    S("S_DRIP")->SetLevel(kHuge);
    EXPECT_EQ(game_->GetHungryMax(), 2147483647);
    // The lowest int is written as a subtraction because 2147483648 does not fit in an int. Its
    // price would lie below the range and is held at the lowest value.
    EXPECT_EQ(GameData::GetNextSkillPoint(-2147483647 - 1), -2147483647 - 1);

    // The lowest price there is still pays out without overflowing.
    for (const char* id : {"S_BODY", "S_HEALTH", "S_PSYCHIC", "S_MIND_CONTROL", "S_DRIP"}) S(id)->SetLevel(0);
    // The other levels are back at zero, so this one alone sets the total and with it the price.
    S("S_REBIRTH")->SetLevel(-2147483647 - 1);
    EXPECT_TRUE(game_->LevelUpSkill(S("S_DRIP")));
    // Paying a negative price adds points. 2147483648 of them would not fit in an int, and the
    // balance stops at 2000000000.
    EXPECT_EQ(game_->GetPlayerAsset(GameData::ASSET_EXTRA), 2000000000);
}

}  // namespace
