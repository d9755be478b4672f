// The back key over the event screen: it closes what makes no choice (a tip, the contest, the
// relatives or the shop over what lies beneath, a card that only tells) and leaves alone what
// waits for the player's choice.
#include "support/event_fixture.h"
#include "ui/relative_layer.h"

namespace {

class EventBackKeyTest : public EventTest {
  protected:
    void StandUpToTheBoss() {
        Show(Recorded(EventType::TryLeave));
        ASSERT_TRUE(Driver().TapText(Text("LEAVE_ANSWER1")));
        Driver().StepSeconds(1.1f);
        ASSERT_TRUE(Shows(Text("LEAVE_CAUSE")));
    }
    bool Shows(const std::string& text) { return Driver().Visible(Driver().Find(text)); }
    // What the main screen does with the key while the event screen is in front.
    bool Back() {
        bool closed = Layer().Back();
        Driver().Step();
        return closed;
    }
};

TEST_F(EventBackKeyTest, WhatLiesOverTheExcusesClosesAndTheExcusesWait) {
    ASSERT_FALSE(Game().IsTutorialDone(1));
    Game().FindSkill("S_ACTING")->SetLevel(1);
    Game().AddRelative(0, 60);
    StandUpToTheBoss();
    ASSERT_TRUE(Shows(Text("TUTORIAL2")));  // the first list's tip
    EXPECT_TRUE(Back());
    EXPECT_FALSE(Shows(Text("TUTORIAL2")));
    EXPECT_TRUE(Shows(Text("LEAVE_CAUSE")));

    ASSERT_TRUE(Driver().TapText(Text("LEAVE_CAUSE1")));
    Driver().StepSeconds(0.6f);
    ASSERT_TRUE(Shows(Text("YOUR_ACTING") + "\n1"));
    EXPECT_TRUE(Back());
    EXPECT_EQ(Driver().Find(Text("YOUR_ACTING") + "\n1"), nullptr);

    ASSERT_TRUE(Driver().TapText(Text("LEAVE_CAUSE2")));
    ASSERT_TRUE(Driver().Visible(Layer().GetRelativeLayer()));
    EXPECT_TRUE(Back());
    EXPECT_FALSE(Layer().GetRelativeLayer()->IsVisible());
    EXPECT_EQ(Game().GetRelativeList().size(), 1u);  // nobody was spent

    // The list itself waits for an excuse: the key chooses none.
    EXPECT_FALSE(Back());
    EXPECT_TRUE(Shows(Text("LEAVE_CAUSE")));
    EXPECT_TRUE(order.empty());
}

TEST_F(EventBackKeyTest, ACardThatOnlyTellsIsTakenAsReadAndOneWithAChoiceWaits) {
    Game().SetPlayerAsset(GameData::ASSET_WORK_DIFFICULT, 1);
    Show(Recorded(EventType::Dung));
    EXPECT_TRUE(Back());
    EXPECT_FALSE(Layer().IsVisible());
    EXPECT_EQ(order, std::vector<std::string>{"close"});
    EXPECT_EQ(Game().GetPlayerAsset(GameData::ASSET_WORK_DIFFICULT), 2);  // the card's own, once

    order.clear();
    Game().SetPlayerAsset(GameData::ASSET_MONEY, 500);
    for (EventType waits :
         {EventType::Herb, EventType::Arrest, EventType::TryLeave, EventType::TutorialOffer}) {
        SCOPED_TRACE(ToInt(waits));
        Show(Recorded(waits));
        EXPECT_FALSE(Back());
        EXPECT_TRUE(Layer().IsVisible());
        EXPECT_TRUE(order.empty());
        EXPECT_FALSE(host.Called("Die(6)"));
        Layer().Close();
        Driver().Step();
        order.clear();
    }
    EXPECT_EQ(Game().GetPlayerAsset(GameData::ASSET_MONEY), 500);
}

TEST_F(EventBackKeyTest, TheShopOverTheMerchantsCardClosesAndTheCardWaits) {
    Show(Recorded(EventType::Merchant));
    ASSERT_TRUE(Driver().TapText(Text("MINI_EVENT_CONTENT5_S1")));
    ASSERT_TRUE(Shows(Text("BUY")));
    EXPECT_TRUE(Back());
    EXPECT_FALSE(Shows(Text("BUY")));
    EXPECT_TRUE(Shows(Text("MINI_EVENT_CONTENT5_S2")));
    EXPECT_FALSE(Back());
    EXPECT_TRUE(order.empty());
}

TEST_F(EventBackKeyTest, ARollIsNotCutShort) {
    host.sick = true;
    Game().TutorialDone(1);
    ScriptDraws({3});
    StandUpToTheBoss();
    ASSERT_TRUE(Driver().TapText(Text("LEAVE_CAUSE9")));
    Driver().StepSeconds(0.5f);
    EXPECT_FALSE(Back());
    EXPECT_TRUE(order.empty());
}

}  // namespace
