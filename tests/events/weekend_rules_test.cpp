/*
 * Checks the day-off rules by calling the weekend functions straight on the game state, with no
 * screen in between: which actions are offered, what each one changes, and who is met on a family
 * visit. Each test sets skills, assets or draws through the fixture, calls a rule and reads back
 * its return value or the state.
 */
#include <gtest/gtest.h>

#include "events/weekend.h"
#include "support/life_fixture.h"

namespace {

using WeekendRulesTest = LifeTest;

// Keeps the order of the offers, so the comparisons check places as well as members: 5 and 6 go in
// before 4, which stays last.
std::vector<int> Tags(const std::vector<weekend::ActionButton>& actions) {
    std::vector<int> tags;
    for (const auto& a : actions) tags.push_back(a.tag);
    return tags;
}

TEST_F(WeekendRulesTest, OffersDependOnSicknessAndCrafts) {
    EXPECT_EQ(Tags(weekend::OfferedActions(*game_, false)), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(Tags(weekend::OfferedActions(*game_, true)), (std::vector<int>{0, 1, 4}));
    SetSkill("S_SEWING", 1);
    EXPECT_EQ(Tags(weekend::OfferedActions(*game_, false)), (std::vector<int>{0, 1, 2, 3, 5, 4}));
    SetSkill("S_MEDICINE", 2);
    EXPECT_EQ(Tags(weekend::OfferedActions(*game_, false)), (std::vector<int>{0, 1, 2, 3, 5, 6, 4}));
    // A sick worker can neither sew nor brew, whatever he has learnt.
    EXPECT_EQ(Tags(weekend::OfferedActions(*game_, true)), (std::vector<int>{0, 1, 4}));
}

TEST_F(WeekendRulesTest, EachChoiceChangesWhatItSays) {
    game_->SetPlayerAsset(GameData::ASSET_HEALTH, 3);
    weekend::Sleep(*game_);
    EXPECT_TRUE(game_->IsFullHealth());

    int extra = game_->GetPlayerAsset(GameData::ASSET_EXTRA);
    weekend::Rest(*game_);
    EXPECT_EQ(game_->GetPlayerAsset(GameData::ASSET_EXTRA), extra + 20);

    SetMoney(5);
    SetSkill("S_ALBA", 2);
    // Level 2 pays 140 on top of the 5 already held, hence 145 below.
    EXPECT_EQ(weekend::PartTime(*game_), 140);
    EXPECT_EQ(Money(), 145);

    SetSkill("S_SEWING", 3);
    EXPECT_EQ(weekend::SewDolls(*game_), 3);
    EXPECT_EQ(game_->GetItemCount("ITEM_DOLL"), 3);

    SetSkill("S_MEDICINE", 2);
    EXPECT_EQ(weekend::MakeMedicine(*game_), 8);
    EXPECT_EQ(game_->GetItemCount("ITEM_DRINK1"), 8);
}

TEST_F(WeekendRulesTest, MannersBringMoreRelativesFirstDrawnFirst) {
    SetSkill("S_MANNERS", 3);
    // The draws are used in pairs, kind and then years above 40: 0, 10 gives kind 0 aged 50, and
    // 3, 59 gives kind 3 aged 99.
    ScriptDraws({0, 10, 1, 20, 2, 30, 3, 59});
    std::vector<Relative*> met = weekend::VisitFamily(*game_);
    ASSERT_EQ(met.size(), 4u);
    EXPECT_EQ(met[0]->GetType(), 0);
    EXPECT_EQ(met[0]->GetAge(), 50);
    EXPECT_EQ(met[3]->GetType(), 3);
    EXPECT_EQ(met[3]->GetAge(), 99);
    EXPECT_EQ(game_->GetRelativeList().size(), 4u);
}

}  // namespace
