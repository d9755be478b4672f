// The cards' rules on a run, without a screen: what a card changes while it is built, what
// each answer changes or refuses, where a confrontation's answers lead, and which event each
// mini event of the content plans.
#include "events/card_rules.h"

#include <climits>
#include <map>

#include "content/text_assembly.h"
#include "support/rules_fixture.h"

namespace {

// Runs the rules on the fixture's game, with a recording host in place of the main screen. A test
// sets the assets, takes a snapshot of them, builds a card or takes an answer, then compares the
// snapshot and the host's calls.
class CardRulesTest : public RulesTest {
  protected:
    // Looks the card up by its event number. A missing card is recorded as a failure, but the
    // method must still return a reference, so the caller gets the empty card and the test runs
    // on.
    const cards::Card& Card(EventType type) {
        const cards::Card* card = cards::Find(ToInt(type));
        EXPECT_NE(card, nullptr) << ToInt(type);
        // Static, because the reference handed out has to outlive this call.
        static const cards::Card kNone{EventType::Death, nullptr, nullptr, nullptr, nullptr, {}, nullptr};
        return card ? *card : kNone;
    }
    // Builds the card's face from a new record. PrepareFace also applies the card's change to the
    // run, so each call changes the run again: two calls for HouseFeeUp raise the fee by 20.
    cards::Face Face(EventType type, int value = -1, const std::string& text = "") {
        EventData record(ToInt(type), value);
        record.text = text;
        return cards::PrepareFace(Card(type), Game(), record);
    }
    // Takes every asset rather than the ones a case names, so that comparing two snapshots also
    // catches a change nobody expected.
    std::map<int, int> Assets() const {
        std::map<int, int> all;
        for (int id = 0; id < GameData::ASSET_COUNT; ++id) all[id] = Asset(id);
        return all;
    }
    // The game's own formatting builds the expected amounts, so the tests do not depend on how a
    // sum of money is written.
    static std::string Money(int amount, GameState::MONEY_FORMAT format) {
        return GameState::MoneyUnit(amount, format);
    }
};

// One expected difference in one asset. Cases that name fewer than two changes leave the rest of
// their array zeroed, and the loops skip an entry whose amount is 0; without that, the zeroed
// entry would stand for a real asset id.
struct Change {
    int asset;
    int by;
};

// What a card does to the run as it is built: nothing else moves.
TEST_F(CardRulesTest, ACardChangesTheRunAsItIsBuilt) {
    const struct {
        EventType type;
        Change changes[2];
        const char* call;  // the main screen's, or null
    } cases[] = {
        {EventType::Dung, {{GameData::ASSET_WORK_DIFFICULT, 1}}, nullptr},
        {EventType::Summer, {{GameData::ASSET_WORK_DIFFICULT, 1}}, nullptr},
        {EventType::Winter, {{GameData::ASSET_WORK_DIFFICULT, 1}}, nullptr},
        {EventType::Fall, {{GameData::ASSET_WORK_DIFFICULT, -1}}, nullptr},
        {EventType::HouseFeeUp, {{GameData::ASSET_HOUSE_FEE, 10}}, nullptr},
        {EventType::SalesPitch, {{GameData::ASSET_MONEY, -10}}, nullptr},
        {EventType::FoodPoison, {{GameData::ASSET_HEALTH, -10}}, nullptr},
        {EventType::Extra1, {{GameData::ASSET_EXTRA, 5}}, nullptr},
        {EventType::Extra2, {{GameData::ASSET_EXTRA, 10}}, nullptr},
        {EventType::Present, {{GameData::ASSET_HEALTH, 20}, {GameData::ASSET_HUNGRY, -4}}, nullptr},
        {EventType::Ill, {}, "Sick"},
        {EventType::Ill2, {}, "Sick"},
        {EventType::WeekendWork, {}, "WorkDay"},
        {EventType::Brawl, {}, "WakeUp"},
        {EventType::Loan, {}, nullptr},
        {EventType::Herb, {}, nullptr},
        {EventType::TryLeave, {}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToInt(c.type));
        host.calls.clear();
        // Health 20 below its maximum and hunger at 4 leave room for the whole of Present's +20
        // and -4. Both are set again for each case, since the cases before it changed them.
        SetAsset(GameData::ASSET_HEALTH, Game().GetHealthMax() - 20);
        SetAsset(GameData::ASSET_HUNGRY, 4);
        // Taken after the setup and before the card is built. Work difficulty, house fee and money
        // carry over from case to case, so only the difference made by this card can be checked.
        std::map<int, int> expected = Assets();
        for (const Change& change : c.changes) {
            if (change.by != 0) expected[change.asset] += change.by;
        }
        EXPECT_TRUE(Face(c.type).shown);
        EXPECT_EQ(Assets(), expected);
        // The whole list is compared: a case without a call demands that the main screen is not
        // called at all, and one with a call that it is called exactly once.
        EXPECT_EQ(host.calls, c.call ? std::vector<std::string>{c.call} : std::vector<std::string>{});
    }
}

// Every card's texts come out whole: no placeholder is left for the player to read.
TEST_F(CardRulesTest, NoCardLeavesAPlaceholderUnfilled) {
    Game().AddItem("ITEM_LOTTO", 2);
    for (int type = 0; type < kEventTypeCount; ++type) {
        const cards::Card* card = cards::Find(type);
        // Some event numbers have no card, and there is nothing to read for them.
        if (card == nullptr) continue;
        SCOPED_TRACE(type);
        // Every card gets a number and a real item id, whether it reads them or not. StealItem
        // needs the item: with an unknown id it is not shown, and the check below would stop the
        // test.
        EventData record(type, 120);
        record.text = "ITEM_DRINK1";
        cards::Face face = cards::PrepareFace(*card, Game(), record);
        ASSERT_TRUE(face.shown);
        EXPECT_FALSE(face.text.empty());
        EXPECT_EQ(face.text.find('{'), std::string::npos) << face.text;
        // Only the answers the card has are read; the places after them have no text to check.
        for (int i = 0; i < cards::AnswerCount(*card); ++i) {
            EXPECT_FALSE(face.answers[i].empty());
            EXPECT_EQ(face.answers[i].find('{'), std::string::npos) << face.answers[i];
        }
    }
}

TEST_F(CardRulesTest, TextsNameWhatTheCardChanged) {
    SetAsset(GameData::ASSET_HOUSE_FEE, 40);
    // The fee was 40 and building the card adds 10, so the text has to give 50: it is written
    // after the change, not before.
    EXPECT_NE(Face(EventType::HouseFeeUp).text.find(Money(50, GameState::SIGN_NONE)), std::string::npos);
    // The amount comes from the record's value, here 120, and not from the run.
    EXPECT_NE(Face(EventType::Wanted, 120).text.find(Money(120, GameState::SIGN_MINUS)), std::string::npos);
    EXPECT_NE(Face(EventType::Loan).answers[0].find(Money(100, GameState::SIGN_NONE)), std::string::npos);
    EXPECT_NE(Face(EventType::Herb).answers[0].find(Money(10, GameState::SIGN_MINUS)), std::string::npos);
    EXPECT_NE(Face(EventType::ShootingStar).answers[1].find("20"), std::string::npos);

    // The leisure god's offer is five a point, and saturates rather than wrapping.
    SetAsset(GameData::ASSET_EXTRA, 7);
    // 7 points at five each make 35.
    EXPECT_NE(Face(EventType::ExtraGod).text.find(Money(35, GameState::SIGN_NONE)), std::string::npos);
    SetAsset(GameData::ASSET_EXTRA, INT_MAX);
    EXPECT_NE(Face(EventType::ExtraGod).text.find(Money(INT_MAX, GameState::SIGN_NONE)), std::string::npos);

    // The record's text carries the id of the stolen item; the card shows the item's name and
    // picture in its place.
    cards::Face stolen = Face(EventType::StealItem, 0, "ITEM_DRINK2");
    EXPECT_NE(stolen.text.find(GameState::getInstance().GetItem("ITEM_DRINK2")->GetName()),
              std::string::npos);
    // The picture expected for ITEM_DRINK2 is its id in lower case, between the # and the
    // extension.
    EXPECT_EQ(stolen.itemPicture, "#item_drink2.png");
    // What is no item was never taken: no card at all.
    EXPECT_FALSE(Face(EventType::StealItem, 0, "ITEM_NOTHING").shown);
}

// A share drawn by chance moves by ten: never below 1, never past the largest price, and the
// card names the price it now has.
TEST_F(CardRulesTest, ASharePriceMovesByTenWithinItsBounds) {
    const struct {
        EventType type;
        // The share's price before the card and after it. A price of 5 would fall to -5 and stops
        // at 1; 2000000000 cannot rise and stays as it is.
        int price, moved;
    } cases[] = {
        {EventType::StockUp, 100, 110}, {EventType::StockDown, 100, 90},
        {EventType::StockDown, 5, 1},   {EventType::StockUp, 2000000000, 2000000000},
        {EventType::StockDown, 1, 1},
    };
    // The draw is fixed at index 2, counted from 0, which is ASSET_STOCK3. The remainder keeps the
    // result below n for smaller draws too.
    SetRandomSource([](int n) { return 2 % n; });  // the third company
    for (const auto& c : cases) {
        SetAsset(GameData::ASSET_STOCK3, c.price);
        cards::Face face = Face(c.type);
        EXPECT_EQ(Asset(GameData::ASSET_STOCK3), c.moved) << c.price;
        // The text must name the company that was drawn as well as its price, so a card that moved
        // one share and named another would fail.
        EXPECT_NE(face.text.find(Text("ITEM_STOCK3")), std::string::npos);
        EXPECT_NE(face.text.find(Money(c.moved, GameState::SIGN_MINUS)), std::string::npos);
    }
}

// Each answer with a price refuses one coin short and changing nothing, and with just enough
// pays; every answer changes what it says and nothing else.
TEST_F(CardRulesTest, AnAnswerChangesWhatItSaysOrIsRefused) {
    const struct {
        EventType type;
        int answer;
        // What the player has when answering. Loan is refused at 99; at 100 the money falls to 0
        // and ASSET_KALVEXA rises by 100. Taxi asks for 10 but its case lists no change: the
        // answer checks the fare without taking it.
        int money;
        cards::Outcome outcome;
        Change changes[2];
        const char* call;
    } cases[] = {
        {EventType::Taxi, 0, 9, cards::Outcome::NoMoney, {}, nullptr},
        {EventType::Taxi, 0, 10, cards::Outcome::Taken, {}, "ChangeState(2,3)"},
        {EventType::Taxi, 1, 0, cards::Outcome::Taken, {}, "ChangeState(2,1)"},
        {EventType::Loan, 0, 99, cards::Outcome::NoMoney, {}, nullptr},
        {EventType::Loan,
         0,
         100,
         cards::Outcome::Taken,
         {{GameData::ASSET_MONEY, -100}, {GameData::ASSET_KALVEXA, 100}},
         nullptr},
        {EventType::Sansam, 0, 99, cards::Outcome::NoMoney, {}, nullptr},
        {EventType::Sansam,
         0,
         100,
         cards::Outcome::Taken,
         {{GameData::ASSET_MONEY, -100}, {GameData::ASSET_EXTRA_HEALTH, 5}},
         nullptr},
        {EventType::Herb, 0, 9, cards::Outcome::NoMoney, {}, nullptr},
        {EventType::Herb,
         0,
         10,
         cards::Outcome::Taken,
         {{GameData::ASSET_MONEY, -10}, {GameData::ASSET_HEALTH, 30}},
         nullptr},
        {EventType::Yogurt,
         0,
         0,
         cards::Outcome::Taken,
         {{GameData::ASSET_HEALTH, 30}, {GameData::ASSET_SIN, 1}},
         nullptr},
        {EventType::Miracle,
         0,
         0,
         cards::Outcome::Taken,
         {{GameData::ASSET_MONEY, 100}, {GameData::ASSET_SIN, 1}},
         nullptr},
        {EventType::Wallet,
         0,
         0,
         cards::Outcome::Taken,
         {{GameData::ASSET_MONEY, 100}, {GameData::ASSET_SIN, 1}},
         nullptr},
        {EventType::ShootingStar, 0, 0, cards::Outcome::Taken, {{GameData::ASSET_MONEY, 100}}, nullptr},
        {EventType::ShootingStar, 1, 0, cards::Outcome::Taken, {{GameData::ASSET_EXTRA, 20}}, nullptr},
        {EventType::ExtraGod,
         0,
         0,
         cards::Outcome::Taken,
         {{GameData::ASSET_EXTRA, -8}, {GameData::ASSET_MONEY, 40}},
         nullptr},
        {EventType::Software, 0, 0, cards::Outcome::Taken, {}, "PrepareToLeave(false)"},
        {EventType::Blackout, 0, 0, cards::Outcome::Taken, {}, "PrepareToLeave(false)"},
        {EventType::CompanyDinner, 0, 0, cards::Outcome::Taken, {}, "DrinkTime"},
        {EventType::Sleep, 0, 0, cards::Outcome::Taken, {}, "FinishDay"},
        {EventType::Arrest, 0, 0, cards::Outcome::Taken, {}, "Die(6)"},
        // In debt, an answer without a price is still taken.
        {EventType::Yogurt, 1, -32, cards::Outcome::Taken, {}, nullptr},
        {EventType::Taxi, 1, -32, cards::Outcome::Taken, {}, "ChangeState(2,1)"},
        {EventType::Taxi, 0, -32, cards::Outcome::NoMoney, {}, nullptr},
        {EventType::Herb, 1, 0, cards::Outcome::Taken, {}, nullptr},
        {EventType::Wallet, 1, 0, cards::Outcome::Taken, {}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << ToInt(c.type) << " answer " << c.answer << " with " << c.money);
        host.calls.clear();
        SetAsset(GameData::ASSET_MONEY, c.money);
        // 30 below the maximum lets the +30 of Herb and Yogurt count in full; nearer to it, the
        // expected sum would be more than health can hold.
        SetAsset(GameData::ASSET_HEALTH, Game().GetHealthMax() - 30);
        // The leisure god takes all 8 points and pays 8 x 5 = 40 coins.
        SetAsset(GameData::ASSET_EXTRA, 8);
        // Sin, extra health and ASSET_KALVEXA are not reset between cases, so each case is
        // measured from its own snapshot.
        std::map<int, int> expected = Assets();
        for (const Change& change : c.changes) {
            if (change.by != 0) expected[change.asset] += change.by;
        }
        // The answer is taken without building the card's face first, so changes that come with
        // the building do not mix with those of the answer.
        EXPECT_EQ(cards::TakeAnswer(Card(c.type), c.answer, Game()), c.outcome);
        EXPECT_EQ(Assets(), expected);
        EXPECT_EQ(host.calls, c.call ? std::vector<std::string>{c.call} : std::vector<std::string>{});
    }
}

TEST_F(CardRulesTest, BadFoodKillsOnlyTheWorkerItLeavesWithoutHealth) {
    // Building the card is what takes 10 health, and it is left out here. The answer therefore
    // sees exactly 0 or 1, as if the loss had already happened, and must kill at 0 alone.
    for (int health : {0, 1}) {
        host.calls.clear();
        SetAsset(GameData::ASSET_HEALTH, health);
        cards::TakeAnswer(Card(EventType::FoodPoison), 0, Game());
        EXPECT_EQ(host.Called("Die(7)"), health == 0) << health;
    }
}

TEST_F(CardRulesTest, TurningThePoliceDownIsAnArrest) {
    cards::TakeAnswer(Card(EventType::Police), 1, Game());
    // The arrest is queued as an event of its own; the death, Die(6), comes with that card's
    // answer.
    EXPECT_EQ(host.QueuedTypes(), (std::vector<int>{ToInt(EventType::Arrest)}));
}

// Where the answers that are no plain change lead, and what a confrontation's outcome does
// in place of the record's own.
TEST_F(CardRulesTest, AnswersThatLeadOnAndTheOutcomesTheyBring) {
    const struct {
        EventType type;
        int answer;
        // Where the event goes after the answer: to a confrontation, face to face or by phone, to
        // the shop or to the tour.
        cards::Next next;
        const char* win;  // the main screen's call of a won confrontation, or null: the record's
        int lossQueues;   // the event a lost one queues, or -1: the record's
    } cases[] = {
        {EventType::TryLeave, 0, cards::Next::Confront, nullptr, -1},
        {EventType::CompanyDinner, 1, cards::Next::Confront, nullptr, -1},
        {EventType::Ill2, 0, cards::Next::Confront, nullptr, -1},
        {EventType::Ill, 0, cards::Next::ConfrontByPhone, "OffDay", -1},
        {EventType::WeekendWork, 0, cards::Next::ConfrontByPhone, "OffDay", -1},
        {EventType::Police, 0, cards::Next::Confront, "PrepareToLeave(false)", ToInt(EventType::Arrest)},
        {EventType::Merchant, 0, cards::Next::Shop, nullptr, -1},
        {EventType::TutorialOffer, 0, cards::Next::Tour, nullptr, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToInt(c.type));
        host.calls.clear();
        // Cleared along with the calls, so that the queue checked below holds just what this
        // case's loss put there.
        host.queue.clear();
        const cards::Answer& answer = Card(c.type).answers[c.answer];
        EXPECT_EQ(answer.next, c.next);
        EXPECT_EQ(cards::TakeAnswer(Card(c.type), c.answer, Game()), cards::Outcome::Taken);
        // Taking the answer does nothing to the main screen yet. The call belongs to the outcome:
        // Ill's OffDay comes from onWin, once the confrontation is won.
        EXPECT_TRUE(host.calls.empty());
        // Null is meaningful in onWin and onLoss: it leaves the outcome to the record. The case
        // must agree on that before the callback is run.
        ASSERT_EQ(answer.onWin != nullptr, c.win != nullptr);
        if (answer.onWin) answer.onWin(Game());
        if (c.win) {
            EXPECT_EQ(host.calls, (std::vector<std::string>{c.win}));
        }
        ASSERT_EQ(answer.onLoss != nullptr, c.lossQueues >= 0);
        // Among these cases only Police brings its own loss, which queues the Arrest that turning
        // the police down also queues.
        if (answer.onLoss) answer.onLoss(Game());
        if (c.lossQueues >= 0) {
            EXPECT_EQ(host.QueuedTypes(), (std::vector<int>{c.lossQueues}));
        }
    }
}

TEST_F(CardRulesTest, EventsWithoutACardAndCardsWithoutAnswers) {
    // These events exist without a card, so whoever calls Find has to be ready for null.
    for (EventType type : {EventType::Death, EventType::Weekend, EventType::Accuse, EventType::EndingReached,
                           EventType::EndingReplay, EventType::SucceedOffer})
        EXPECT_EQ(cards::Find(ToInt(type)), nullptr) << ToInt(type);
    // 6 and 16 are numbers without a card; kEventTypeCount and -1 lie just outside the range, and
    // Find must answer null for them rather than read past its table.
    for (int unused : {6, 16, kEventTypeCount, -1}) EXPECT_EQ(cards::Find(unused), nullptr) << unused;
    // A tip with no answers is a valid card, so a count of 0 does not mean that the card is
    // missing.
    EXPECT_EQ(cards::AnswerCount(Card(EventType::TutorialTip4)), 0);
    EXPECT_TRUE(Card(EventType::TutorialTip4).pointsAtSkills);
    EXPECT_EQ(cards::AnswerCount(Card(EventType::Dung)), 1);
    EXPECT_EQ(cards::AnswerCount(Card(EventType::Herb)), 2);
    // A place with no answer takes nothing.
    EXPECT_EQ(cards::TakeAnswer(Card(EventType::Dung), 1, Game()), cards::Outcome::Taken);
    // Dung has one answer, at place 0. Asking for place 1 reports Taken, yet the main screen hears
    // nothing of it.
    EXPECT_TRUE(host.calls.empty());
}

TEST_F(CardRulesTest, AMiniEventPlansTheEventOfTheCardThatNamesIt) {
    const struct {
        const char* id;
        int event;
    } cases[] = {
        {"ME_YOGURT", ToInt(EventType::Yogurt)},
        {"ME_AMWAY", ToInt(EventType::SalesPitch)},
        {"ME_PRESENT", ToInt(EventType::Present)},
        {"ME_EXTRA_GOD", ToInt(EventType::ExtraGod)},
        {"ME_BRAWL", ToInt(EventType::Brawl)},
        {"ME_BLACKOUT", ToInt(EventType::Blackout)},
        {"me_yogurt", kEventTypeCount},
        {"", kEventTypeCount},
    };
    // An id that no card names gives kEventTypeCount, a number for which Find returns null. The
    // match is exact: me_yogurt in lower case is not found.
    for (const auto& c : cases) EXPECT_EQ(cards::EventOfMiniEvent(c.id), c.event) << c.id;
    // Every mini event the game ships has a card to show.
    const auto& shipped = GameState::getInstance().GetMiniEventList();
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(shipped.empty());
    for (const auto& event : shipped) {
        int type = cards::EventOfMiniEvent(event->GetID());
        // Fails for a mini event added to the content without a card that names it, since its
        // number would then be kEventTypeCount.
        EXPECT_NE(cards::Find(type), nullptr) << event->GetID();
    }
}

}  // namespace
