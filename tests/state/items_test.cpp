/*
 * Checks how a run counts its items and keeps its list of relatives. Tests that need a run call
 * Load() for the catalogue and then NewRun() for the GameData that they change and read back.
 * Items are reached by ID or by catalogue record, relatives by pointer.
 */
#include <gtest/gtest.h>

#include <deque>

#include "support/catalogue_fixture.h"

namespace {

using ItemsTest = CatalogueTest;

TEST_F(ItemsTest, CountsNeverFallBelowZero) {
    GameState& catalogue = Load();
    GameData& game = NewRun();
    const struct {
        int start, add, count;
    } cases[] = {{2, -5, 0}, {2, -2, 0}, {0, -1, 0}, {0, 3, 3}, {3, -1, 2}};
    for (const auto& c : cases) {
        ItemAsset* asset = game.GetItemAsset("ITEM_DOLL");
        // Taking away the present count starts each case from zero, since all cases share one run.
        asset->AddCount(-asset->GetCount());
        game.AddItem("ITEM_DOLL", c.start);
        // A sum below zero is held at zero: 2 - 5 gives 0, while 3 - 1 gives 2.
        game.AddItem("ITEM_DOLL", c.add);
        EXPECT_EQ(game.GetItemCount("ITEM_DOLL"), c.count) << c.start << " " << c.add;
    }
    // Without a count one item is added, by record or by ID: 1 + 2 + 1 = 4.
    game.AddItem(catalogue.GetItem("ITEM_BRIBE"));
    game.AddItem(catalogue.GetItem("ITEM_BRIBE"), 2);
    game.AddItem("ITEM_BRIBE");
    EXPECT_EQ(game.GetItemCount("ITEM_BRIBE"), 4);
    EXPECT_EQ(game.GetTotalItemCount(), 4 + 2);  // the bribes and the last dolls
}

TEST_F(ItemsTest, UnknownItemsChangeNothing) {
    Load();
    GameData& game = NewRun();
    game.AddItem("ITEM_NONE", 3);
    game.AddItem("ITEM_NONE", 3, 50.0f);
    // The cast picks the overload that takes a record.
    game.AddItem(static_cast<const Item*>(nullptr), 3);
    EXPECT_EQ(game.GetItemCount("ITEM_NONE"), 0);
    EXPECT_EQ(game.GetItemAsset("ITEM_NONE"), nullptr);
    EXPECT_EQ(game.GetTotalItemCount(), 0);
}

TEST_F(ItemsTest, RepeatedIDsReachTheFirstEntry) {
    GameState& catalogue = Load();
    GameData& game = NewRun();
    // Entries 0 and 11 share this ID, and a lookup by ID stops at the first.
    game.AddItem("ITEM_MEDICINE", 2, 12.5f);
    const auto& items = game.GetItemList();
    EXPECT_EQ(items[0]->GetCount(), 2);
    EXPECT_FLOAT_EQ(items[0]->GetBuyValue(), 12.5f);
    EXPECT_EQ(items[11]->GetCount(), 0);
    // The entry of a record is that record's own, even for a repeated ID.
    EXPECT_EQ(game.GetItemAsset(catalogue.GetItemList()[11].get()), items[11].get());
}

TEST_F(ItemsTest, RandomRelativeDrawsTypeThenAge) {
    Load();
    GameData& game = NewRun();
    // Two draws per relative: a type from 0 to 3, then an age counted from 40, so 59 gives 99 and
    // 0 gives 40.
    std::deque<int> draws = {3, 59, 0, 0};
    std::vector<int> asked;
    SetRandomSource([&](int n) {
        asked.push_back(n);
        int draw = draws.front();
        draws.pop_front();
        return draw;
    });
    Relative* oldest = game.AddRandomRelative();
    Relative* youngest = game.AddRandomRelative();
    EXPECT_EQ(asked, (std::vector<int>{4, 60, 4, 60}));
    EXPECT_EQ(oldest->GetType(), 3);
    EXPECT_EQ(oldest->GetAge(), 99);
    EXPECT_EQ(youngest->GetType(), 0);
    EXPECT_EQ(youngest->GetAge(), 40);
    ASSERT_EQ(game.GetRelativeList().size(), 2u);
    // Adding the second relative left the first object where it was, so the earlier pointer still
    // holds.
    EXPECT_EQ(game.GetRelativeList()[0].get(), oldest);
}

TEST_F(ItemsTest, ErasingARelativeKeepsTheOthersInOrder) {
    Load();
    GameData& game = NewRun();
    game.AddRelative(0, 41);
    game.AddRelative(1, 52);
    game.AddRelative(2, 63);
    game.EraseRelative(game.GetRelativeList()[1].get());
    ASSERT_EQ(game.GetRelativeList().size(), 2u);
    EXPECT_EQ(game.GetRelativeList()[0]->GetAge(), 41);
    EXPECT_EQ(game.GetRelativeList()[1]->GetAge(), 63);
    // A relative that is not in the list removes nothing.
    Relative stranger(1, 50);
    game.EraseRelative(&stranger);
    EXPECT_EQ(game.GetRelativeList().size(), 2u);
    game.ClearData();
    EXPECT_TRUE(game.GetRelativeList().empty());
}

TEST_F(ItemsTest, RelativesReadAndWriteTheirSaveForm) {
    Json::Value object(Json::objectValue);
    Relative(3, 77).Save(object);
    EXPECT_EQ(CompactJson(object), R"({"AGE":77,"TYPE":3})");
    Relative back(object);
    EXPECT_EQ(back.GetType(), 3);
    EXPECT_EQ(back.GetAge(), 77);
    // A value that is no object reads as zeros.
    Relative empty{Json::Value("not an object")};
    EXPECT_EQ(empty.GetType(), 0);
    EXPECT_EQ(empty.GetAge(), 0);
}

}  // namespace
