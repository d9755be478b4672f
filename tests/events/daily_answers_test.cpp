// The answers of the ordinary daily cards: what each changes in the run and on the main
// screen, and the refusals that leave the card open.
#include "events/event_card.h"
#include "support/event_fixture.h"
#include "ui/shopping_layer.h"

namespace {

// Plays the cards as the player does, by tapping balloons on the event layer, so that the warning,
// the closing of the card and the calls to the main screen are tested together with the changes in
// the run.
class DailyAnswersTest : public EventTest {
  protected:
    // Taps the balloon of the card in front that stands at `index` (0 first).
    bool Answer(int index) {
        // A balloon's tag is its answer's index. Children that are not cards, and cards without
        // that balloon, are passed over, and the first match is tapped.
        for (const auto& child : Layer().GetContent()->GetChildren()) {
            auto* card = dynamic_cast<EventCard*>(child.get());
            if (card == nullptr) continue;
            engine::Node* balloon = card->GetMenu()->GetChildByTag(index);
            if (balloon != nullptr) return Driver().TapNode(balloon);
        }
        // Reports the failure and returns false, so that the ASSERT_TRUE around the call stops the
        // test there.
        ADD_FAILURE() << "no balloon " << index << " on a card";
        return false;
    }
    void SetMoney(int money) { Game().SetPlayerAsset(GameData::ASSET_MONEY, money); }
    int Asset(int id) { return Game().GetPlayerAsset(id); }
    // Tells by the warning's text whether it is on screen now; it turns false again once the
    // warning has been dismissed.
    bool Warned() { return Driver().Find(Text("NO_MONEY")) != nullptr; }
};

// Each of these cards needs some money for its first answer: one coin too few warns and
// changes nothing, the card staying open; just enough pays and closes.
TEST_F(DailyAnswersTest, TooLittleMoneyWarnsAndJustEnoughPays) {
    const struct {
        EventType type;
        int price;
        int moneyLeft;  // the taxi's fare is charged by the main screen's hour, not the card
        // What paying adds to ASSET_KALVEXA and to extra health: 100 for Loan and 5 for Sansam.
        int unpaidGain, extraHealthGain;
        bool healed, taxi;
    } cases[] = {
        {EventType::Taxi, 10, 10, 0, 0, false, true},
        {EventType::Herb, 10, 0, 0, 0, true, false},
        {EventType::Loan, 100, 0, 100, 0, false, false},
        {EventType::Sansam, 100, 0, 0, 5, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToInt(c.type));
        host.calls.clear();
        SetMoney(c.price - 1);
        // At 1, health shows a cure clearly: Herb has to fill it, and the other cards must leave
        // it short of full.
        Game().SetPlayerAsset(GameData::ASSET_HEALTH, 1);
        // Read for each case, because the gains of earlier cases stay in the run.
        int unpaid = Asset(GameData::ASSET_KALVEXA);
        int extraHealth = Asset(GameData::ASSET_EXTRA_HEALTH);
        Show(c.type);
        ASSERT_TRUE(Answer(0));
        EXPECT_TRUE(Warned());
        EXPECT_TRUE(Layer().IsVisible());
        EXPECT_EQ(Asset(GameData::ASSET_MONEY), c.price - 1);
        EXPECT_EQ(Asset(GameData::ASSET_KALVEXA), unpaid);
        EXPECT_EQ(Asset(GameData::ASSET_HEALTH), 1);
        // The refused ride must not start; the main screen would otherwise charge a fare the
        // player cannot pay.
        EXPECT_FALSE(host.Called("ChangeState(2,3)"));
        ASSERT_TRUE(Driver().TapText(Text("OK")));  // the warning goes; the card stays
        EXPECT_FALSE(Warned());
        ASSERT_TRUE(Answer(1));  // and its other answer can still be chosen
        // The closing is checked after a step, not straight after the tap.
        Driver().Step();
        EXPECT_FALSE(Layer().IsVisible());

        // The same card is shown a second time, now with exactly its price in hand.
        SetMoney(c.price);
        Show(c.type);
        ASSERT_TRUE(Answer(0));
        Driver().Step();
        EXPECT_FALSE(Warned());
        EXPECT_FALSE(Layer().IsVisible());
        EXPECT_EQ(Asset(GameData::ASSET_MONEY), c.moneyLeft);
        EXPECT_EQ(Asset(GameData::ASSET_KALVEXA), unpaid + c.unpaidGain);
        EXPECT_EQ(Asset(GameData::ASSET_EXTRA_HEALTH), extraHealth + c.extraHealthGain);
        EXPECT_EQ(Game().IsFullHealth(), c.healed);
        // The calls were not cleared after the first half. That does no harm: Taxi's second answer
        // called ChangeState(2,1), so only the paid ride can have left this one.
        EXPECT_EQ(host.Called("ChangeState(2,3)"), c.taxi);
    }
}

TEST_F(DailyAnswersTest, AnswersThatCallTheMainScreen) {
    const struct {
        EventType type;
        int answer;
        const char* call;
    } cases[] = {
        {EventType::Taxi, 1, "ChangeState(2,1)"},
        {EventType::CompanyDinner, 0, "DrinkTime"},
        {EventType::Software, 0, "PrepareToLeave(false)"},
        {EventType::Blackout, 0, "PrepareToLeave(false)"},
        {EventType::Sleep, 0, "FinishDay"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToInt(c.type));
        host.calls.clear();
        Show(Recorded(c.type));
        // Cleared after the card is shown, so that the list holds only what the answer brings,
        // which must be a single close.
        order.clear();
        ASSERT_TRUE(Answer(c.answer));
        Driver().Step();
        EXPECT_TRUE(host.Called(c.call));
        EXPECT_EQ(order, (std::vector<std::string>{"close"}));
    }
}

TEST_F(DailyAnswersTest, GiftsAndTemptations) {
    const struct {
        EventType type;
        int answer;
        // Gains over the values before the answer, so that 0 also checks that nothing was added.
        int money, extra, sin;
    } cases[] = {
        {EventType::Miracle, 0, 100, 0, 1},      {EventType::Wallet, 0, 100, 0, 1},
        {EventType::ShootingStar, 0, 100, 0, 0}, {EventType::ShootingStar, 1, 0, 20, 0},
        {EventType::Yogurt, 0, 0, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToInt(c.type));
        // Money starts at 50 in each case, while extra points and sin carry over and are read
        // first. Miracle then has to end at 150 with one more sin.
        SetMoney(50);
        int extra = Asset(GameData::ASSET_EXTRA), sin = Asset(GameData::ASSET_SIN);
        Game().SetPlayerAsset(GameData::ASSET_HEALTH, 1);
        Show(c.type);
        ASSERT_TRUE(Answer(c.answer));
        Driver().Step();
        EXPECT_FALSE(Layer().IsVisible());
        EXPECT_EQ(Asset(GameData::ASSET_MONEY), 50 + c.money);
        EXPECT_EQ(Asset(GameData::ASSET_EXTRA), extra + c.extra);
        EXPECT_EQ(Asset(GameData::ASSET_SIN), sin + c.sin);
        EXPECT_EQ(Game().IsFullHealth(), c.type == EventType::Yogurt);  // +100 is past any maximum
    }
}

TEST_F(DailyAnswersTest, TheTenthSinPutsUpAWantedPoster) {
    // The wallet adds one sin to these 9 and so reaches the tenth.
    Game().SetPlayerAsset(GameData::ASSET_SIN, 9);
    Show(EventType::Wallet);
    ASSERT_TRUE(Answer(0));
    // Must stop the test when it fails: the next line reads the front of the queue, which an empty
    // queue does not have.
    ASSERT_EQ(host.QueuedTypes(), (std::vector<int>{ToInt(EventType::Wanted)}));
    // The Wanted card prints its record's value, so this is the amount the poster will show.
    EXPECT_EQ(host.queue.front().value, 10000);
}

TEST_F(DailyAnswersTest, ExtraPointsBecomeFiveCoinsEachWithoutWrapping) {
    Game().SetPlayerAsset(GameData::ASSET_EXTRA, 7);
    SetMoney(3);
    Show(EventType::ExtraGod);
    ASSERT_TRUE(Answer(0));
    EXPECT_EQ(Asset(GameData::ASSET_EXTRA), 0);
    // 3 coins and 7 points at five each: 3 + 35 = 38, with no points left.
    EXPECT_EQ(Asset(GameData::ASSET_MONEY), 38);

    // 5 x 2e9 points is far past the money's bound: the money stops there.
    Driver().Step();
    Game().SetPlayerAsset(GameData::ASSET_EXTRA, 2000000000);
    Show(EventType::ExtraGod);
    ASSERT_TRUE(Answer(0));
    EXPECT_EQ(Asset(GameData::ASSET_EXTRA), 0);
    EXPECT_EQ(Asset(GameData::ASSET_MONEY), Game().GetAsset(GameData::ASSET_MONEY)->GetMax());
}

TEST_F(DailyAnswersTest, FoodPoisonKillsOnlyWhatItLeavesAtZero) {
    // Showing the card takes 10 health before the answer is given: 11 leaves 1, and the worker
    // lives.
    Game().SetPlayerAsset(GameData::ASSET_HEALTH, 11);
    Show(EventType::FoodPoison);
    ASSERT_TRUE(Answer(0));
    Driver().Step();
    EXPECT_EQ(Asset(GameData::ASSET_HEALTH), 1);
    EXPECT_TRUE(host.queue.empty());

    // The same loss now leaves 0, so the answer kills.
    Game().SetPlayerAsset(GameData::ASSET_HEALTH, 10);
    // An event already waiting, there to be removed by the death.
    host.AddEvent(ToInt(EventType::Fall), -1);
    Show(EventType::FoodPoison);
    ASSERT_TRUE(Answer(0));
    EXPECT_TRUE(host.Called("Die(7)"));
    // The death empties the queue: nothing else comes before it.
    EXPECT_EQ(host.QueuedTypes(), (std::vector<int>{ToInt(EventType::Death)}));
    // The event carries the same number as the call Die(7).
    EXPECT_EQ(host.queue.front().value, 7);
}

TEST_F(DailyAnswersTest, TheMerchantsShopOpensOverHisCardWhichStaysAnswerable) {
    SetMoney(100);
    Show(Recorded(EventType::Merchant));
    order.clear();
    ASSERT_TRUE(Answer(0));
    ShoppingLayer* shop = nullptr;
    // The shop is looked for on the layer itself, not in its content, where the cards are.
    for (const auto& child : Layer().GetChildren()) {
        if (auto* found = dynamic_cast<ShoppingLayer*>(child.get())) shop = found;
    }
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->GetLocalZOrder(), 100);
    // Opening the shop must not close the event, for the card beneath it still waits for an
    // answer.
    EXPECT_TRUE(order.empty());
    // This closes the shop alone: after the step the layer is still visible and no close has been
    // recorded.
    ASSERT_TRUE(Driver().TapText(Text("CLOSE")));
    Driver().Step();
    EXPECT_TRUE(Layer().IsVisible());
    EXPECT_TRUE(order.empty());
    // The card's second answer closes the event.
    ASSERT_TRUE(Answer(1));
    Driver().Step();
    EXPECT_EQ(order, (std::vector<std::string>{"close"}));
    EXPECT_FALSE(Layer().IsVisible());
}

}  // namespace
