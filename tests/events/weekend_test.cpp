// The day off through the event screen: the actions offered with and without sickness,
// each one's result page, and the one close (ending the day) that follows it.
#include "content/text_assembly.h"
#include "support/event_fixture.h"
#include "ui/relative_card.h"
#include "ui/shopping_layer.h"

namespace {

// Shows the weekend event on the event layer and works it by tapping captions. The list of closes
// in the base fixture stands in for the end of the day, so a test can tell a result page that is
// still open (empty list) from a confirmed one.
class WeekendTest : public EventTest {
  protected:
    // Empties the list of closes first, so a test may show the weekend several times and Confirm
    // still finds just the close of the latest showing.
    void ShowWeekend() {
        order.clear();
        EventData record(ToInt(EventType::Weekend), -1);
        record.onClose = [this] { order.push_back("FinishDay"); };
        Show(record);
    }
    bool Offers(const char* key) { return Driver().Visible(Driver().Find(Text(key))); }
    // A failed ASSERT leaves this helper only, not the test that called it; the test then runs on
    // and its later checks fail as well.
    void Choose(const char* key) {
        engine::Node* caption = Driver().Find(Text(key));
        ASSERT_NE(caption, nullptr) << key;
        ASSERT_TRUE(Driver().TapNode(caption));
    }
    void SetSkill(const char* id, int level) { Game().FindSkill(id)->SetLevel(level); }
    // Confirms the result page: the event closes and the day off ends, once.
    void Confirm() {
        ASSERT_TRUE(Driver().TapText(Text("OK")));
        // One frame is let through after the tap before the layer is expected to be hidden.
        Driver().Step();
        EXPECT_FALSE(Layer().IsVisible());
        EXPECT_EQ(order, (std::vector<std::string>{"FinishDay"}));
    }
    // Looks only at the direct children of the content and keeps their order, which is what lets
    // the row test compare positions by index.
    std::vector<RelativeCard*> RelativeCards() {
        std::vector<RelativeCard*> cards;
        for (const auto& child : Layer().GetContent()->GetChildren()) {
            if (auto* card = dynamic_cast<RelativeCard*>(child.get())) cards.push_back(card);
        }
        return cards;
    }
};

TEST_F(WeekendTest, AWellWorkerIsOfferedEverythingHeHasLearnt) {
    ShowWeekend();
    for (const char* key : {"WEEKEND_SELECTION0", "WEEKEND_SELECTION1", "WEEKEND_SELECTION2",
                            "WEEKEND_SELECTION3", "WEEKEND_SELECTION4", "WEEKEND_SELECTION", "SHOPPING_HELP"})
        EXPECT_TRUE(Offers(key)) << key;
    EXPECT_FALSE(Offers("S_SEWING"));
    EXPECT_FALSE(Offers("S_MEDICINE"));
    // Showing the choices plays no sound; the effects checked in the other tests therefore come
    // from the choice made.
    EXPECT_TRUE(Layer().GetPlayedEffects().empty());

    SetSkill("S_SEWING", 1);
    SetSkill("S_MEDICINE", 1);
    // The skills were raised after the first showing, so the event is shown again to have its
    // offers worked out anew.
    ShowWeekend();
    EXPECT_TRUE(Offers("S_SEWING"));
    EXPECT_TRUE(Offers("S_MEDICINE"));
}

TEST_F(WeekendTest, ASickWorkerCanOnlySleepRestOrShop) {
    SetSkill("S_SEWING", 1);
    SetSkill("S_MEDICINE", 1);
    // Has to be set before the weekend is shown, as the offers are settled by then. Both crafts
    // are learnt above, so their absence comes from the sickness alone.
    host.sick = true;
    ShowWeekend();
    EXPECT_TRUE(Offers("WEEKEND_SELECTION0"));
    EXPECT_TRUE(Offers("WEEKEND_SELECTION1"));
    EXPECT_TRUE(Offers("WEEKEND_SELECTION4"));
    for (const char* key : {"WEEKEND_SELECTION2", "WEEKEND_SELECTION3", "S_SEWING", "S_MEDICINE"})
        EXPECT_FALSE(Offers(key)) << key;

    // Health is brought down to 2 first; otherwise full health after the sleep would prove
    // nothing.
    Game().SetPlayerAsset(GameData::ASSET_HEALTH, 2);
    Choose("WEEKEND_SELECTION0");
    EXPECT_EQ(Layer().GetFinalAnswer(), 0);
    EXPECT_TRUE(Offers("WEEKEND_SELECTION0_RESULT"));
    EXPECT_TRUE(Game().IsFullHealth());
    EXPECT_EQ(Layer().GetPlayedEffects(), (std::vector<std::string>{"ZZZ"}));
    // The choice has taken effect and its result is on show, yet the day has not ended: that waits
    // for the OK tapped in Confirm.
    EXPECT_TRUE(order.empty());
    Confirm();
}

TEST_F(WeekendTest, RestingEarnsTwentyPoints) {
    int extra = Game().GetPlayerAsset(GameData::ASSET_EXTRA);
    ShowWeekend();
    Choose("WEEKEND_SELECTION1");
    std::string result = Text("WEEKEND_SELECTION1_RESULT");
    ReplaceString(result, "{POINT}", 20);
    EXPECT_TRUE(Driver().Visible(Driver().Find(result)));
    EXPECT_EQ(Game().GetPlayerAsset(GameData::ASSET_EXTRA), extra + 20);
    EXPECT_EQ(Layer().GetPlayedEffects(), (std::vector<std::string>{"WHISTLE"}));
    Confirm();
}

TEST_F(WeekendTest, ThePartTimeJobPaysByItsSkillAndReportsWithTheNextKey) {
    SetSkill("S_ALBA", 2);
    Game().SetPlayerAsset(GameData::ASSET_MONEY, 10);
    ShowWeekend();
    Choose("WEEKEND_SELECTION2");
    // The result key runs one number ahead of the choice: selection 2 reports with the text of 3,
    // and the family visit, selection 3, with that of 4. Pairing them by equal numbers would look
    // for the wrong text.
    std::string result = Text("WEEKEND_SELECTION3_RESULT");
    ReplaceString(result, "{MONEY}", GameState::MoneyUnit(140, GameState::SIGN_NONE));
    EXPECT_TRUE(Driver().Visible(Driver().Find(result)));
    EXPECT_EQ(Game().GetPlayerAsset(GameData::ASSET_MONEY), 150);
    EXPECT_EQ(Layer().GetPlayedEffects(), (std::vector<std::string>{"SELL"}));
    Confirm();
}

TEST_F(WeekendTest, OneRelativeTellsHisAge) {
    ScriptDraws({2, 25});  // kind 2, age 65
    ShowWeekend();
    Choose("WEEKEND_SELECTION3");
    ASSERT_EQ(RelativeCards().size(), 1u);
    std::string result = Text("WEEKEND_SELECTION4_RESULT");
    ReplaceString(result, "{AGE}", 65);
    EXPECT_TRUE(Driver().Visible(Driver().Find(result)));
    EXPECT_EQ(Game().GetRelativeList().size(), 1u);
    // A single card stands on the centre line, the one-card case of the centred row in the next
    // test.
    EXPECT_FLOAT_EQ(RelativeCards()[0]->GetPositionX(), engine::Director::Get().GetVisibleSize().width / 2);
    Confirm();
}

TEST_F(WeekendTest, GoodMannersBringFourRelativesInACentredRow) {
    // No draws are scripted here, since the number of cards and their places do not depend on the
    // kinds and ages drawn.
    SetSkill("S_MANNERS", 3);
    ShowWeekend();
    Choose("WEEKEND_SELECTION3");
    std::vector<RelativeCard*> cards = RelativeCards();
    ASSERT_EQ(cards.size(), 4u);
    // The first met stands rightmost; 100 apart about the centre.
    float centre = engine::Director::Get().GetVisibleSize().width / 2;
    // For i = 0 to 3 the offsets from the centre are +150, +50, -50 and -150.
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(cards[i]->GetPositionX(), centre + 150 - 100 * i) << i;
    std::string result = Text("WEEKEND_SELECTION4_RESULT2");
    ReplaceString(result, "{NUMBER}", 4);
    EXPECT_TRUE(Driver().Visible(Driver().Find(result)));
    EXPECT_EQ(Game().GetRelativeList().size(), 4u);
    EXPECT_TRUE(Driver().Visible(cards[0]));  // above the white result page
    Confirm();
}

TEST_F(WeekendTest, SewingAndBrewingMakeTheirItems) {
    SetSkill("S_SEWING", 2);
    ShowWeekend();
    Choose("S_SEWING");
    EXPECT_EQ(Game().GetItemCount("ITEM_DOLL"), 2);
    std::string sewn = Text("SEWING_END");
    ReplaceString(sewn, "{NUMBER}", 2);
    EXPECT_TRUE(Driver().Visible(Driver().Find(sewn)));
    Confirm();

    // Sewing has closed the event, so brewing needs a new showing, which also clears the close
    // recorded by the first Confirm.
    SetSkill("S_MEDICINE", 2);
    ShowWeekend();
    Choose("S_MEDICINE");
    EXPECT_EQ(Game().GetItemCount("ITEM_DRINK1"), 8);
    std::string brewed = Text("EVENT_MAKE_ITEM_DETAIL");
    ReplaceString(brewed, "{N}", 8);
    EXPECT_TRUE(Driver().Visible(Driver().Find(brewed)));
    EXPECT_TRUE(Driver().Visible(Driver().Find("8")));  // the badge on the drink
    Confirm();
}

TEST_F(WeekendTest, ShoppingLeavesTheDayOffToBeChosen) {
    ShowWeekend();
    Choose("WEEKEND_SELECTION4");
    ShoppingLayer* shop = nullptr;
    // The shop is a child of the layer itself, not of its content, where the relatives' cards are
    // looked for.
    for (const auto& child : Layer().GetChildren()) {
        if (auto* found = dynamic_cast<ShoppingLayer*>(child.get())) shop = found;
    }
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(Driver().Visible(shop));
    ASSERT_TRUE(Driver().TapText(Text("CLOSE")));
    Driver().Step();
    // Closing the shop must not count as closing the weekend: no end of day is recorded, the
    // choices are back, and resting can still be chosen and confirmed.
    EXPECT_TRUE(order.empty());
    EXPECT_TRUE(Offers("WEEKEND_SELECTION0"));
    Choose("WEEKEND_SELECTION1");
    Confirm();
}

}  // namespace
