// The cards of the dispatch: their layout, the effects applied while they are built, and
// the types that show something special.
#include <climits>
#include <functional>

#include "events/event_card.h"
#include "support/event_fixture.h"

namespace {

// Shows events on the event screen and checks, before or after a tap, what the player can read and
// what changed in the game, the host and the list of played sounds. Show puts a record on the
// layer, Driver finds nodes by their text and taps them, and the helpers here rebuild the expected
// wording from a text key, so whole strings are compared. Where a test walks through several
// cases, it closes the layer and steps a frame before the next one, because effects, calls and
// sounds of the earlier card would otherwise mix with the later.
class DispatchTest : public EventTest {
  protected:
    bool Visible(const std::string& text) { return Driver().Visible(Driver().Find(text)); }
    int Asset(int id) { return Game().GetPlayerAsset(id); }
    // Fills the first occurrence of each placeholder, in the order given. The placeholder must be
    // in the text: if it is not, find returns npos and replace throws std::out_of_range, which
    // fails the test.
    std::string Filled(const char* key, const std::vector<std::pair<const char*, std::string>>& values) {
        std::string text = Text(key);
        for (const auto& [placeholder, value] : values)
            text.replace(text.find(placeholder), strlen(placeholder), value);
        return text;
    }
    static std::string Money(int amount, GameState::MONEY_FORMAT format) {
        return GameState::MoneyUnit(amount, format);
    }
    // Looks only at the direct children of the content and returns the first card, or nullptr when
    // there is none. The pointer is borrowed from the layer, so it must not be used after the
    // event closes.
    EventCard* Card() {
        for (const auto& child : Layer().GetContent()->GetChildren()) {
            if (auto* card = dynamic_cast<EventCard*>(child.get())) return card;
        }
        return nullptr;
    }
};

TEST_F(DispatchTest, BalloonsStandCentredOrLeftAndRightTaggedInOrder) {
    Show(EventType::Fall);
    ASSERT_NE(Card(), nullptr);
    ASSERT_EQ(Card()->GetBalloonCount(), 1);
    engine::Node* only = Card()->GetMenu()->GetChildren()[0].get();
    EXPECT_EQ(only->GetPosition(), (engine::Vec2{250, 100}));
    EXPECT_EQ(only->GetTag(), 0);

    Show(EventType::Taxi);
    ASSERT_EQ(Card()->GetBalloonCount(), 2);
    // The text is found on a label; its parent is the balloon that carries the position and the
    // tag.
    engine::Node* left = Driver().Find(Text("TAKE_TAXI_ANSWER1"))->GetParent();
    engine::Node* right = Driver().Find(Text("TAKE_TAXI_ANSWER2"))->GetParent();
    // The pair stands 120 to either side of the x of 250 that a lone balloon takes: 250 - 120 =
    // 130 and 250 + 120 = 370.
    EXPECT_EQ(left->GetPosition(), (engine::Vec2{130, 100}));
    EXPECT_EQ(right->GetPosition(), (engine::Vec2{370, 100}));
    EXPECT_EQ(left->GetTag(), 0);
    EXPECT_EQ(right->GetTag(), 1);
}

TEST_F(DispatchTest, ACardWithoutItsPictureStillShowsItsTextAndAnswers) {
    // Built by hand and put straight into the scene, so the layer's choice of card plays no part
    // here.
    auto card = EventCard::create("NO_SUCH_PICTURE", "제목", "본문");
    ASSERT_NE(card, nullptr);
    bool answered = false;
    card->CreateBalloonSelection("네", [&](engine::MenuItem*) { answered = true; });
    Scene().AddChild(card, 200);
    Driver().Step();
    EXPECT_TRUE(Visible("제목"));
    EXPECT_TRUE(Visible("본문"));
    ASSERT_TRUE(Driver().TapText("네"));
    EXPECT_TRUE(answered);
}

// What each card changes the moment it is shown, before any answer.
TEST_F(DispatchTest, EffectsAppliedWhileTheCardIsBuilt) {
    // arrange runs on a new game before the event is shown, check runs while the card still
    // stands, and sound names the single effect expected, with nullptr for silence.
    struct Case {
        EventType type;
        std::function<void()> arrange;
        std::function<void()> check;
        const char* sound;
    };
    // The lambdas call Game() when they run, not when the table is built, so they reach the game
    // that the loop has just created.
    const Case cases[] = {
        {EventType::Dung, [&] { Game().SetPlayerAsset(GameData::ASSET_WORK_DIFFICULT, 0); },
         [&] { EXPECT_EQ(Asset(GameData::ASSET_WORK_DIFFICULT), 1); }, "FAILED"},
        {EventType::Summer, [&] { Game().SetPlayerAsset(GameData::ASSET_WORK_DIFFICULT, 0); },
         [&] { EXPECT_EQ(Asset(GameData::ASSET_WORK_DIFFICULT), 1); }, "EVENT"},
        {EventType::Winter, [&] { Game().SetPlayerAsset(GameData::ASSET_WORK_DIFFICULT, 0); },
         [&] { EXPECT_EQ(Asset(GameData::ASSET_WORK_DIFFICULT), 1); }, "EVENT"},
        {EventType::Fall, [&] { Game().SetPlayerAsset(GameData::ASSET_WORK_DIFFICULT, 2); },
         [&] { EXPECT_EQ(Asset(GameData::ASSET_WORK_DIFFICULT), 1); }, "EVENT"},
        {EventType::SalesPitch, [&] { Game().SetPlayerAsset(GameData::ASSET_MONEY, 30); },
         [&] {
             // 30 becomes 20, and the layer keeps the signed change of -10, which is also what the
             // text is filled with.
             EXPECT_EQ(Asset(GameData::ASSET_MONEY), 20);
             EXPECT_EQ(Layer().GetAmount(), -10);
             EXPECT_TRUE(
                 Visible(Filled("MINI_EVENT_CONTENT4", {{"{MONEY}", Money(-10, GameState::SIGN_MINUS)}})));
         },
         "FAILED"},
        {EventType::FoodPoison, [&] { Game().SetPlayerAsset(GameData::ASSET_HEALTH, 30); },
         [&] {
             // Unlike the money above, the health lost is written as a plain 10 without a sign.
             EXPECT_EQ(Asset(GameData::ASSET_HEALTH), 20);
             EXPECT_TRUE(Visible(Filled("MINI_EVENT_CONTENT7", {{"{HP}", "10"}})));
         },
         "EVENT"},
        {EventType::Present,
         [&] {
             // Both start away from their goal, health at 1 and hunger at 4, so the check cannot
             // pass unless the card changes them.
             Game().SetPlayerAsset(GameData::ASSET_HEALTH, 1);
             Game().SetPlayerAsset(GameData::ASSET_HUNGRY, 4);
         },
         [&] {
             EXPECT_TRUE(Game().IsFullHealth());
             EXPECT_EQ(Asset(GameData::ASSET_HUNGRY), 0);
         },
         "EVENT"},
        {EventType::Extra1, [] {}, [&] { EXPECT_EQ(Asset(GameData::ASSET_EXTRA), 5); }, "EVENT"},
        {EventType::Extra2, [] {}, [&] { EXPECT_EQ(Asset(GameData::ASSET_EXTRA), 10); }, "EVENT"},
        {EventType::Ill, [] {}, [&] { EXPECT_TRUE(host.Called("Sick")); }, "EVENT"},
        {EventType::Ill2, [] {}, [&] { EXPECT_TRUE(host.Called("Sick")); }, "EVENT"},
        {EventType::Brawl, [] {}, [&] { EXPECT_TRUE(host.Called("WakeUp")); }, "EVENT"},
        {EventType::Loan, [] {},
         [&] {
             EXPECT_EQ(Layer().GetAmount(), 100);
             EXPECT_TRUE(
                 Visible(Filled("MINI_EVENT_CONTENT2_S1", {{"{MONEY}", Money(100, GameState::SIGN_NONE)}})));
         },
         "EVENT"},
        {EventType::Miracle, [] {}, [&] { EXPECT_EQ(Layer().GetAmount(), 100); }, "EVENT"},
        {EventType::Arrest, [] {}, [] {}, "REGRET"},
        {EventType::Wanted, [] {}, [] {}, "TADA"},
        {EventType::TryLeave, [] {}, [] {}, nullptr},
        {EventType::TutorialOffer, [] {}, [] {}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToInt(c.type));
        // A new game for each case keeps one card's changes out of the next, and the host has to
        // be set on that new game before the event is shown.
        GameState::getInstance().CreateGame();
        Game().NewGame();
        Game().SetGameMain(&host);
        // Ill and Ill2 both expect "Sick", so a call left over from the first would let the second
        // pass without making its own.
        host.calls.clear();
        c.arrange();
        Show(c.type);
        c.check();
        // The whole list is compared, so an extra effect or a repeated one fails too. It has to be
        // read before Close, which empties it.
        EXPECT_EQ(Layer().GetPlayedEffects(),
                  c.sound ? std::vector<std::string>{c.sound} : std::vector<std::string>{});
        Layer().Close();
        Driver().Step();
    }
}

TEST_F(DispatchTest, TheHouseFeeRisesBeforeItsTextIsWritten) {
    Game().SetPlayerAsset(GameData::ASSET_HOUSE_FEE, 50);
    Show(EventType::HouseFeeUp);
    EXPECT_EQ(Asset(GameData::ASSET_HOUSE_FEE), 60);
    // The text must carry 60; had it been written before the rise, it would show the old 50.
    EXPECT_TRUE(Visible(Filled("EVENT_HOUSE_QUESTION", {{"{MONEY}", Money(60, GameState::SIGN_NONE)}})));
}

TEST_F(DispatchTest, ASharePriceFallsButNotBelowOne) {
    ScriptDraws({2});  // the third company
    Game().SetPlayerAsset(GameData::ASSET_STOCK3, 5);
    Show(EventType::StockDown);
    // The price stops at 1 instead of reaching zero or less, and the text has to show that held
    // value.
    EXPECT_EQ(Asset(GameData::ASSET_STOCK3), 1);
    EXPECT_TRUE(Visible(Filled("MINI_EVENT_CONTENT11", {{"{COMPANY}", Text("ITEM_STOCK3")},
                                                        {"{MONEY1}", Money(5, GameState::SIGN_MINUS)},
                                                        {"{MONEY2}", Money(1, GameState::SIGN_MINUS)}})));
    Layer().Close();
    Driver().Step();
    // Draws count from 0, so 4 picks the fifth company, whose price goes from 70 to 80.
    ScriptDraws({4});
    Game().SetPlayerAsset(GameData::ASSET_STOCK5, 70);
    Show(EventType::StockUp);
    EXPECT_EQ(Asset(GameData::ASSET_STOCK5), 80);
}

TEST_F(DispatchTest, TheLeisureGodsOfferSaturatesInsteadOfWrapping) {
    // The points still fit an int, but the money offered for them does not, so the text has to
    // show INT_MAX and not a wrapped, negative sum.
    Game().SetPlayerAsset(GameData::ASSET_EXTRA, 2000000000);
    Show(EventType::ExtraGod);
    EXPECT_TRUE(Visible(Filled("MINI_EVENT_CONTENT15", {{"{POINT}", "2000000000"},
                                                        {"{MONEY}", Money(INT_MAX, GameState::SIGN_NONE)}})));
}

TEST_F(DispatchTest, AStolenItemThatIsNoItemShowsNothingAndLetsTheNextThrough) {
    EventData record = Recorded(EventType::StealItem);
    record.text = "ITEM_NOTHING";
    Show(record);
    EXPECT_FALSE(Layer().IsVisible());
    // Not even onClose runs here, unlike a type without a card, which closes at once and reports
    // it. The status refresh and the sound still happen.
    EXPECT_TRUE(order.empty());
    EXPECT_TRUE(host.Called("RefreshStatusLayer"));
    EXPECT_EQ(Layer().GetPlayedEffects(), (std::vector<std::string>{"EVENT"}));
    // The layer was not closed by the test, so this shows that the empty event leaves nothing
    // behind to block the next.
    Show(EventType::Fall);
    EXPECT_TRUE(Visible(Text("EVENT_FALL_TEXT")));
}

TEST_F(DispatchTest, AStolenItemIsNamedAndPictured) {
    EventData record(ToInt(EventType::StealItem), 0);
    record.text = "ITEM_COMIC";
    Show(record);
    const Item* comic = GameState::getInstance().GetItem("ITEM_COMIC");
    EXPECT_TRUE(Visible(Filled("EVENT_STEAL_ITEM_DETAIL", {{"{ITEM}", comic->GetName()}})));
    ASSERT_NE(Card(), nullptr);
    bool pictured = false;
    for (const auto& child : Card()->GetChildren()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child.get());
        // The picture is known only by its place, x 320 and y 1136 - 350 = 786, so moving it on
        // the card means changing this line as well.
        if (sprite && sprite->GetPosition() == engine::Vec2{320, 1136 - 350}) pictured = true;
    }
    EXPECT_TRUE(pictured);
}

TEST_F(DispatchTest, TheSkillTipClosesOnlyFromTheSkillCommand) {
    // The host says where the skill command stands; the tap that closes the tip below uses the
    // same point.
    host.commandPos[1] = {200, 40};
    Show(Recorded(EventType::TutorialTip4));
    // Without balloons the card offers no answer, so the command is the only way out that is tried
    // with success.
    EXPECT_EQ(Card()->GetBalloonCount(), 0);
    Driver().TapAt(320, 568);  // the card itself
    Driver().TapAt(320, 100);
    EXPECT_TRUE(Layer().IsVisible());
    Driver().TapAt(200, 40);
    EXPECT_FALSE(Layer().IsVisible());
    EXPECT_EQ(order, (std::vector<std::string>{"close"}));
}

TEST_F(DispatchTest, SequencesTakeOverForDeathEndingsTheWeekendAndTheTrial) {
    Show(EventData(ToInt(EventType::EndingReached), 3));
    // The record's second argument, 3, comes out as the number of the ending.
    EXPECT_EQ(Layer().GetEndingNumber(), 3);
    EXPECT_EQ(Layer().GetEventType(), ToInt(EventType::EndingReached));
    // Shown while the ending is still up: the trial has to take its place without a close in
    // between.
    Show(EventType::Accuse);
    EXPECT_TRUE(Visible(Text("BOSS_DLG8")));
}

}  // namespace
