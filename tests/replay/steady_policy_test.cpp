// The steady player: his skill plan and his odds on the real catalogue, and a game of his
// from the title, played by the bot on the real scenes.
#include "steady_policy.h"

#include <gtest/gtest.h>

#include "bot_game.h"
#include "content/skill_data.h"
#include "game/game_main_fixture.h"
#include "state/skill.h"

namespace {

class SteadyPlanTest : public GameMainTest {};

TEST_F(SteadyPlanTest, LearnsTheNextStepOfThePlanWhenThePointsAllow) {
    GameData& game = Boot();
    game.SetPlayerAsset(GameData::ASSET_EXTRA, 0);
    EXPECT_EQ(bot::SteadyPolicy::NextSkill(game), nullptr) << "no points, no skill";
    std::vector<std::string> learned;
    for (int step = 0; step < 6; ++step) {
        game.SetPlayerAsset(GameData::ASSET_EXTRA, game.GetNextSkillPoint());
        Skill* next = bot::SteadyPolicy::NextSkill(game);
        ASSERT_NE(next, nullptr) << "step " << step;
        learned.push_back(next->GetData()->GetID());
        ASSERT_TRUE(game.LevelUpSkill(next));
    }
    EXPECT_EQ(learned, (std::vector<std::string>{"S_PHYSICAL", "S_HEALTH", "S_HEALTH", "S_LIFE", "S_COOKING",
                                                 "S_COOKING"}));
}

TEST_F(SteadyPlanTest, WeighsTheExcusesAndSuesOnlyWhenTheVerdictIsAllButCertain) {
    GameData& game = Boot();
    EXPECT_DOUBLE_EQ(bot::SteadyPolicy::BestExcuseChance(game, nullptr), 0)
        << "no skill, no relative, no doll";
    game.AddItem("ITEM_DOLL");
    EXPECT_DOUBLE_EQ(bot::SteadyPolicy::BestExcuseChance(game, nullptr), 1) << "the doll always gets him out";
    EXPECT_FALSE(bot::SteadyPolicy::ShouldSue(game)) << "an even chance is no reason to risk his life";
    game.FindSkill("S_KNOWLEDGE")->SetLevel(1);
    game.FindSkill("S_LAW")->SetLevel(5);
    game.FindSkill("S_PSYCHIC")->SetLevel(1);
    game.FindSkill("S_TELEPORT")->SetLevel(5);
    game.FindSkill("S_MIND_CONTROL")->SetLevel(3);
    EXPECT_EQ(GameData::GetTrialWinRate(), 90);
    EXPECT_FALSE(bot::SteadyPolicy::ShouldSue(game));
    game.FindSkill("S_MIND_CONTROL")->SetLevel(4);
    EXPECT_TRUE(bot::SteadyPolicy::ShouldSue(game));
}

TEST(SteadyGame, StartsFromTheTitleAndKeepsHisWorkerAliveForDays) {
    bot::GameSpec spec;
    spec.seed = 5;
    spec.policy = "steady";
    spec.contentRoot = KALVEXA_CONTENT_DIR;
    spec.maxSeconds = 120;
    bot::GameResult result = bot::PlayGame(spec);
    ASSERT_NE(result.outcome, bot::GameResult::Outcome::Failure) << result.failureDetail;
    EXPECT_GE(result.days, 5) << "two minutes of play are fifteen game days at speed 3";
    EXPECT_GE(result.skillLevels, 1);
    EXPECT_FALSE(result.weeklyMoney.empty());
}

}  // namespace
