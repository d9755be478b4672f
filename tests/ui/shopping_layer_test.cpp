// The shop: its cards, prices and wallet, direct one-unit trades, the count dialog and its
// refusals, the averaged buy value of shares, and the sell button.
#include "ui/shopping_layer.h"

#include "ui/creation.h"

#include <gtest/gtest.h>

#include "content/text_assembly.h"
#include "support/life_fixture.h"

namespace {

// Opens the shop over a running game and works it as a player does, finding cards by tag and
// buttons by their text. The plain pointer shop_ is good only while the scene holds the layer;
// after a close, ask alive_ instead.
class ShoppingLayerTest : public LifeTest {
  protected:
    // Refresh builds the cards from the game as it stands, so tests set money, skills and share
    // prices first, or call Refresh again after changing them. Once this returns, the scene's
    // reference keeps the layer alive.
    void Open() {
        auto layer = ShoppingLayer::create();
        ASSERT_NE(layer, nullptr);
        shop_ = layer.get();
        alive_ = layer;
        shop_->Refresh();
        Scene().AddChild(layer, 100);
        Driver().Step();
    }
    // Every skill an item asks for, so the whole catalogue is on offer (two pages).
    void LearnEverySkillTheShopAsks() {
        for (const auto& item : GameState::getInstance().GetItemList()) {
            if (*item->GetNeedSkillName() != '\0')
                SetSkill(item->GetNeedSkillName(), item->GetNeedSkillLevel());
        }
    }
    // The position within the current offer, counted across both pages and not within the whole
    // catalogue. A missing item is recorded as a failure and gives -1.
    int IndexOf(const char* id) {
        const auto& items = shop_->GetShopItems();
        for (size_t i = 0; i < items.size(); ++i) {
            if (std::string(items[i]->GetID()) == id) return static_cast<int>(i);
        }
        ADD_FAILURE() << id << " is not on offer";
        return -1;
    }
    // The tag counts through the whole offer, so the first card of the second page has the tag
    // 1000 + kPerPage, not 1000.
    engine::Node* Card(int index) { return shop_->GetContentNode()->GetChildByTag(1000 + index); }
    // Turns to the entry's page and taps its card, as a player would.
    void Select(const char* id) {
        int index = IndexOf(id);
        // The entry's page is its index divided by kPerPage. The limit of three turns ends the
        // loop even if the page button does nothing, and the check on the card then fails with the
        // item's id.
        for (int turns = 0; shop_->GetPage() != index / ItemLayerBase::kPerPage && turns < 3; ++turns)
            Driver().TapAt(Screen().width / 2 + 200, 160);
        ASSERT_NE(Card(index), nullptr) << id;
        ASSERT_TRUE(Driver().TapNode(Card(index)));
        ASSERT_EQ(shop_->GetCursor(), index);
    }
    // The count sits in a box inside the card. Its tags 1001 and 1002 are looked up under the card
    // and the box, so they do not clash with the cards' own tags, which run through the same
    // numbers.
    std::string OwnedOnCard(const char* id) {
        engine::Node* box = Card(IndexOf(id))->GetChildByTag(1001);
        return static_cast<engine::Label*>(box->GetChildByTag(1002))->GetString();
    }
    engine::Node* EarningStrip(const char* id) { return Card(IndexOf(id))->GetChildByTag(1003); }
    // Takes the first label that is a direct child of the card. The owned count lies deeper,
    // inside its box, and so is not mistaken for the price; another label placed directly on the
    // card ahead of the price would be.
    std::string PriceOnCard(const char* id) {
        for (const auto& child : Card(IndexOf(id))->GetChildren()) {
            auto* label = dynamic_cast<engine::Label*>(child.get());
            if (label != nullptr) return label->GetString();
        }
        return "";
    }
    bool Noticed(const char* key) { return Driver().Visible(Driver().Find(Text(key))); }
    // Builds the wallet line from the money held at the time of the call, so looking for it after
    // a trade shows that the label was brought up to date.
    std::string Wallet() {
        std::string text = Text("MY_MONEY");
        ReplaceString(text, "{MONEY}", GameState::MoneyUnit(Money(), GameState::SIGN_MINUS));
        return text;
    }
    InputNumberLayer& Input() { return *shop_->GetNumberInput(); }
    // All three signs must agree for a usable button, so expecting false is met as soon as one of
    // them is missing.
    bool Enabled(engine::MenuItem* button) {
        return button->IsEnabled() && button->GetOpacity() == 255 && Driver().Visible(button);
    }

    ShoppingLayer* shop_ = nullptr;
    std::weak_ptr<ShoppingLayer> alive_;  // the shop destroys itself when it closes
};

TEST_F(ShoppingLayerTest, CardsShowTheDiscountedPriceSharesTheDaysPriceAndTheWalletTheMoney) {
    SetSkill("S_TRADE", 2);
    game_->SetPlayerAsset(GameData::ASSET_STOCK2, 137);
    game_->AddItem("ITEM_RAMEN", 3);
    SetMoney(1234);
    Open();
    // 4 x 90 / 100 = 3.6, and shares are never discounted.
    EXPECT_EQ(PriceOnCard("ITEM_RAMEN"), GameState::MoneyUnit(3, GameState::SIGN_MINUS));
    EXPECT_EQ(PriceOnCard("ITEM_STOCK2"), GameState::MoneyUnit(137, GameState::SIGN_MINUS));
    EXPECT_EQ(OwnedOnCard("ITEM_RAMEN"), "3");
    EXPECT_EQ(OwnedOnCard("ITEM_STOCK2"), "0");
    EXPECT_TRUE(Driver().Visible(Driver().Find(Wallet())));
    // Items that ask for a skill not yet learnt are not on offer.
    for (Item* item : shop_->GetShopItems()) EXPECT_STRNE(item->GetID(), "ITEM_LETTER");
    Shot("shop_kor");
}

TEST_F(ShoppingLayerTest, MoneyForOneBuysAtOnceAndForTwoAsksHowMany) {
    Open();
    // The price is asked of the shop, so the amounts below stay right at the limit even if the
    // item's data changes.
    int price = shop_->GetCost(GameState::getInstance().GetItem("ITEM_DRINK2"));
    SetMoney(price - 1);
    Select("ITEM_DRINK2");
    EXPECT_FALSE(Enabled(shop_->GetUseButton()));

    SetMoney(price);
    // The card is tapped again so that the button is judged by the new money.
    Select("ITEM_DRINK2");
    ASSERT_TRUE(Enabled(shop_->GetUseButton()));
    ASSERT_TRUE(Driver().TapText(Text("BUY")));
    EXPECT_FALSE(Input().IsVisible());
    EXPECT_EQ(Money(), 0);
    EXPECT_EQ(game_->GetItemCount("ITEM_DRINK2"), 1);
    EXPECT_EQ(OwnedOnCard("ITEM_DRINK2"), "1");
    EXPECT_TRUE(Driver().Visible(Driver().Find(Wallet())));
    EXPECT_FALSE(Enabled(shop_->GetUseButton()));  // nothing left to pay with

    // With money for two there is a choice to make, so the dialog opens at 1 and nothing is paid
    // until it is confirmed.
    SetMoney(2 * price);
    Select("ITEM_DRINK2");
    ASSERT_TRUE(Driver().TapText(Text("BUY")));
    EXPECT_TRUE(Input().IsVisible());
    EXPECT_EQ(Input().GetCount(), 1);
    EXPECT_EQ(Money(), 2 * price);
}

TEST_F(ShoppingLayerTest, TheCountBuysExactlyWhatTheMoneyAllowsAndOneMoreIsRefused) {
    Open();
    int price = shop_->GetCost(GameState::getInstance().GetItem("ITEM_VITAMIN"));
    SetMoney(7 * price);
    Select("ITEM_VITAMIN");
    ASSERT_TRUE(Driver().TapText(Text("BUY")));
    ASSERT_TRUE(Input().IsVisible());

    // One more than the money covers. The dialog takes the number and the refusal comes on OK,
    // leaving the dialog open under the notice.
    Input().SetCount(8);
    ASSERT_TRUE(Driver().TapText(Text("OK")));
    EXPECT_TRUE(Noticed("NO_MONEY"));
    EXPECT_TRUE(Input().IsVisible());
    EXPECT_EQ(Money(), 7 * price);
    EXPECT_EQ(game_->GetItemCount("ITEM_VITAMIN"), 0);
    // Both the notice and the dialog have an OK. This tap has to reach the notice on top, and the
    // dialog must still be open afterwards.
    ASSERT_TRUE(Driver().TapText(Text("OK")));  // the notice
    EXPECT_FALSE(Noticed("NO_MONEY"));
    EXPECT_TRUE(Input().IsVisible());

    Input().SetCount(7);
    ASSERT_TRUE(Driver().TapText(Text("OK")));
    EXPECT_FALSE(Input().IsVisible());
    EXPECT_EQ(Money(), 0);
    EXPECT_EQ(game_->GetItemCount("ITEM_VITAMIN"), 7);
    EXPECT_EQ(OwnedOnCard("ITEM_VITAMIN"), "7");
}

TEST_F(ShoppingLayerTest, AHugeCountOfAHugePriceIsRefusedWithTheMoneyUnchanged) {
    game_->SetPlayerAsset(GameData::ASSET_STOCK4, 1000000000);
    SetMoney(2000000000);
    Open();
    // Two shares at 1e9 fit the 2e9 in hand, so BUY opens the dialog instead of buying one
    // directly.
    Select("ITEM_STOCK4");
    ASSERT_TRUE(Driver().TapText(Text("BUY")));
    ASSERT_TRUE(Input().IsVisible());
    // 9999 x 1e9 wraps a 32-bit product to 316,134,912, which the money would cover.
    Input().SetCount(9999);
    ASSERT_TRUE(Driver().TapText(Text("OK")));
    EXPECT_TRUE(Noticed("NO_MONEY"));
    EXPECT_EQ(Money(), 2000000000);
    EXPECT_EQ(game_->GetItemCount("ITEM_STOCK4"), 0);
}

TEST_F(ShoppingLayerTest, TwoBuysOfAShareAverageItsBuyValueAndTheCardShowsTheEarning) {
    SetMoney(10000);
    game_->SetPlayerAsset(GameData::ASSET_STOCK1, 100);
    Open();
    Select("ITEM_STOCK1");
    EXPECT_FALSE(EarningStrip("ITEM_STOCK1")->IsVisible());
    ASSERT_TRUE(Driver().TapText(Text("BUY")));
    Input().SetCount(10);
    ASSERT_TRUE(Driver().TapText(Text("OK")));

    game_->SetPlayerAsset(GameData::ASSET_STOCK1, 120);  // a week later
    // The asset was changed outside the shop, so the new price of 120 reaches the card through
    // this call.
    shop_->Refresh();
    Select("ITEM_STOCK1");
    ASSERT_TRUE(Driver().TapText(Text("BUY")));
    Input().SetCount(10);
    ASSERT_TRUE(Driver().TapText(Text("OK")));

    const ItemAsset* holding = game_->GetItemAsset("ITEM_STOCK1");
    EXPECT_EQ(holding->GetCount(), 20);
    // (10 x 100 + 10 x 120) / 20 = 110.
    EXPECT_FLOAT_EQ(holding->GetBuyValue(), 110.0f);
    EXPECT_EQ(Money(), 10000 - 1000 - 1200);
    // Bought at 110 on average, priced at 120: the strip shows the gain.
    engine::Color3B colour;
    // The expected text comes from the game's own function, so what is tested is that the strip
    // shows it, not how the rate is worded.
    std::string earning = game_->GetEarningRateText(holding, colour);
    ASSERT_FALSE(earning.empty());
    EXPECT_TRUE(EarningStrip("ITEM_STOCK1")->IsVisible());
    EXPECT_NE(Driver().Find(earning), nullptr);
}

TEST_F(ShoppingLayerTest, SellingOneGoesAtOnceMoreAsksAndTooManyIsRefused) {
    game_->SetPlayerAsset(GameData::ASSET_STOCK3, 50);
    SetMoney(0);
    Open();
    Select("ITEM_RAMEN");
    EXPECT_FALSE(shop_->GetSellButton()->IsVisible());  // only shares are sold
    Select("ITEM_STOCK3");
    EXPECT_TRUE(shop_->GetSellButton()->IsVisible());
    EXPECT_FALSE(Enabled(shop_->GetSellButton()));

    // Bought at 40 while the day's price is 50: the sale below must bring in 50, not the 40 that
    // was paid.
    game_->AddItem("ITEM_STOCK3", 1, 40.0f);
    shop_->Refresh();
    Select("ITEM_STOCK3");
    ASSERT_TRUE(Enabled(shop_->GetSellButton()));
    ASSERT_TRUE(Driver().TapText(Text("SELL")));
    EXPECT_FALSE(Input().IsVisible());
    EXPECT_EQ(game_->GetItemCount("ITEM_STOCK3"), 0);
    EXPECT_EQ(Money(), 50);
    // Nothing owned: no earning line, even though the buy value is still there.
    EXPECT_FALSE(EarningStrip("ITEM_STOCK3")->IsVisible());
    EXPECT_FALSE(Enabled(shop_->GetSellButton()));

    game_->AddItem("ITEM_STOCK3", 3, 40.0f);
    shop_->Refresh();
    Select("ITEM_STOCK3");
    ASSERT_TRUE(Driver().TapText(Text("SELL")));
    ASSERT_TRUE(Input().IsVisible());
    EXPECT_EQ(shop_->GetInputMode(), ShoppingLayer::INPUT_SELL);
    Input().SetCount(4);
    ASSERT_TRUE(Driver().TapText(Text("OK")));
    EXPECT_TRUE(Noticed("NOT_ENOUGH_ITEM"));
    EXPECT_TRUE(Input().IsVisible());
    EXPECT_EQ(game_->GetItemCount("ITEM_STOCK3"), 3);
    ASSERT_TRUE(Driver().TapText(Text("OK")));
    // Two sold at 50 bring the money from 50 to 150, and the share that is left keeps its buy
    // value of 40.
    Input().SetCount(2);
    ASSERT_TRUE(Driver().TapText(Text("OK")));
    EXPECT_FALSE(Input().IsVisible());
    EXPECT_EQ(game_->GetItemCount("ITEM_STOCK3"), 1);
    EXPECT_EQ(Money(), 150);
    EXPECT_FLOAT_EQ(game_->GetItemAsset("ITEM_STOCK3")->GetBuyValue(), 40.0f);
}

TEST_F(ShoppingLayerTest, BuyingOnTheSecondPageUpdatesThatCard) {
    // Has to come before Open, since the offer depends on the skills; without it the list might
    // not reach a second page.
    LearnEverySkillTheShopAsks();
    SetMoney(100000);
    Open();
    ASSERT_GT(shop_->GetShopItems().size(), static_cast<size_t>(ItemLayerBase::kPerPage));
    const char* last = shop_->GetShopItems().back()->GetID();
    Select(last);
    EXPECT_EQ(shop_->GetPage(), 1);
    ASSERT_TRUE(Driver().TapText(Text("BUY")));
    Input().SetCount(2);
    ASSERT_TRUE(Driver().TapText(Text("OK")));
    EXPECT_EQ(OwnedOnCard(last), "2");
    EXPECT_EQ(game_->GetItemCount(last), 2);
}

TEST_F(ShoppingLayerTest, CancelKeepsEverythingAndCloseLeaves) {
    SetMoney(500);
    Open();
    Select("ITEM_COMIC");
    ASSERT_TRUE(Driver().TapText(Text("BUY")));
    ASSERT_TRUE(Driver().TapText(Text("CANCEL")));
    EXPECT_FALSE(Input().IsVisible());
    EXPECT_EQ(Money(), 500);
    ASSERT_TRUE(Driver().TapText(Text("CLOSE")));
    // The close takes the layer out of the scene and with it the last reference, so shop_ must not
    // be used from here on.
    EXPECT_TRUE(alive_.expired());
    EXPECT_TRUE(host.Called("RefreshStatusLayer"));
}

TEST_F(ShoppingLayerTest, TheHelpRaisesTheHealingOfMedicine) {
    SetSkill("S_UPGRADE_MEDICINE", 3);
    Open();
    Select("ITEM_DRINK2");  // heals 20, raised by 20 x 3 / 10
    const Item* drink = GameState::getInstance().GetItem("ITEM_DRINK2");
    std::string help = drink->GetHelp();
    // 20 + 20 x 3 / 10 = 26.
    ReplaceString(help, "{NUMBER}", 26);
    EXPECT_EQ(shop_->GetHelpLabel()->GetString(), std::string("[") + drink->GetName() + "]\n" + help);
}

// Every price sits on its tile with room either side ("1만 5000원" filled its tile edge to
// edge), at a readable size and unsqueezed, in every language.
TEST_F(ShoppingLayerTest, EveryPriceKeepsClearOfItsTilesEdges) {
    for (auto language : {GameSetting::LANGUAGE_KOR, GameSetting::LANGUAGE_ENG, GameSetting::LANGUAGE_JPN}) {
        SCOPED_TRACE(GameSetting::GetLanguageID(language));
        Boot(language);
        Open();
        const auto& items = shop_->GetShopItems();
        for (size_t index = 0; index < items.size(); ++index) {
            // The first page is already showing, so the page turns just before cards kPerPage, 2 x
            // kPerPage and so on.
            if (index % ItemLayerBase::kPerPage == 0 && index > 0)
                Driver().TapAt(Screen().width / 2 + 200, 160);
            engine::Node* card = Card(static_cast<int>(index));
            ASSERT_NE(card, nullptr) << items[index]->GetID();
            for (const auto& child : card->GetChildren()) {
                auto* price = dynamic_cast<engine::Label*>(child.get());
                if (price == nullptr) continue;
                SCOPED_TRACE(price->GetString());
                // Measures the drawn glyphs rather than the label's box, and moves the rectangle
                // into the card's coordinates so that it can be held against the card's width. The
                // checks below allow one point for rounding.
                engine::Rect ink = price->NodeToParentTransform().ApplyToRect(price->GetInkRect());
                EXPECT_GE(ink.MinX(), ShoppingLayer::kPriceMargin - 1);
                EXPECT_LE(ink.MaxX(), card->GetContentSize().width - ShoppingLayer::kPriceMargin + 1);
                EXPECT_GE(price->GetFontSize(), kReadableFontSize);
                // A scale of 1 shows that the price fits by its own size and was not narrowed to
                // get inside the margins.
                EXPECT_FLOAT_EQ(price->GetScaleX(), 1);
            }
        }
    }
}

TEST_F(ShoppingLayerTest, LooksRightInEveryLanguage) {
    for (auto language : {GameSetting::LANGUAGE_ENG, GameSetting::LANGUAGE_JPN}) {
        Boot(language);
        // Shares in hand make the earning line and the sell button appear, and having more than
        // one makes SELL open the dialog for the second picture.
        game_->AddItem("ITEM_STOCK1", 10, 80.0f);
        Open();
        Select("ITEM_STOCK1");
        Shot(language == GameSetting::LANGUAGE_ENG ? "shop_eng" : "shop_jpn");
        ASSERT_TRUE(Driver().TapText(Text("SELL")));
        Shot(language == GameSetting::LANGUAGE_ENG ? "shop_sell_eng" : "shop_sell_jpn");
    }
}

}  // namespace
