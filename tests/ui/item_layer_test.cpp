// The item list: paging, what using each kind of item does, and what it refuses.
#include "ui/item_layer.h"

#include "content/item.h"
#include "engine/render/label.h"
#include "support/screen_fixture.h"

namespace {

// The fixture holds its own shared_ptr to the list besides the scene's, and lends the host a raw
// pointer to the same layer. handedBack collects the tags of the nodes passed to the use callback,
// so a test can tell whether a use was reported and how often.
class ItemLayerTest : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        MakeList();
    }
    // Kept apart from SetUp because the language test has to build the list again after each Boot.
    // The list starts hidden; Open shows it.
    void MakeList() {
        items = ItemLayer::create();
        ASSERT_NE(items, nullptr);
        items->SetVisible(false);
        Scene().AddChild(items, 101);
        host.itemLayer = items.get();
        items->SetUseCallback([this](engine::Node* node) { handedBack.push_back(node->GetTag()); });
    }
    void TearDown() override {
        // The fixture's reference goes before the base class takes down what the list was built
        // on.
        items.reset();
        ScreenTest::TearDown();
    }
    // The type decides which uses are allowed, so it is set before the list is refreshed and
    // shown. The step lets the layer settle before anything is tapped.
    void Open(int type) {
        items->SetType(type);
        items->Refresh();
        items->SetVisible(true);
        Driver().Step();
    }
    // Taps the card of a held item on the current page.
    void Select(const char* id) {
        // The position in the whole list is reduced to a slot on its page: with 16 to a page,
        // entry 16 is slot 0. No page is turned here, so the item must be on the page that is
        // showing; otherwise the tap lands on another card or on none.
        const auto& held = items->GetItems();
        for (size_t i = 0; i < held.size(); ++i) {
            if (std::string(held[i]->GetData()->GetID()) != id) continue;
            engine::Vec2 at = ItemLayerBase::SlotPosition(static_cast<int>(i) % ItemLayerBase::kPerPage);
            Driver().TapAt(at.x, at.y);
            return;
        }
        ADD_FAILURE() << id << " is not in the list";
    }
    bool Shown(const std::string& text) { return Driver().Visible(Driver().Find(text)); }
    int Asset(int id) { return Game().GetPlayerAsset(id); }

    std::shared_ptr<ItemLayer> items;
    std::vector<int> handedBack;
};

TEST_F(ItemLayerTest, SeventeenItemsMakeTwoPagesThatWrapBothWays) {
    int held = 0;
    for (const auto& item : GameState::getInstance().GetItemList()) {
        // Takes the first 17 kinds in the catalogue, one unit of each: just one more than a page
        // holds.
        if (held++ < 17) Game().AddItem(item.get(), 1);
    }
    Open(ItemLayer::TYPE_MAIN);
    EXPECT_EQ(items->GetPageLabel()->GetString(), "1/2");
    // Previous on the first page leads to the last one, and Next on the last leads back to the
    // first.
    ASSERT_TRUE(Driver().TapNode(items->GetPrevButton()));
    EXPECT_EQ(items->GetPage(), 1);
    EXPECT_EQ(items->GetPageLabel()->GetString(), "2/2");
    ASSERT_TRUE(Driver().TapNode(items->GetNextButton()));
    EXPECT_EQ(items->GetPage(), 0);
    ASSERT_TRUE(Driver().TapNode(items->GetNextButton()));
    // The frame sits on the card of the selected entry: the seventeenth is slot 0 of page 2.
    Driver().TapAt(ItemLayerBase::SlotPosition(0).x, ItemLayerBase::SlotPosition(0).y);
    // The cursor counts through the whole list and not within the page: page 1 times 16 plus slot
    // 0 is 16.
    EXPECT_EQ(items->GetCursor(), 16);
    EXPECT_EQ(items->GetCursorFrame()->GetPosition().x, ItemLayerBase::SlotPosition(0).x);
    EXPECT_TRUE(Driver().Visible(items->GetCursorFrame()));

    // The first kind has a single unit, so adding -1 removes its entry. The list is on page 1 at
    // this moment, a page that 16 entries no longer fill.
    Game().AddItem(GameState::getInstance().GetItemList()[0].get(), -1);  // 16 left: one page
    items->Refresh();
    Driver().Step();
    EXPECT_EQ(items->GetPage(), 0);  // the page the list no longer has is corrected
    EXPECT_FALSE(Driver().Visible(items->GetPageLabel()));
    EXPECT_FALSE(Driver().Visible(items->GetNextButton()));
    EXPECT_FALSE(Driver().Visible(items->GetPrevButton()));
}

TEST_F(ItemLayerTest, AnEmptyListSaysSoAndUsesNothing) {
    Open(ItemLayer::TYPE_MAIN);
    EXPECT_TRUE(Shown(Text("NO_ITEM")));
    EXPECT_FALSE(items->GetUseButton()->IsEnabled());
    EXPECT_EQ(items->GetUseButton()->GetOpacity(), 128);
}

// One row per kind of use: what must hold first, what the refusal says, what using does.
TEST_F(ItemLayerTest, EveryEffectAndEveryRefusal) {
    // A row with a refusal needs no check, because the loop tests all refusals alike: the notice
    // is shown and the count is unchanged. A row without one must have a check, since the loop
    // calls it.
    struct Case {
        const char* item;
        int type;
        std::function<void()> arrange;
        const char* refusal;  // null: used
        std::function<void()> check;
    };
    const Case cases[] = {
        {"ITEM_DRINK2", ItemLayer::TYPE_MAIN,
         [&] {
             Game().FindSkill("S_UPGRADE_MEDICINE")->SetLevel(3);
             // Health starts at 10 and the drink gives 26 at skill level 3, which makes the 36
             // expected below.
             Game().SetPlayerAsset(GameData::ASSET_HEALTH, 10);
         },
         nullptr, [&] { EXPECT_EQ(Asset(GameData::ASSET_HEALTH), 36); }},
        {"ITEM_DRINK2", ItemLayer::TYPE_MAIN, [&] { Game().RecoverHealth(); }, "HP_WARNING", nullptr},
        {"ITEM_DOLL", ItemLayer::TYPE_MAIN, [] {}, "ITEM_WARNING", nullptr},
        {"ITEM_DOLL", ItemLayer::TYPE_EVENT, [] {}, nullptr,
         [&] {
             // In an event the doll works where the main list refuses it. The use is handed back
             // through the callback exactly once and the list closes itself.
             EXPECT_TRUE(host.Called("PrepareToLeave(true)"));
             EXPECT_EQ(handedBack, (std::vector<int>{0}));
             EXPECT_FALSE(items->IsVisible());
         }},
        {"ITEM_COMIC", ItemLayer::TYPE_MAIN, [] {}, nullptr,
         [&] { EXPECT_EQ(Asset(GameData::ASSET_EXTRA), 5); }},
        {"ITEM_RAMEN", ItemLayer::TYPE_MAIN, [&] { Game().SetPlayerAsset(GameData::ASSET_HUNGRY, 0); },
         "HUNGRY_WARNING", nullptr},
        {"ITEM_RAMEN", ItemLayer::TYPE_MAIN, [&] { Game().SetPlayerAsset(GameData::ASSET_HUNGRY, 3); },
         nullptr, [&] { EXPECT_EQ(Asset(GameData::ASSET_HUNGRY), 0); }},
        {"ITEM_LETTER", ItemLayer::TYPE_MAIN, [&] { host.bossPresent = false; }, "NO_BOSS", nullptr},
        {"ITEM_LETTER", ItemLayer::TYPE_EVENT, [&] { host.bossPresent = true; }, "LETTER_WARNING", nullptr},
        {"ITEM_LETTER", ItemLayer::TYPE_MAIN,
         [&] {
             host.bossPresent = true;
             // Using the letter saves the game, so a slot is chosen before the tap.
             GameState::getInstance().SetSaveSlot(0);
         },
         nullptr,
         [&] {
             EXPECT_TRUE(Game().IsCleared());
             // The ending is not run on the spot: it is left as the single event in the host's
             // queue, with 9 as its value.
             ASSERT_EQ(host.queue.size(), 1u);
             EXPECT_EQ(host.queue.front().type, ToInt(EventType::EndingReached));
             EXPECT_EQ(host.queue.front().value, 9);
             EXPECT_FALSE(items->IsVisible());
             EXPECT_TRUE(GameDataBase::IsLoadAble());  // saved
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + (c.refusal ? std::string(" refused: ") + c.refusal : " used"));
        // Each row starts from a new game with empty records, because the checks compare whole
        // lists and counts. The host is attached again after the new game is made.
        GameState::getInstance().CreateGame();
        Game().NewGame();
        Game().SetGameMain(&host);
        host.calls.clear();
        host.queue.clear();
        handedBack.clear();
        // Must come after NewGame, which would undo the values set here, and before the list
        // opens.
        c.arrange();
        // Two units tell the outcomes apart: a use leaves 1, a refusal leaves 2.
        Game().AddItem(c.item, 2);
        Open(c.type);
        Select(c.item);
        ASSERT_TRUE(Driver().TapText(Text("USE")));
        Driver().Step();
        if (c.refusal) {
            EXPECT_TRUE(Shown(Text(c.refusal)));
            EXPECT_EQ(Game().GetItemCount(c.item), 2);
            // The notice is put away so that the next row does not begin underneath it.
            ASSERT_TRUE(Driver().TapText(Text("OK")));
        } else {
            EXPECT_EQ(Game().GetItemCount(c.item), 1);
            EXPECT_TRUE(host.Called("RefreshStatusLayer"));
            c.check();
        }
        // Some uses hide the list and others leave it open; hiding it here gives every row the
        // same start.
        items->SetVisible(false);
    }
}

TEST_F(ItemLayerTest, HelpShowsTheHealingWithTheMedicineBonus) {
    Game().FindSkill("S_UPGRADE_MEDICINE")->SetLevel(3);
    Game().AddItem("ITEM_DRINK2", 1);
    Open(ItemLayer::TYPE_MAIN);
    Select("ITEM_DRINK2");
    const Item* drink = GameState::getInstance().GetItem("ITEM_DRINK2");
    std::string help = drink->GetHelp();
    // 8 is the length of "{NUMBER}". The 26 is the same healing that lifts health from 10 to 36 in
    // the effects test.
    help.replace(help.find("{NUMBER}"), 8, "26");
    EXPECT_EQ(items->GetHelpLabel()->GetString(), std::string("[") + drink->GetName() + "]\n" + help);
}

TEST_F(ItemLayerTest, TheLastUnitEmptiesTheSelectionAndOneOfSeveralKeepsIt) {
    Game().AddItem("ITEM_COMIC", 2);
    Open(ItemLayer::TYPE_MAIN);
    Select("ITEM_COMIC");
    ASSERT_TRUE(Driver().TapText(Text("USE")));
    // One unit is left, so the entry stays selected and USE can be tapped again without another
    // Select.
    EXPECT_EQ(items->GetCursor(), 0);
    EXPECT_TRUE(Shown("1"));  // the card's count
    ASSERT_TRUE(Driver().TapText(Text("USE")));
    // -1 means that nothing is selected; the entry vanished with its last unit.
    EXPECT_EQ(items->GetCursor(), -1);
    EXPECT_TRUE(Shown(Text("NO_ITEM")));
    EXPECT_FALSE(items->GetUseButton()->IsEnabled());
}

TEST_F(ItemLayerTest, ItemsThatAreHeldNotUsedCanBeLookedAtOnly) {
    Game().AddItem("ITEM_LOTTO", 3);
    Open(ItemLayer::TYPE_MAIN);
    Select("ITEM_LOTTO");
    EXPECT_EQ(items->GetCursor(), 0);
    EXPECT_NE(items->GetHelpLabel()->GetString(), "");
    // The card can be selected and its help read, but the button stays disabled, so no refusal
    // notice is needed for this kind of item.
    EXPECT_FALSE(items->GetUseButton()->IsEnabled());
}

TEST_F(ItemLayerTest, AFullPageInEveryLanguageKeepsItsHelpOnScreen) {
    for (GameSetting::Language language :
         {GameSetting::LANGUAGE_KOR, GameSetting::LANGUAGE_ENG, GameSetting::LANGUAGE_JPN}) {
        // The old list is let go before Boot replaces the scene and the game; MakeList then builds
        // one in the new language and registers it with the host again.
        items.reset();
        Boot(language);
        MakeList();
        for (const auto& item : GameState::getInstance().GetItemList()) Game().AddItem(item.get(), 3);
        // The current price of 150 lies above the 100 paid, so the card has a gain to show.
        Game().SetPlayerAsset(GameData::ASSET_STOCK2, 150);
        Game().AddItem("ITEM_STOCK2", 0, 100);  // bought at 100: the card shows its earning
        Open(ItemLayer::TYPE_MAIN);
        Select("ITEM_ONLINE_COURSE");
        engine::Label* help = items->GetHelpLabel();
        // The content size is the unscaled width, so the scale is applied to get the width on
        // screen. The 1 added to the limit below allows for rounding.
        float width = help->GetContentSize().width * help->GetScaleX();
        EXPECT_LE(width, Screen().width - 40 + 1) << help->GetString();
        Screenshot("item_list_" + GameSetting::GetLanguageID(language));
    }
}

}  // namespace
