#include "state/mini_event_weight.h"

#include <gtest/gtest.h>

#include <string>

#include "content/mini_event.h"
#include "support/catalogue_fixture.h"

namespace {

using MiniEventWeightTest = CatalogueTest;

TEST_F(MiniEventWeightTest, WeightsFollowTheirCase) {
    GameState& catalogue = Load();
    GameData& game = NewRun();
    auto weight = [&](const char* id) {
        for (const auto& event : catalogue.GetMiniEventList()) {
            if (std::string(event->GetID()) == id) return GetEventPercent(*event, &game);
        }
        ADD_FAILURE() << id;
        return -999;
    };
    auto level = [&](const char* id, int n) { game.FindSkill(id)->SetLevel(n); };

    // SIN, PERCENT 5: the base until sin passes 9, then sin / 4 up to 20.
    const struct { int sin, weight; } sins[] = {{0, 5}, {9, 5}, {10, 2}, {50, 12}, {80, 20}, {200, 20}};
    for (const auto& c : sins) {
        game.SetPlayerAsset(GameData::ASSET_SIN, c.sin);
        EXPECT_EQ(weight("ME_POLICE"), c.weight) << "sin " << c.sin;
    }

    // ILL (20) and WEAK (30) lose one per level of wellness and immunity; WEAK becomes
    // 10 minus those once the weakness is learned.
    EXPECT_EQ(weight("ME_ILL"), 20);
    EXPECT_EQ(weight("ME_ILL2"), 30);
    level("S_WELL", 2);
    level("S_IMMUNITY", 1);
    EXPECT_EQ(weight("ME_ILL"), 17);
    EXPECT_EQ(weight("ME_ILL2"), 27);
    level("S_WEAK", 1);
    EXPECT_EQ(weight("ME_ILL2"), 7);
    EXPECT_EQ(weight("ME_ILL"), 17);

    // GOOD gains the luck level, PATROL five per notification level.
    EXPECT_EQ(weight("ME_MIRACLE"), 5);
    level("S_LUCK", 3);
    EXPECT_EQ(weight("ME_MIRACLE"), 8);
    EXPECT_EQ(weight("ME_WALLET"), 8);
    level("S_NOTIFICATION", 2);
    EXPECT_EQ(weight("ME_WALLET"), 18);

    // EXTRA needs extra points; PSYCHIC is the psychic branch's levels, whatever its base.
    EXPECT_EQ(weight("ME_EXTRA_GOD"), 0);
    game.SetPlayerAsset(GameData::ASSET_EXTRA, 1);
    EXPECT_EQ(weight("ME_EXTRA_GOD"), 10);
    level("S_PSYCHIC", 1);
    level("S_MIND_CONTROL", 2);
    EXPECT_EQ(weight("ME_SHOOTING_STAR"), 5);  // 1 + 2 + the notification's 2

    // Cases match exactly: "sin" is no case at all.
    game.SetPlayerAsset(GameData::ASSET_SIN, 80);
    EXPECT_EQ(weight("ME_UNHEARD_OF"), 7);
    EXPECT_EQ(weight("ME_YOGURT"), 10);
}

TEST_F(MiniEventWeightTest, WeightsWithoutARunUseTheBase) {
    GameState& catalogue = Load();
    const auto& events = catalogue.GetMiniEventList();
    EXPECT_EQ(GetEventPercent(*events[0], nullptr), 10);
    EXPECT_EQ(GetEventPercent(*events[1], nullptr), 5);
    EXPECT_EQ(GetEventPercent(*events[5], nullptr), 0);  // EXTRA without points
}

}  // namespace
