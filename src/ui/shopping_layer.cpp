/*
 * Runs the shop screen over the rules in the shop namespace. Build adds the wallet, the sell
 * button and a hidden count dialog to the base layer; RefreshData takes the offer list, and
 * RefreshItem makes the cards of one page. The cursor picks the entry for help, buying and
 * selling. A trade goes from Use or PushSell, through the dialog when more than one unit is
 * possible, to Buy or Sell, and ends in AfterTrade, which updates what is shown without rebuilding
 * the page.
 */
#include "ui/shopping_layer.h"

#include "content/game_state.h"
#include "content/item.h"
#include "content/text_assembly.h"
#include "engine/core/director.h"
#include "sound/game_sound.h"
#include "state/game_data.h"
#include "ui/creation.h"
#include "ui/item_card.h"
#include "ui/shop_trade.h"

namespace {

// Card tags are this base plus the list index, so the card of entry 1 has 1001, the same as the
// count box. They do not clash because cards are looked up from the content node and the box from
// its card.
constexpr int kCardTagBase = 1000;
constexpr int kCountBoxTag = 1001;
constexpr int kCountLabelTag = 1002;
constexpr int kEarningStripTag = 1003;
constexpr int kEarningLabelTag = 1004;

GameData* Game() {
    return GameState::getGame();
}

const char* Text(const char* key) {
    return GameState::getInstance().GetSystemString(key);
}

}  // namespace

std::shared_ptr<ShoppingLayer> ShoppingLayer::create() {
    auto layer = std::make_shared<ShoppingLayer>();
    return layer->Build() ? layer : nullptr;
}

bool ShoppingLayer::Build() {
    if (!ItemLayerBase::init()) return false;
    GameState& state = GameState::getInstance();
    engine::Size screen = engine::Director::Get().GetVisibleSize();
    float w = screen.width, h = screen.height;
    SetFillColor({255, 255, 255, 255});
    if (pageLabel) pageLabel->SetColor(engine::Color3B::Black());
    if (helpLabel) helpLabel->SetColor(engine::Color3B::Black());

    auto wallet = CreateLabel(this, "", w - 20, h - 60, 32, engine::Color3B::Black());
    // The wallet and the count dialog are required and their absence fails the build; the sell
    // button may be missing, so its users check for null.
    if (!wallet) return false;
    // Anchored at its right edge, so a longer amount grows to the left and keeps 20 from the
    // screen's side.
    wallet->SetAnchorPoint({1, 0.5f});
    walletLabel = wallet.get();

    // Buy, sell and close share the width evenly: on a screen 640 wide their centres are near 107,
    // 320 and 533.
    if (useButton) useButton->SetPositionX(w / 6);
    if (closeButton) closeButton->SetPositionX(5 * w / 6);
    auto sell = CreateTextMenuItem(menu.get(), state.GetResource("OK_BUTTON"), Text("SELL"), w / 2, 60, 32,
                                   engine::Color3B::Black());
    if (sell) {
        // Half faded until RefreshCursor finds something to sell.
        sell->SetOpacity(128);
        sell->SetCallback([this](engine::MenuItem* item) { PushSell(item); });
        sellButton = sell.get();
    }

    auto input = InputNumberLayer::create();
    if (!input) return false;
    input->SetPosition(0, 0);
    input->SetVisible(false);
    input->SetOKCallback([this] { OnInputCount(); });
    // The dialog is made once and reused for both kinds of trade; its order of 100 puts it above
    // the cards. The layer holds it as a child, and numberInput is a plain pointer to it.
    AddChild(input, 100);
    numberInput = input.get();

    GameSound::getInstance().PreloadEffect("SELL");
    return true;
}

// Falls back to 1, the lowest price the shop gives, when there is no item or no game.
int ShoppingLayer::GetCost(const Item* item) const {
    GameData* game = Game();
    return item != nullptr && game != nullptr ? shop::GetCost(*game, *item) : 1;
}

// The one place where the cursor is checked against the list; null means nothing is selected, and
// callers test for it.
Item* ShoppingLayer::GetSelectedItem() const {
    if (cursor < 0 || cursor >= static_cast<int>(shopItems.size())) return nullptr;
    return shopItems[cursor];
}

// ---- the list and its cards

PageInfo ShoppingLayer::QueryItemPageInfo() {
    return QueryPageInfo(page, static_cast<int>(shopItems.size()), kPerPage);
}

void ShoppingLayer::RefreshData() {
    shopItems.clear();
    if (GameData* game = Game()) shopItems = shop::OfferList(*game);
}

void ShoppingLayer::RefreshItem(engine::Menu* pageMenu) {
    PageInfo info = QueryItemPageInfo();
    int end = std::min(info.endIndex, static_cast<int>(shopItems.size()));
    // The index counts through the whole list and the slot through the page: when the page starts
    // at 12, entry 14 goes to slot 2.
    for (int index = info.firstIndex; index < end; ++index) AddCard(pageMenu, index, index - info.firstIndex);
    RefreshWallet();
}

void ShoppingLayer::AddCard(engine::Menu* pageMenu, int index, int slot) {
    Item* item = shopItems[index];
    auto card = ItemCard::create(item);
    // An entry without a card gets no slot button either.
    if (!card) return;
    card->SetPosition(SlotPosition(slot));
    card->SetTag(kCardTagBase + index);
    card->SetUserData(item);
    contentNode->AddChild(card);
    engine::Size size = card->GetContentSize();

    auto priceBar = engine::LayerColor::Create({0, 0, 0, 192}, size.width, 30);
    priceBar->SetPosition(0, 0);
    card->AddChild(priceBar);
    auto price = CreateLabel(card.get(), GameState::MoneyUnit(GetCost(item), GameState::SIGN_MINUS),
                             size.width / 2, 15, 24, engine::Color3B::White(), 1);
    // The margin counts on both sides: a tile 150 wide leaves 150 - 2 * 26 = 98 for the price.
    FitLabel(price.get(), size.width - 2 * kPriceMargin);

    auto countBox = engine::LayerColor::Create({0, 0, 0, 192}, 60, 30);
    countBox->SetPosition(size.width - 70, size.height - 40);
    card->AddChild(countBox, 1, kCountBoxTag);
    // Left empty here, like the earning label below; RefreshItemInfo writes both.
    CreateLabel(countBox.get(), "", 30, 15, 24, engine::Color3B::White(), 0, kCountLabelTag);

    auto earningStrip = engine::LayerColor::Create({255, 255, 255, 192}, size.width, 30);
    earningStrip->SetPosition(0, 30);
    card->AddChild(earningStrip, 1, kEarningStripTag);
    CreateLabel(earningStrip.get(), "", size.width / 2, 15, 20, engine::Color3B::Black(), 0,
                kEarningLabelTag);
    // Has to come after the card is in the content node and its tagged parts are in place, because
    // the card and its labels are found again by tag.
    RefreshItemInfo(index);

    AddSlotButton(pageMenu, index, size);
}

void ShoppingLayer::RefreshItemInfo(int index) {
    GameData* game = Game();
    // Finds nothing for an entry on another page, and then there is nothing to rewrite.
    engine::Node* card = contentNode->GetChildByTag(kCardTagBase + index);
    if (game == nullptr || card == nullptr || index < 0 || index >= static_cast<int>(shopItems.size()))
        return;
    const ItemAsset* holding = game->GetItemAsset(shopItems[index]);
    // An item with no holding counts as 0 owned.
    int owned = holding != nullptr ? holding->GetCount() : 0;
    if (engine::Node* box = card->GetChildByTag(kCountBoxTag)) {
        if (auto* count = dynamic_cast<engine::Label*>(box->GetChildByTag(kCountLabelTag))) {
            // Back to full width before the new text is fitted, so that a squeeze made for a
            // longer number does not carry over to a shorter one.
            count->SetScaleX(1);
            count->SetString(Number2String(owned));
            FitLabel(count, box->GetContentSize().width - 10);
        }
    }
    engine::Node* strip = card->GetChildByTag(kEarningStripTag);
    if (strip == nullptr) return;
    auto* earning = dynamic_cast<engine::Label*>(strip->GetChildByTag(kEarningLabelTag));
    engine::Color3B colour = engine::Color3B::Black();
    std::string text = game->GetEarningRateText(holding, colour);
    // The strip is hidden when nothing is owned, even if there is an earning text, so selling the
    // last share removes it.
    bool shown = !text.empty() && owned >= 1 && earning != nullptr;
    strip->SetVisible(shown);
    if (!shown) return;
    earning->SetScaleX(1);
    earning->SetString(text);
    earning->SetColor(colour);
    FitLabel(earning, card->GetContentSize().width - 10);
}

void ShoppingLayer::RefreshWallet() {
    GameData* game = Game();
    if (walletLabel == nullptr || game == nullptr) return;
    std::string text = Text("MY_MONEY");
    ReplaceString(text, "{MONEY}",
                  GameState::MoneyUnit(game->GetPlayerAsset(GameData::ASSET_MONEY), GameState::SIGN_MINUS));
    walletLabel->SetString(text);
}

// ---- the selection and its buttons

bool ShoppingLayer::IsUsable() {
    GameData* game = Game();
    Item* item = GetSelectedItem();
    // Being able to pay for one unit is enough; larger counts are checked when the dialog is
    // confirmed.
    return item != nullptr && game != nullptr && shop::CanAfford(*game, *item, 1);
}

// Decides whether the sell button is shown at all: shares are the one kind it appears for.
// IsSellable then decides whether it can be pressed, by whether at least one is owned.
bool ShoppingLayer::IsSellableItem() const {
    Item* item = GetSelectedItem();
    return item != nullptr && item->GetEffect() == ITEM_EFFECT_STOCK;
}

bool ShoppingLayer::IsSellable() const {
    GameData* game = Game();
    Item* item = GetSelectedItem();
    return item != nullptr && game != nullptr && game->GetItemCount(item->GetID()) >= 1;
}

void ShoppingLayer::RefreshCursor() {
    // The base handles its own part first; the sell button is this layer's addition.
    ItemLayerBase::RefreshCursor();
    if (sellButton == nullptr) return;
    sellButton->SetVisible(IsSellableItem());
    bool sellable = IsSellable();
    sellButton->SetEnabled(sellable);
    sellButton->SetOpacity(sellable ? 255 : 128);
}

std::string ShoppingLayer::GetUseText() {
    return Text("BUY");
}

std::string ShoppingLayer::GetHelp() {
    Item* item = GetSelectedItem();
    GameData* game = Game();
    if (item == nullptr) return "";
    int value = item->GetValue();
    int upgrade = game != nullptr ? game->GetSkillLevel("S_UPGRADE_MEDICINE") : 0;
    // Healing items gain a tenth of their value per upgrade level, in whole numbers: 30 at level 2
    // reads 30 + 60 / 10 = 36, while 5 at level 1 stays 5 because 5 / 10 is 0.
    if (item->GetEffect() == ITEM_EFFECT_HP && upgrade > 0) value += value * upgrade / 10;
    std::string help = item->GetHelp();
    ReplaceString(help, "{NUMBER}", value);
    return std::string("[") + item->GetName() + "]\n" + help;
}

// ---- trading

void ShoppingLayer::Use(engine::MenuItem*) {
    Item* item = GetSelectedItem();
    GameData* game = Game();
    if (item == nullptr || game == nullptr) return;
    // Who cannot afford two buys one at once, without the count dialog.
    if (!shop::CanAfford(*game, *item, 2)) return Buy(1);
    OpenNumberInput(INPUT_BUY);
}

void ShoppingLayer::PushSell(engine::MenuItem*) {
    Item* item = GetSelectedItem();
    GameData* game = Game();
    if (item == nullptr || game == nullptr) return;
    // With a single unit there is no count to ask for. With none, Sell fails and shows its
    // warning.
    if (game->GetItemCount(item->GetID()) < 2) return Sell(1);
    OpenNumberInput(INPUT_SELL);
}

void ShoppingLayer::OpenNumberInput(int mode) {
    Item* item = GetSelectedItem();
    GameData* game = Game();
    if (numberInput == nullptr || item == nullptr || game == nullptr) return;
    // Remembered for OnInputCount, which has no other way to tell a purchase from a sale.
    inputMode = mode;
    // Cost, owned count and starting count are set afresh at each opening, so nothing remains from
    // the item traded before.
    numberInput->SetCost(GetCost(item));
    numberInput->SetItemCount(game->GetItemCount(item->GetID()));
    numberInput->SetCount(1);
    numberInput->SetVisible(true);
}

void ShoppingLayer::OnInputCount() {
    Item* item = GetSelectedItem();
    GameData* game = Game();
    if (numberInput == nullptr || item == nullptr || game == nullptr) return;
    int count = numberInput->GetCount();
    if (inputMode == INPUT_SELL) {
        // A count that is too high returns before the dialog is hidden, so the player can correct
        // it and press OK again.
        if (!shop::CanSell(*game, *item, count))
            return GameState::getInstance().Warning(this, Text("NOT_ENOUGH_ITEM"));
        Sell(count);
    } else {
        if (!shop::CanAfford(*game, *item, count))
            return GameState::getInstance().Warning(this, Text("NO_MONEY"));
        Buy(count);
    }
    numberInput->SetVisible(false);
}

void ShoppingLayer::Buy(int count) {
    Item* item = GetSelectedItem();
    GameData* game = Game();
    if (item == nullptr || game == nullptr) return;
    // The rules check the money again, because Use can come here without the dialog. On failure
    // nothing has changed, so nothing is refreshed.
    if (!shop::Buy(*game, *item, count)) return GameState::getInstance().Warning(this, Text("NO_MONEY"));
    AfterTrade();
}

void ShoppingLayer::Sell(int count) {
    Item* item = GetSelectedItem();
    GameData* game = Game();
    if (item == nullptr || game == nullptr) return;
    if (!shop::Sell(*game, *item, count))
        return GameState::getInstance().Warning(this, Text("NOT_ENOUGH_ITEM"));
    AfterTrade();
}

void ShoppingLayer::AfterTrade() {
    RefreshWallet();
    // A trade can change what the buttons allow: a purchase may leave too little for another, and
    // a sale may take the last share.
    RefreshCursor();
    // The selected entry is the one traded, so the other cards keep their counts.
    RefreshItemInfo(cursor);
    GameSound::getInstance().PlayEffect("SELL");
}

void ShoppingLayer::Close(engine::MenuItem*) {
    GameData* game = Game();
    if (GameMainHost* host = game != nullptr ? game->GetGameMain() : nullptr) host->RefreshStatusLayer();
    GameSound::getInstance().UnloadEffectWhenDone("SELL");
    // Comes last, because leaving the parent may release this layer.
    RemoveFromParent();
}
