// What the run's numbers did, read and told: the changes in their order and their words.
#include "state/run_changes.h"

#include "support/rules_fixture.h"

namespace {

using RunChangesTest = RulesTest;

TEST_F(RunChangesTest, TheChangesSinceAReadingComeHealthFirst) {
    SetAsset(GameData::ASSET_HEALTH, 10);
    SetAsset(GameData::ASSET_HUNGRY, 3);
    AssetReading before = AssetReading::Of(Game());
    EXPECT_TRUE(before.ChangesTo(Game()).empty());

    SetAsset(GameData::ASSET_MONEY, Asset(GameData::ASSET_MONEY) - 10);
    SetAsset(GameData::ASSET_SIN, Asset(GameData::ASSET_SIN) + 1);
    SetAsset(GameData::ASSET_HUNGRY, 0);
    SetAsset(GameData::ASSET_KALVEXA, Asset(GameData::ASSET_KALVEXA) + 100);
    SetAsset(GameData::ASSET_EXTRA, Asset(GameData::ASSET_EXTRA) + 5);
    SetAsset(GameData::ASSET_HEALTH, 40);
    SetAsset(GameData::ASSET_STOCK1, 7);  // not a number the player is told of
    std::vector<AssetChange> changes = before.ChangesTo(Game());
    const AssetChange expected[] = {{GameData::ASSET_HEALTH, 30}, {GameData::ASSET_MONEY, -10},
                                    {GameData::ASSET_EXTRA, 5},   {GameData::ASSET_KALVEXA, 100},
                                    {GameData::ASSET_HUNGRY, -3}, {GameData::ASSET_SIN, 1}};
    ASSERT_EQ(changes.size(), std::size(expected));
    for (size_t i = 0; i < changes.size(); ++i) {
        EXPECT_EQ(changes[i].asset, expected[i].asset) << i;
        EXPECT_EQ(changes[i].by, expected[i].by) << i;
    }
}

// Money with its unit and sign, the rest as signed numbers, each after its name.
TEST_F(RunChangesTest, TheChangesAreToldInAFewWords) {
    EXPECT_EQ(DescribeChanges({}, Game()), "");
    EXPECT_EQ(DescribeChanges({{GameData::ASSET_HEALTH, 30}, {GameData::ASSET_MONEY, -10}}, Game()),
              "Health +30, Cash " + GameState::MoneyUnit(-10, GameState::SIGN_ALWAYS));
    EXPECT_EQ(DescribeChanges({{GameData::ASSET_EXTRA, -8}, {GameData::ASSET_HUNGRY, -3}}, Game()),
              "Leisure points -8, Hunger -3");
    EXPECT_EQ(DescribeChanges({{GameData::ASSET_KALVEXA, 100}}, Game()),
              "Unpaid wages " + GameState::MoneyUnit(100, GameState::SIGN_ALWAYS));
}

}  // namespace
