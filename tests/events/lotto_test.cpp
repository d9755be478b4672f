/*
 * Checks the lottery twice over: by calling lotto::Draw directly on a headless game, and by
 * reading the event card that shows the result. The random source is replaced, so the number each
 * ticket draws is known, and with it the class, the sum won and the money afterwards. Expected
 * texts are put together from the game's own system strings, so the comparisons are about which
 * lines appear, in which order and with which amounts, not about wording. Tickets and money have
 * to be set before the draw, which uses up the one and pays into the other.
 */
#include "events/lotto.h"

#include <gtest/gtest.h>

#include "content/text_assembly.h"
#include "events/event_card.h"
#include "support/event_fixture.h"
#include "support/life_fixture.h"

namespace {

using LottoTest = LifeTest;

// The money is the sum for the whole class, not the prize of one ticket: three fourth prizes of 10
// are passed as 3 and 30. The line ends in a newline because the total always follows it;
// TotalLine comes last and has none.
std::string Line(const char* key, int count, int money) {
    std::string text = GameState::getInstance().GetSystemString(key);
    ReplaceString(text, "{COUNT}", count);
    ReplaceString(text, "{MONEY}", GameState::MoneyUnit(money, GameState::SIGN_NONE));
    return text + "\n";
}

std::string TotalLine(int total) {
    return std::string(GameState::getInstance().GetSystemString("TOTAL_COST")) + " " +
           GameState::MoneyUnit(total, GameState::SIGN_NONE);
}

TEST_F(LottoTest, DrawsFallIntoTheirClassesAtTheBounds) {
    // Both ends of the middle classes are listed, so a bound moved by one shows up: 9 is still
    // class 1 and 10 already class 2.
    const struct {
        int draw, prizeClass;
    } cases[] = {{0, 0}, {1, 1}, {9, 1}, {10, 2}, {99, 2}, {100, 3}, {999, 3}, {1000, 4}, {99999, 4}};
    for (const auto& c : cases) EXPECT_EQ(lotto::ClassOf(c.draw), c.prizeClass) << c.draw;
}

TEST_F(LottoTest, ThreeFourthPrizesMakeOneLineAndUseUpTheTickets) {
    game_->AddItem("ITEM_LOTTO", 3);
    SetMoney(50);
    // All three numbers lie in 100 to 999, the class that pays 10: 3 * 10 = 30, and 50 + 30 = 80.
    ScriptDraws({100, 500, 999});
    lotto::Result result = lotto::Draw(*game_);
    EXPECT_EQ(result.text, Line("LOTTO_PRIZE4", 3, 30) + TotalLine(30));
    EXPECT_EQ(result.total, 30);
    EXPECT_EQ(Money(), 80);
    EXPECT_EQ(game_->GetItemCount("ITEM_LOTTO"), 0);
    // The scripted source fails the test on a draw too many; this catches a draw too few.
    EXPECT_TRUE(draws_.empty());
}

TEST_F(LottoTest, EveryClassDrawnHasItsLineInTableOrder) {
    game_->AddItem("ITEM_LOTTO", 6);
    SetMoney(0);
    // 0 wins 10000, 5 and 3 win 1000 each, 42 wins 100, and 70000 and 1000 are blanks, 12100 in
    // all. The first ticket is a blank, yet its line is expected after the prizes.
    ScriptDraws({70000, 0, 5, 42, 3, 1000});
    lotto::Result result = lotto::Draw(*game_);
    std::string blanks = std::string(Text("LOTTO_FAILED")) + "\n";
    ReplaceString(blanks, "{COUNT}", 2);
    EXPECT_EQ(result.text, Line("LOTTO_PRIZE1", 1, 10000) + Line("LOTTO_PRIZE2", 2, 2000) +
                               Line("LOTTO_PRIZE3", 1, 100) + blanks + TotalLine(12100));
    EXPECT_EQ(Money(), 12100);
}

TEST_F(LottoTest, WithoutTicketsOnlyTheTotalLineShowsNothingWon) {
    SetMoney(7);
    // With an empty script any draw at all fails the test.
    ScriptDraws({});
    lotto::Result result = lotto::Draw(*game_);
    EXPECT_EQ(result.text, TotalLine(0));
    EXPECT_EQ(Money(), 7);
}

TEST_F(LottoTest, AHugeWinSaturatesTheMoney) {
    game_->AddItem("ITEM_LOTTO", 300000);
    SetMoney(0);
    // Every ticket wins the first prize, and 300000 * 10000 = 3000000000 is more than a 32-bit int
    // holds. The total has to stay exact in 64 bits, while the money stops at the asset's maximum.
    SetRandomSource([](int) { return 0; });
    lotto::Result result = lotto::Draw(*game_);
    EXPECT_EQ(result.total, int64_t{300000} * 10000);
    EXPECT_EQ(Money(), game_->GetAsset(GameData::ASSET_MONEY)->GetMax());
}

}  // namespace

namespace {

class LottoCardTest : public EventTest {};

// The card of the fifth evening: several tickets, each drawn, all used up, the sum paid
// and read line by line on the card.
TEST_F(LottoCardTest, TheCardReadsTheDrawOfEveryTicket) {
    Game().AddItem("ITEM_LOTTO", 4);
    Game().SetPlayerAsset(GameData::ASSET_MONEY, 20);
    // 5 wins 1000, 500 and 600 win 10 each and 50000 is a blank: 1020 in all, which makes 1040
    // with the 20 already there.
    ScriptDraws({5, 500, 50000, 600});
    Show(EventType::Lotto);
    std::string text;
    // The card is picked out by its type; if there is none, the text stays empty and the
    // comparison below fails.
    for (const auto& child : Layer().GetContent()->GetChildren()) {
        if (auto* card = dynamic_cast<EventCard*>(child.get())) text = card->GetTextLabel()->GetString();
    }
    std::string blanks = Text("LOTTO_FAILED") + "\n";
    ReplaceString(blanks, "{COUNT}", 1);
    EXPECT_EQ(text, Line("LOTTO_PRIZE2", 1, 1000) + Line("LOTTO_PRIZE4", 2, 20) + blanks + TotalLine(1020));
    EXPECT_EQ(Game().GetPlayerAsset(GameData::ASSET_MONEY), 1040);
    EXPECT_EQ(Game().GetItemCount("ITEM_LOTTO"), 0);
    ASSERT_TRUE(Driver().TapText(Text("OK")));
    Driver().Step();
    EXPECT_FALSE(Layer().IsVisible());
}

}  // namespace
