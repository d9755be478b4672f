// The rest of a worker's life through the real main screen, tapped as a player taps: the
// day off well and sick, the taxi home, the lottery night, the merchant, the police, and
// the relatives met at the weekend.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "content/text_assembly.h"
#include "scenes/title_scene.h"
#include "support/game_main_fixture.h"
#include "ui/shopping_layer.h"

namespace {

// Plays single events of a worker's life by finding captions by their text, tapping them, and
// checking both the cards and the run's data. An event comes either because the clock reaches it,
// as at 8:00 on a day off, or because the test queues it. The test then waits for the event
// screen, taps the answers in the order the cards appear, and steps a few frames so that a closing
// card is gone before the next check. Money, skills and items are set up before the card or choice
// that depends on them.
class LifeScenarioTest : public GameMainTest {
  protected:
    const char* Text(const char* key) { return GameState::getInstance().GetSystemString(key); }
    bool Shows(const std::string& text) { return Driver().Visible(Driver().Find(text)); }
    // A Saturday morning of week 1, the clock at full speed.
    GameData& StartSaturday() {
        // Day 5 is Saturday, counting from Monday as 0. It is set before Enter so that the screen
        // opens on that day.
        GameData& game = Fresh();
        game.SetDay(5);
        Enter();
        Main().ChangeSpeed();
        Main().ChangeSpeed();
        return game;
    }
    // Plays on until the event screen shows something (a game day at most).
    void PlayUntilEvent() { ASSERT_TRUE(WaitForEvent(24 * 60)); }
    // A failed assertion here returns from this helper only; the calling test runs on, so its
    // later checks may fail as well.
    void Choose(const char* key) {
        engine::Node* caption = Driver().Find(Text(key));
        ASSERT_NE(caption, nullptr) << key;
        ASSERT_TRUE(Driver().TapNode(caption));
    }
    // Only puts the event in the queue. Frames have to run, through WaitForEvent, before its card
    // can be tapped.
    void Queue(EventType type) { Main().AddEvent(ToInt(type), -1); }
    // Keeps the frame for looking at when KALVEXA_KEEP_SCREENSHOTS names a folder.
    void Keep(const std::string& name) {
        const char* keep = std::getenv("KALVEXA_KEEP_SCREENSHOTS");
        if (keep == nullptr) return;
        // A relative folder name is resolved against the working directory of the test process.
        EXPECT_TRUE(Driver().Screenshot(std::filesystem::absolute(keep).string() + "/" + name + ".png"));
    }
};

TEST_F(LifeScenarioTest, ASaturdaySleptThroughEndsTheDayOnce) {
    GameData& game = StartSaturday();
    game.SetPlayerAsset(GameData::ASSET_HEALTH, 5);
    PlayUntilEvent();
    EXPECT_EQ(Main().GetClock()->GetHour(), 8);
    Keep("main_weekend_kor");
    for (const char* key : {"WEEKEND_SELECTION0", "WEEKEND_SELECTION1", "WEEKEND_SELECTION2",
                            "WEEKEND_SELECTION3", "WEEKEND_SELECTION4"})
        EXPECT_TRUE(Shows(Text(key))) << key;
    int held = Clock();
    Driver().Step(180);
    EXPECT_EQ(Clock(), held);  // the day off waits for the choice

    Choose("WEEKEND_SELECTION0");
    // The sleep takes effect with the choice itself, before OK is tapped; OK then ends the day.
    EXPECT_TRUE(game.IsFullHealth());
    ASSERT_TRUE(Driver().TapText(Text("OK")));
    Driver().Step(2);
    EXPECT_FALSE(Main().GetEventLayer()->IsVisible());
    // Ending day 5 once gives 6; a second ending would leave 7.
    EXPECT_EQ(game.GetDay(), 6);  // Sunday, once
    EXPECT_EQ(Main().GetClock()->GetHour(), 0);
}

TEST_F(LifeScenarioTest, ASickSaturdayOffersSleepRestAndShoppingOnly) {
    GameData& game = StartSaturday();
    Main().Sick();
    // Read after Sick and before the hours up to 8:00, so the 20 points expected at the end are
    // the whole change from here, and nothing else may touch the figure.
    int extra = game.GetPlayerAsset(GameData::ASSET_EXTRA);
    PlayUntilEvent();
    EXPECT_TRUE(Shows(Text("WEEKEND_SELECTION0")));
    EXPECT_TRUE(Shows(Text("WEEKEND_SELECTION1")));
    EXPECT_TRUE(Shows(Text("WEEKEND_SELECTION4")));
    EXPECT_FALSE(Shows(Text("WEEKEND_SELECTION2")));
    EXPECT_FALSE(Shows(Text("WEEKEND_SELECTION3")));
    Choose("WEEKEND_SELECTION1");
    ASSERT_TRUE(Driver().TapText(Text("OK")));
    Driver().Step(2);
    EXPECT_EQ(game.GetPlayerAsset(GameData::ASSET_EXTRA), extra + 20);
    EXPECT_EQ(game.GetDay(), 6);
}

TEST_F(LifeScenarioTest, MannersAtTheWeekendBringTwoRelatives) {
    GameData& game = StartSaturday();
    game.FindSkill("S_MANNERS")->SetLevel(1);
    PlayUntilEvent();
    Choose("WEEKEND_SELECTION3");
    // The result's key is numbered one higher than the choice it belongs to: choice 3 answers with
    // a SELECTION4 text.
    std::string met = Text("WEEKEND_SELECTION4_RESULT2");
    ReplaceString(met, "{NUMBER}", 2);
    EXPECT_TRUE(Shows(met));
    EXPECT_EQ(game.GetRelativeList().size(), 2u);
    ASSERT_TRUE(Driver().TapText(Text("OK")));
    Driver().Step(2);
    EXPECT_EQ(game.GetDay(), 6);
}

// Tries both sides of the fare. With 9 coins the ride is refused, the card stays in front after
// the notice, and walking leaves the 9 untouched. With exactly 10 the ride is taken and 0 remain.
TEST_F(LifeScenarioTest, TheTaxiNeedsTenCoinsAndWalkingNone) {
    GameData& game = Fresh();
    Enter();
    game.SetPlayerAsset(GameData::ASSET_MONEY, 9);
    Queue(EventType::Taxi);
    ASSERT_TRUE(WaitForEvent());
    ASSERT_TRUE(Driver().TapText(Text("TAKE_TAXI_ANSWER1")));
    EXPECT_TRUE(Shows(Text("NO_MONEY")));
    ASSERT_TRUE(Driver().TapText(Text("OK")));
    EXPECT_TRUE(Main().GetEventLayer()->IsVisible());
    ASSERT_TRUE(Driver().TapText(Text("TAKE_TAXI_ANSWER2")));
    Driver().Step(2);
    EXPECT_FALSE(Main().GetEventLayer()->IsVisible());
    EXPECT_EQ(Main().GetState(), STATE_WALK);
    EXPECT_EQ(Main().GetCurrentSpot(), SPOT_TO_HOME);
    EXPECT_EQ(game.GetPlayerAsset(GameData::ASSET_MONEY), 9);

    game.SetPlayerAsset(GameData::ASSET_MONEY, 10);
    Queue(EventType::Taxi);
    ASSERT_TRUE(WaitForEvent());
    ASSERT_TRUE(Driver().TapText(Text("TAKE_TAXI_ANSWER1")));
    Driver().Step(2);
    EXPECT_EQ(Main().GetState(), STATE_TAXI);
    EXPECT_EQ(game.GetPlayerAsset(GameData::ASSET_MONEY), 0);
}

TEST_F(LifeScenarioTest, TheLotteryIsDrawnWhenSaturdayEnds) {
    GameData& game = StartSaturday();
    // Three tickets at 10 each make the 30 expected both on the card and in the purse.
    game.AddItem("ITEM_LOTTO", 3);
    // Every ticket draws 500 (a fourth prize); every other draw of the day answers 0.
    SetRandomSource([](int n) { return n == 100000 ? 500 : 0; });
    PlayUntilEvent();
    Choose("WEEKEND_SELECTION1");
    // Read after the choice but before OK, because OK ends the day and brings the draw; the
    // difference is then the prize alone.
    int money = game.GetPlayerAsset(GameData::ASSET_MONEY);
    ASSERT_TRUE(Driver().TapText(Text("OK")));
    Driver().Step(2);
    ASSERT_TRUE(WaitForEvent(10));
    EXPECT_TRUE(Shows(Text("LOTTO_RESULT")));
    std::string line = Text("LOTTO_PRIZE4");
    ReplaceString(line, "{COUNT}", 3);
    ReplaceString(line, "{MONEY}", GameState::MoneyUnit(30, GameState::SIGN_NONE));
    // The prize line and the total are looked up as one text joined by a line break, so both must
    // be in the same label.
    EXPECT_NE(Driver().Find(line + "\n" + Text("TOTAL_COST") + " " +
                            GameState::MoneyUnit(30, GameState::SIGN_NONE)),
              nullptr);
    EXPECT_EQ(game.GetPlayerAsset(GameData::ASSET_MONEY), money + 30);
    // The draw uses up the tickets, so they cannot win again.
    EXPECT_EQ(game.GetItemCount("ITEM_LOTTO"), 0);
    ASSERT_TRUE(Driver().TapText(Text("OK")));
    Driver().Step(2);
    EXPECT_FALSE(Main().GetEventLayer()->IsVisible());
}

TEST_F(LifeScenarioTest, TheMerchantsShopSellsOverHisCardAndTheCardThenCloses) {
    GameData& game = Fresh();
    Enter();
    game.SetPlayerAsset(GameData::ASSET_MONEY, 100);
    Queue(EventType::Merchant);
    ASSERT_TRUE(WaitForEvent());
    ASSERT_TRUE(Driver().TapText(Text("MINI_EVENT_CONTENT5_S1")));
    ShoppingLayer* shop = nullptr;
    // The shop opens as a child of the event screen, over the merchant's card, and is picked out
    // by its type.
    for (const auto& child : Main().GetEventLayer()->GetChildren()) {
        if (auto* found = dynamic_cast<ShoppingLayer*>(child.get())) shop = found;
    }
    ASSERT_NE(shop, nullptr);
    // The comic: bought at once (not twice its price to spend), and the panel follows.
    const Item* comic = GameState::getInstance().GetItem("ITEM_COMIC");
    int price = shop->GetCost(comic);
    // Exactly the price, so the purchase must leave 0.
    game.SetPlayerAsset(GameData::ASSET_MONEY, price);
    const auto& offers = shop->GetShopItems();
    // Offer buttons are tagged 1000 plus their place in the list: the third offer has tag 1002.
    // Were the comic not on offer, index would equal the list's size, a tag past the last offer.
    int index = static_cast<int>(std::find(offers.begin(), offers.end(), comic) - offers.begin());
    ASSERT_TRUE(Driver().TapNode(shop->GetContentNode()->GetChildByTag(1000 + index)));
    ASSERT_TRUE(Driver().TapText(Text("BUY")));
    Keep("main_merchant_shop_kor");
    EXPECT_EQ(game.GetItemCount("ITEM_COMIC"), 1);
    EXPECT_EQ(game.GetPlayerAsset(GameData::ASSET_MONEY), 0);
    ASSERT_TRUE(Driver().TapText(Text("CLOSE")));
    Driver().Step(2);
    int held = Clock();
    Driver().Step(120);
    EXPECT_EQ(Clock(), held);  // the card is still in front
    ASSERT_TRUE(Driver().TapText(Text("MINI_EVENT_CONTENT5_S2")));
    Driver().Step(2);
    EXPECT_FALSE(Main().GetEventLayer()->IsVisible());
    PassHours(1);
}

// Follows the whole chain: surrender, the arrest card, the death card, and the title once that is
// closed. The next card is waited for after each answer, since it cannot be tapped before it is
// shown.
TEST_F(LifeScenarioTest, SurrenderingToThePoliceEndsInDeathByPunishment) {
    GameData& game = Fresh();
    game.SetPlayerName("Park");
    Enter();
    // The tombs belong to GameState and not to the run, so the list may already hold some; the
    // test expects one more than before.
    size_t tombs = GameState::getInstance().GetTombList().size();
    Queue(EventType::Police);
    ASSERT_TRUE(WaitForEvent());
    ASSERT_TRUE(Driver().TapText(Text("MINI_EVENT_CONTENT12_S2")));
    Driver().Step(2);
    ASSERT_TRUE(WaitForEvent());
    EXPECT_TRUE(Shows(Text("EVENT_ARREST_DETAIL")));
    ASSERT_TRUE(Driver().TapText(Text("DAMN")));
    Driver().Step(3);
    ASSERT_TRUE(WaitForEvent());
    EXPECT_TRUE(Shows(Text("YOU_DIE")));
    Keep("main_death_kor");
    EXPECT_TRUE(game.IsGameOver());
    // The tomb is already recorded while the death card is in front, before OK is tapped.
    ASSERT_EQ(GameState::getInstance().GetTombList().size(), tombs + 1);
    EXPECT_EQ(GameState::getInstance().GetTombList().back().name, "Park");
    EXPECT_EQ(GameState::getInstance().GetTombList().back().reason, 6);
    int held = Clock();
    Driver().Step(120);
    EXPECT_EQ(Clock(), held);  // the dead worker's clock stands still
    ASSERT_TRUE(Driver().TapText(Text("OK")));
    Driver().Step(3);
    bool title = false;
    // By now the running scene must have been replaced, so it is asked for afresh and searched for
    // a Title among its direct children.
    for (const auto& child : engine::Director::Get().GetRunningScene()->GetChildren())
        title = title || dynamic_cast<Title*>(child.get()) != nullptr;
    EXPECT_TRUE(title);
    Keep("main_title_after_death_kor");
}

}  // namespace
