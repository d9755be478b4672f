// The chance every excuse gives out of six, the face the die then needs, and what an excuse
// needs before it can be given.
#include "events/excuse_odds.h"

#include "support/rules_fixture.h"

namespace {

using ExcuseOddsTest = RulesTest;

TEST_F(ExcuseOddsTest, AContestIsTheLevelDifferencePlusThreeWithinZeroAndSix) {
    const struct {
        int cause;
        const char* skill;
        int boss;
        int workerLevel, bossLevel, chance;
    } cases[] = {
        {excuse::CAUSE_ACTING, "S_ACTING", GameData::ASSET_BOSS_SKILL1, 0, 0, 3},
        {excuse::CAUSE_COIN, "S_THROW_COIN", GameData::ASSET_BOSS_SKILL2, 5, 1, 6},
        {excuse::CAUSE_TELEPORT, "S_TELEPORT", GameData::ASSET_BOSS_SKILL3, 0, 4, 0},
        {excuse::CAUSE_AFTER_IMAGE, "S_AFTER_IMAGE", GameData::ASSET_BOSS_SKILL4, 2, 1, 4},
        {excuse::CAUSE_THREAT, "S_THREAT", GameData::ASSET_BOSS_SKILL5, 1, 3, 1},
        {excuse::CAUSE_ANESTHESIA, "S_ANESTHESIA", GameData::ASSET_TOLERANCE, 3, 0, 6},
        {excuse::CAUSE_ACTING, "S_ACTING", GameData::ASSET_BOSS_SKILL1, 1, 2000000000, 0},
    };
    for (const auto& c : cases) {
        Game().FindSkill(c.skill)->SetLevel(c.workerLevel);
        SetAsset(c.boss, c.bossLevel);
        EXPECT_EQ(excuse::ContestChance(Game(), c.cause), c.chance)
            << c.cause << " " << c.workerLevel << "/" << c.bossLevel;
        EXPECT_EQ(excuse::Chance(Game(), c.cause), c.chance);
    }
    for (int cause : {0, int{excuse::CAUSE_RELATIVE}, int{excuse::CAUSE_ITEM}, int{excuse::CAUSE_SICK},
                      int{excuse::CAUSE_NO}})
        EXPECT_EQ(excuse::ContestChance(Game(), cause), 0) << cause;
}

// A relative's forties give one in six, every ten years one more; the face needed is seven
// less the chance, so one needs no roll and seven cannot be rolled.
TEST_F(ExcuseOddsTest, ARelativesAgeGivesHisChanceAndTheFaceNeeded) {
    const struct {
        int age, chance, face;
    } cases[] = {{40, 1, 6}, {49, 1, 6}, {65, 3, 4}, {95, 6, 1}, {39, 1, 6},
                 {31, 1, 6}, {30, 0, 7}, {25, 0, 7}, {99, 6, 1}, {130, 6, 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(excuse::RelativeChance(c.age), c.chance) << c.age;
        EXPECT_EQ(excuse::NeededFace(excuse::RelativeChance(c.age)), c.face) << c.age;
    }
}

// What the tiles of the list promise: the best relative, the doll, the sick day, and no
// excuse at all.
TEST_F(ExcuseOddsTest, EveryExcuseHasItsChance) {
    EXPECT_EQ(excuse::Chance(Game(), excuse::CAUSE_RELATIVE), 0);
    Game().AddRelative(0, 52);
    Game().AddRelative(1, 77);
    Game().AddRelative(2, 41);
    EXPECT_EQ(excuse::Chance(Game(), excuse::CAUSE_RELATIVE), 4);

    EXPECT_EQ(excuse::Chance(Game(), excuse::CAUSE_ITEM), 0);
    Game().AddItem("ITEM_COMIC", 1);
    EXPECT_EQ(excuse::Chance(Game(), excuse::CAUSE_ITEM), 0);
    Game().AddItem("ITEM_DOLL", 1);
    EXPECT_EQ(excuse::Chance(Game(), excuse::CAUSE_ITEM), 6);
    Game().AddItem("ITEM_DOLL", -1);
    EXPECT_EQ(excuse::Chance(Game(), excuse::CAUSE_ITEM), 0);

    EXPECT_EQ(excuse::Chance(Game(), excuse::CAUSE_SICK), 3);
    EXPECT_EQ(excuse::NeededFace(excuse::Chance(Game(), excuse::CAUSE_SICK)), 4);
    EXPECT_EQ(excuse::Chance(Game(), excuse::CAUSE_NO), 0);
}

TEST_F(ExcuseOddsTest, AnExcuseIsOfferedWhenTheWorkerHasWhatItNeeds) {
    std::string reason;
    EXPECT_TRUE(excuse::IsOffered(Game(), "NONE", reason));
    EXPECT_EQ(reason, "");

    EXPECT_FALSE(excuse::IsOffered(Game(), "S_ACTING", reason));
    EXPECT_NE(reason.find(Text("S_ACTING")), std::string::npos) << reason;
    Game().FindSkill("S_ACTING")->SetLevel(1);
    EXPECT_TRUE(excuse::IsOffered(Game(), "S_ACTING", reason));
    EXPECT_EQ(reason, "");

    EXPECT_FALSE(excuse::IsOffered(Game(), "RELATIVE", reason));
    EXPECT_EQ(reason, Text("NO_RELATIVE"));
    Game().AddRelative(0, 60);
    EXPECT_TRUE(excuse::IsOffered(Game(), "RELATIVE", reason));

    EXPECT_FALSE(excuse::IsOffered(Game(), "ITEM", reason));
    EXPECT_EQ(reason, Text("NO_ITEM_SHORT"));
    Game().AddItem("ITEM_COMIC", 1);
    EXPECT_TRUE(excuse::IsOffered(Game(), "ITEM", reason));

    // What the game does not know is never offered, and says nothing.
    EXPECT_FALSE(excuse::IsOffered(Game(), "S_NO_SUCH_SKILL", reason));
    EXPECT_EQ(reason, "");
}

}  // namespace
