/*
 * Checks the money rules of a run, from interest and the weekly settlement to share prices and
 * trial odds, and the medicine that is taken by itself when health is gone. Each test starts from
 * a new run, sets the skills, items and assets a rule reads, and compares the result with numbers
 * worked out by hand. Those numbers rest on the catalogue that the fixture loads, so a changed
 * skill or item value there changes them too.
 */
#include <gtest/gtest.h>

#include <deque>

#include "support/catalogue_fixture.h"

namespace {

// The catalogue is loaded before the run is made, because the run's skills and items refer to its
// records. game_ points at the run without owning it and is set anew for each test.
class EconomyTest : public CatalogueTest {
  protected:
    void SetUp() override {
        CatalogueTest::SetUp();
        Load();
        game_ = &NewRun();
    }
    // The id must be in the catalogue, as the found skill is used without a check.
    void Level(const char* id, int n) { game_->FindSkill(id)->SetLevel(n); }
    int Asset(int id) const { return game_->GetPlayerAsset(id); }
    GameData* game_ = nullptr;
};

TEST_F(EconomyTest, InterestBaseAndCap) {
    // Interest is one percent per level, multiplied before it is truncated: 9999 at level 2 gives
    // 19998 / 100 = 199, where dividing first would give 198. Debt earns nothing. 2000000000 at
    // level 5 has a product beyond 32 bits and must still end at the cap of 500.
    const struct {
        int money, level, interest;
    } cases[] = {
        {100000, 0, 0},                                                    // no saving skill, no interest
        {150, 1, 1},     {99, 1, 0},     {199, 1, 1},   {100000, 2, 200},  // the cap is 100 per level
        {10000, 2, 200}, {9999, 2, 199}, {-5000, 3, 0}, {-99, 1, 0},      {2000000000, 5, 500},
    };
    for (const auto& c : cases) {
        game_->SetPlayerAsset(GameData::ASSET_MONEY, c.money);
        Level("S_SAVE_MONEY", c.level);
        EXPECT_EQ(game_->GetInterest(), c.interest) << c.money << " at level " << c.level;
    }
}

// The pay of 250 is added to what is owed, from 40 to 290, and does not touch the money. The fee
// is already negative, so everything is summed: 1000 - 50 + 31 + 20 + 10 = 1011.
TEST_F(EconomyTest, WeeklyAccountOwesThePayAndTakesTheFee) {
    Level("S_WORK_LAW", 2);
    Level("S_STEAL", 1);
    Level("S_SAVE_MONEY", 1);
    game_->AddItem("ITEM_STOCK1", 3);
    game_->SetPlayerAsset(GameData::ASSET_STOCK1, 105);
    game_->SetPlayerAsset(GameData::ASSET_MONEY, 1000);
    game_->SetPlayerAsset(GameData::ASSET_KALVEXA, 40);

    EXPECT_EQ(game_->GetPay(), 250);
    EXPECT_EQ(game_->GetHouseFee(), -50);
    EXPECT_EQ(game_->GetStockMoney(), 31);  // 315 / 10
    EXPECT_EQ(game_->GetStealMoney(), 20);
    game_->SettleWeek();
    EXPECT_EQ(game_->GetRecentInterest(), 10);
    EXPECT_EQ(Asset(GameData::ASSET_KALVEXA), 290);
    EXPECT_EQ(Asset(GameData::ASSET_MONEY), 1000 - 50 + 31 + 20 + 10);
    // The settlement leaves the prices to ChangeStockCost.
    EXPECT_EQ(Asset(GameData::ASSET_STOCK1), 105);
}

TEST_F(EconomyTest, DividendsSumEveryHoldingAndTruncate) {
    // The holdings are summed first and divided once: 331 / 10 = 33. Truncating each holding by
    // itself would give 10 + 20 + 2 + 0 + 0 = 32.
    const struct {
        const char* id;
        int asset, price, shares;
    } holdings[] = {{"ITEM_STOCK1", GameData::ASSET_STOCK1, 101, 1},
                    {"ITEM_STOCK2", GameData::ASSET_STOCK2, 100, 2},
                    {"ITEM_STOCK3", GameData::ASSET_STOCK3, 7, 3},
                    {"ITEM_STOCK4", GameData::ASSET_STOCK4, 100, 0},
                    {"ITEM_STOCK5", GameData::ASSET_STOCK5, 9, 1}};
    for (const auto& h : holdings) {
        game_->SetPlayerAsset(h.asset, h.price);
        game_->AddItem(h.id, h.shares);
    }
    EXPECT_EQ(game_->GetStockMoney(), (101 + 200 + 21 + 9) / 10);
    // Huge holdings saturate rather than wrap.
    game_->SetPlayerAsset(GameData::ASSET_STOCK4, 2000000000);
    // The holding is worth 4 * 10^18, and even a tenth of that is far above the largest int, so
    // the result is held there.
    game_->AddItem("ITEM_STOCK4", 2000000000);
    EXPECT_EQ(game_->GetStockMoney(), 2147483647);
}

TEST_F(EconomyTest, UnpaidWagesShownIncludeTheBoughtLoan) {
    game_->SetPlayerAsset(GameData::ASSET_KALVEXA, 1000);
    EXPECT_EQ(game_->GetKalvexa(), 1000);
    // The skill raises the figure GetKalvexa returns, by 300 at level 2, without the asset being
    // set again.
    Level("S_BUY_LOAN", 2);
    EXPECT_EQ(game_->GetKalvexa(), 1300);
}

TEST_F(EconomyTest, SharePricesMoveOneDrawEachInOrderAndStayAboveZero) {
    // A draw of 0 lowers a price by 1, 1 leaves it and 2 raises it by 1. There are exactly five
    // draws, one for each share; a sixth call would take from an empty deque.
    std::deque<int> draws = {0, 1, 2, 0, 2};
    int asked = 0;
    SetRandomSource([&](int n) {
        EXPECT_EQ(n, 3);
        ++asked;
        int draw = draws.front();
        draws.pop_front();
        return draw;
    });
    // This share draws 0 and would fall to 0, so it shows the lower limit of 1.
    game_->SetPlayerAsset(GameData::ASSET_STOCK4, 1);
    game_->ChangeStockCost();
    EXPECT_EQ(asked, 5);
    EXPECT_EQ(Asset(GameData::ASSET_STOCK1), 99);
    EXPECT_EQ(Asset(GameData::ASSET_STOCK2), 100);
    EXPECT_EQ(Asset(GameData::ASSET_STOCK3), 101);
    EXPECT_EQ(Asset(GameData::ASSET_STOCK4), 1);
    EXPECT_EQ(Asset(GameData::ASSET_STOCK5), 101);
}

TEST_F(EconomyTest, EarningRateTextAndColour) {
    // A colour that no rate uses. Where there is no rate to show, the text is empty and the
    // caller's colour must be left as it was.
    const engine::Color3B unchanged(1, 2, 3);
    const struct {
        int price;
        float buyValue;
        int shares;
        float rate;
        const char* text;
        engine::Color3B colour;
    } cases[] = {
        {110, 100.0f, 10, 10.0f, "+10.00%", {0, 0, 255}},
        {95, 100.0f, 10, -5.0f, "-5.00%", {255, 0, 0}},
        {100, 100.0f, 10, 0.0f, "", unchanged},
        {110, 0.0f, 10, 0.0f, "", unchanged},   // nothing paid
        {110, 100.0f, 0, 0.0f, "", unchanged},  // nothing owned
        {1, 3.0f, 1, -66.666664f, "-66.67%", {255, 0, 0}},
    };
    ItemAsset* shares = game_->GetItemAsset("ITEM_STOCK2");
    for (const auto& c : cases) {
        game_->SetPlayerAsset(GameData::ASSET_STOCK2, c.price);
        // The same item serves all rows and AddCount adds to what is there, so the shares of the
        // row before are taken away first.
        shares->AddCount(-shares->GetCount());
        shares->AddCount(c.shares);
        // The buy value is per share: 110 against 100 gives +10% for ten shares, and 1 against 3
        // gives (1 - 3) / 3, or -66.67%.
        shares->SetBuyValue(c.buyValue);
        EXPECT_FLOAT_EQ(game_->GetEarningRate(shares), c.rate) << c.text;
        engine::Color3B colour = unchanged;
        EXPECT_EQ(game_->GetEarningRateText(shares, colour), c.text);
        EXPECT_EQ(colour, c.colour) << c.text;
    }
    // Only shares have a rate.
    ItemAsset* doll = game_->GetItemAsset("ITEM_DOLL");
    // The doll is owned and has a price paid, so a rate of 0 can only come from its not being a
    // share.
    doll->AddCount(1);
    doll->SetBuyValue(50.0f);
    EXPECT_EQ(game_->GetEarningRate(doll), 0.0f);
    EXPECT_EQ(game_->GetEarningRate(nullptr), 0.0f);
}

// Each level of S_STEAL takes 5 off the base of 50, so level 20 gives 50 - 100 = -50. The helping
// skills and items carry it to 125. Code that uses the rate has to expect values below 0 and above
// 100.
TEST_F(EconomyTest, TrialOddsAreNotClamped) {
    EXPECT_EQ(GameData::GetTrialWinRate(), 50);
    Level("S_STEAL", 20);
    EXPECT_EQ(GameData::GetTrialWinRate(), -50);
    Level("S_STEAL", 0);
    Level("S_LAW", 3);
    Level("S_MIND_CONTROL", 2);
    Level("S_LAWYER", 4);
    game_->AddItem("ITEM_BRIBE", 3);
    EXPECT_EQ(GameData::GetTrialWinRate(), 45 + 30 + 50);
    // The rate is static and looks at the current run; with none it is the base of 50. game_ must
    // not be used after this.
    GameState::getInstance().DeleteGame();
    EXPECT_EQ(GameData::GetTrialWinRate(), 50);
}

// A call uses one medicine, and only when health is 0. Of those owned it takes the one that
// restores least, so the 20 goes before the 30 though it was added later.
TEST_F(EconomyTest, AutoRecoverUsesTheWeakestMedicine) {
    game_->AddHealth(-1000);
    game_->AddItem("ITEM_MEDICINE", 1);   // 30
    game_->AddItem("ITEM_MEDICINE2", 2);  // 20
    game_->AddItem("ITEM_HERB", 1);       // "hp": not a medicine

    game_->TryAutoRecover();  // without the skill nothing is used
    EXPECT_TRUE(game_->IsDie());
    EXPECT_EQ(game_->GetItemCount("ITEM_MEDICINE2"), 2);

    Level("S_AUTO_ITEM", 1);
    game_->TryAutoRecover();
    EXPECT_EQ(Asset(GameData::ASSET_HEALTH), 20);
    EXPECT_EQ(game_->GetItemCount("ITEM_MEDICINE2"), 1);

    game_->TryAutoRecover();  // alive: nothing happens
    EXPECT_EQ(game_->GetItemCount("ITEM_MEDICINE2"), 1);

    // Each level adds a tenth of the medicine's own value, so level 3 turns 20 into 26 and 30 into
    // 39.
    Level("S_UPGRADE_MEDICINE", 3);
    game_->AddHealth(-1000);
    game_->TryAutoRecover();
    EXPECT_EQ(Asset(GameData::ASSET_HEALTH), 26);  // 20 + 60 / 10
    EXPECT_EQ(game_->GetItemCount("ITEM_MEDICINE2"), 0);

    game_->AddHealth(-1000);
    game_->TryAutoRecover();
    EXPECT_EQ(Asset(GameData::ASSET_HEALTH), 39);  // 30 + 90 / 10
    EXPECT_EQ(game_->GetItemCount("ITEM_MEDICINE"), 0);

    game_->AddHealth(-1000);
    game_->TryAutoRecover();  // only the herb is left
    EXPECT_TRUE(game_->IsDie());
    EXPECT_EQ(game_->GetItemCount("ITEM_HERB"), 1);
}

TEST_F(EconomyTest, AutoRecoverPrefersTheFirstOfEqualMedicinesAndStopsAtFullHealth) {
    Level("S_AUTO_ITEM", 1);
    Level("S_UPGRADE_MEDICINE", 5);
    game_->AddItem("ITEM_MEDICINE", 1);
    // This entry is reached by its place in the list, so the index depends on the order of the
    // catalogue. It restores less than ITEM_MEDICINE and is used first.
    game_->GetItemList()[11]->AddCount(1);  // the repeated entry, VALUE 1
    game_->AddHealth(-1000);
    game_->TryAutoRecover();
    // The bonus is truncated: 1 * 5 / 10 adds nothing, while 30 * 5 / 10 adds 15 below.
    EXPECT_EQ(Asset(GameData::ASSET_HEALTH), 1);  // 1 + 5 / 10
    EXPECT_EQ(game_->GetItemList()[11]->GetCount(), 0);

    game_->AddHealth(-1000);
    game_->TryAutoRecover();
    EXPECT_EQ(Asset(GameData::ASSET_HEALTH), 45);  // 30 + 15
    game_->AddItem("ITEM_MEDICINE", 1);
    game_->AddHealth(-1000);
    Level("S_UPGRADE_MEDICINE", 20);
    game_->TryAutoRecover();
    EXPECT_EQ(Asset(GameData::ASSET_HEALTH), 50);  // 90 restored, held at the maximum
}

}  // namespace
