/*
 * Checks the shop's prices and trades without a screen: the discount by skill, what is on offer,
 * and how money, counts and the average buy value move. The items are shared objects owned by
 * GameState, so a cost set on one is what the next call reads. A share's price starts as a player
 * asset and reaches its item when OfferList runs, hence the order used here: set the asset, list
 * the offers, then trade. A refused trade has to leave both money and count as they were.
 */
#include "ui/shop_trade.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/life_fixture.h"

namespace {

using ShopTradeTest = LifeTest;

Item* ItemOf(const char* id) {
    Item* item = GameState::getInstance().GetItem(id);
    EXPECT_NE(item, nullptr) << id;
    return item;
}

TEST_F(ShopTradeTest, PricesWithTheTradeSkill) {
    Item* drink = ItemOf("ITEM_DRINK1");  // list price 6
    Item* stock = ItemOf("ITEM_STOCK1");
    Item* letter = ItemOf("ITEM_LETTER");
    Item* lotto = ItemOf("ITEM_LOTTO");  // list price 1
    // Each trade level takes 5 percent off: 30 at level 2 is 27. Level 19 leaves 5 percent of
    // 1000, which is 50; from level 20 on the price stays at 1 percent, here 10. The stock and the
    // letter get no discount, no price falls below 1, and 2000000000 must come through without
    // wrapping.
    const struct {
        const Item* item;
        int listPrice, tradeLevel, price;
    } cases[] = {
        {drink, 30, 0, 30},    {drink, 30, 2, 27},
        {drink, 30, 1, 28},  // 28.5 truncates
        {drink, 1000, 19, 50}, {drink, 1000, 20, 10},
        {drink, 1000, 99, 10}, {lotto, 1, 0, 1},
        {lotto, 1, 5, 1},      {drink, 0, 0, 1},
        {stock, 130, 10, 130}, {letter, 800, 10, 800},
        {stock, 0, 0, 1},      {drink, 2000000000, 0, 2000000000},
    };
    for (const auto& c : cases) {
        const_cast<Item*>(c.item)->SetCost(c.listPrice);
        SetSkill("S_TRADE", c.tradeLevel);
        EXPECT_EQ(shop::GetCost(*game_, *c.item), c.price)
            << c.item->GetID() << " at " << c.listPrice << ", trade " << c.tradeLevel;
    }
}

TEST_F(ShopTradeTest, OffersFollowTheRequiredSkillsAndPriceSharesAtTheDay) {
    game_->SetPlayerAsset(GameData::ASSET_STOCK3, 321);
    // Lists the offers anew on each call, so a skill changed in between counts at once.
    auto offered = [&](const char* id) {
        std::vector<Item*> offers = shop::OfferList(*game_);
        return std::find(offers.begin(), offers.end(), ItemOf(id)) != offers.end();
    };
    EXPECT_TRUE(offered("ITEM_RAMEN"));      // needs nothing
    EXPECT_FALSE(offered("ITEM_LUNCHBOX"));  // needs cooking 2
    SetSkill("S_COOKING", 1);
    EXPECT_FALSE(offered("ITEM_LUNCHBOX"));
    SetSkill("S_COOKING", 2);
    EXPECT_TRUE(offered("ITEM_LUNCHBOX"));
    EXPECT_EQ(ItemOf("ITEM_STOCK3")->GetCost(), 321);
    EXPECT_EQ(shop::OfferList(*game_).front(), GameState::getInstance().GetItemList().front().get());
}

TEST_F(ShopTradeTest, BuyingAveragesTheSharePriceAndSellingKeepsIt) {
    Item* stock = ItemOf("ITEM_STOCK2");
    SetMoney(5000);
    game_->SetPlayerAsset(GameData::ASSET_STOCK2, 100);
    shop::OfferList(*game_);
    ASSERT_TRUE(shop::Buy(*game_, *stock, 10));
    game_->SetPlayerAsset(GameData::ASSET_STOCK2, 120);
    shop::OfferList(*game_);
    ASSERT_TRUE(shop::Buy(*game_, *stock, 10));
    ItemAsset* holding = game_->GetItemAsset(stock);
    EXPECT_EQ(holding->GetCount(), 20);
    EXPECT_FLOAT_EQ(holding->GetBuyValue(), 110.0f);
    EXPECT_EQ(Money(), 5000 - 1000 - 1200);

    // Five go at the day's price, 5 x 120 = 600. The average paid per share stays at (1000 + 1200)
    // / 20 = 110, since a sale does not change what the rest cost.
    ASSERT_TRUE(shop::Sell(*game_, *stock, 5));
    EXPECT_EQ(holding->GetCount(), 15);
    EXPECT_FLOAT_EQ(holding->GetBuyValue(), 110.0f);
    EXPECT_EQ(Money(), 2800 + 600);
}

TEST_F(ShopTradeTest, BuysExactlyWhatTheMoneyAllowsAndRefusesTheRest) {
    Item* drink = ItemOf("ITEM_DRINK1");  // 6 each
    SetMoney(60);
    EXPECT_FALSE(shop::Buy(*game_, *drink, 11));
    // A negative count has to be refused by itself: its total is below zero, which the money would
    // cover.
    EXPECT_FALSE(shop::Buy(*game_, *drink, -1));
    EXPECT_EQ(Money(), 60);
    EXPECT_EQ(game_->GetItemCount("ITEM_DRINK1"), 0);
    EXPECT_TRUE(shop::Buy(*game_, *drink, 10));
    EXPECT_EQ(Money(), 0);
    EXPECT_EQ(game_->GetItemCount("ITEM_DRINK1"), 10);
    EXPECT_TRUE(shop::Buy(*game_, *drink, 0));  // a trade of nothing
    EXPECT_FALSE(shop::Sell(*game_, *drink, 11));
    EXPECT_EQ(game_->GetItemCount("ITEM_DRINK1"), 10);
}

TEST_F(ShopTradeTest, AHugePriceTimesAHugeCountIsRefusedAndAHugeSaleSaturates) {
    Item* stock = ItemOf("ITEM_STOCK5");
    game_->SetPlayerAsset(GameData::ASSET_STOCK5, 2000000000);
    shop::OfferList(*game_);
    SetMoney(1999999999);
    // 9999 x 2e9 wraps a 32-bit product to a small or negative price.
    EXPECT_FALSE(shop::CanAfford(*game_, *stock, 9999));
    EXPECT_FALSE(shop::Buy(*game_, *stock, 9999));
    // 3 x 2e9 wraps a 32-bit product to 1,705,032,704, which is less than the money in hand, so
    // this passes only if the total is worked out in a wider type.
    EXPECT_FALSE(shop::Buy(*game_, *stock, 3));
    EXPECT_EQ(Money(), 1999999999);
    EXPECT_EQ(game_->GetItemCount("ITEM_STOCK5"), 0);

    game_->AddItem("ITEM_STOCK5", 9999, 1.0f);
    SetMoney(5);
    // The proceeds are far beyond 32 bits, so the money must stop at the asset's maximum.
    ASSERT_TRUE(shop::Sell(*game_, *stock, 9999));
    EXPECT_EQ(Money(), game_->GetAsset(GameData::ASSET_MONEY)->GetMax());
}

}  // namespace
