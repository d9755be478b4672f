/*
 * Shows the owned items as pages of cards and carries out the effect of the one the player uses.
 * RefreshData gathers the items and RefreshItem builds a card and a button for those on the
 * current page; the button carries the item's pointer, which SelectItem keeps as the selection.
 * Use runs ApplySelected, and only when that succeeds shows the notice, takes one item away and
 * redraws. Help text, usability and effects depend on that selection, which Refresh drops, and
 * layerType decides whether the doll and the letter are accepted.
 */
#include "ui/item_layer.h"

#include "content/game_state.h"
#include "content/item.h"
#include "content/text_assembly.h"
#include "engine/core/actions.h"
#include "engine/core/director.h"
#include "sound/game_sound.h"
#include "state/current_run.h"
#include "state/event_data.h"
#include "state/game_data.h"
#include "state/run_changes.h"
#include "ui/creation.h"
#include "ui/item_card.h"

namespace {

// Tags by which WriteInfo finds the labels again inside a card that RefreshItem built; a card
// lacking any of these children would make it follow a null pointer.
constexpr int kCountBox = 1000;
constexpr int kCountLabel = 1001;
constexpr int kEarningStrip = 1002;
constexpr int kEarningLabel = 1003;
constexpr const char* kUsedNotice = "UsedNotice";

}  // namespace

std::shared_ptr<ItemLayer> ItemLayer::create() {
    auto layer = std::make_shared<ItemLayer>();
    return layer->init() ? layer : nullptr;
}

// The type and the callback stay set after the list closes, so opening it for another purpose
// needs SetType first.
void ItemLayer::OpenAsExcuse(std::function<void()> answered) {
    SetType(TYPE_EVENT);
    Refresh();
    SetUseCallback(std::move(answered));
    SetVisible(true);
}

void ItemLayer::Refresh() {
    // Cleared before the base rebuilds, so that GetHelp and IsUsable already answer for an empty
    // selection.
    selectedAsset = nullptr;
    ItemLayerBase::Refresh();
}

void ItemLayer::SelectItem(engine::MenuItem* pressed) {
    if (pressed == nullptr) return;
    // Set before the base call, because GetHelp and IsUsable read it. The pointer is the one
    // RefreshItem put on the slot button.
    selectedAsset = static_cast<ItemAsset*>(pressed->GetUserData());
    ItemLayerBase::SelectItem(pressed);
}

PageInfo ItemLayer::QueryItemPageInfo() {
    return QueryPageInfo(page, static_cast<int>(items.size()), kPerPage);
}

void ItemLayer::RefreshData() {
    // Emptied before the check for a game, so without one the list is empty rather than stale. The
    // pointers are borrowed from the game's own list, and entries with a count of zero are left
    // out.
    items.clear();
    GameData* game = GameState::getGame();
    if (game == nullptr) return;
    for (const auto& asset : game->GetItemList()) {
        if (asset->GetCount() > 0) items.push_back(asset.get());
    }
}

void ItemLayer::RefreshItem(engine::Menu* pageMenu) {
    // These are plain pointers to cards that contentNode holds, so the ones from the previous page
    // must go before new ones are added.
    cards.clear();
    engine::Size screen = engine::Director::Get().GetVisibleSize();
    if (items.empty()) {
        CreateLabel(contentNode.get(), GameState::getInstance().GetSystemString("NO_ITEM"), screen.width / 2,
                    screen.height / 2 + 100, 32, engine::Color3B::White());
        return;
    }
    PageInfo info = QueryItemPageInfo();
    int end = std::min(info.endIndex, static_cast<int>(items.size()));
    for (int index = info.firstIndex; index < end; ++index) {
        ItemAsset* asset = items[index];
        auto card = ItemCard::create(asset->GetData());
        // The index runs through the whole list while slots start again on each page: with 16 a
        // page, index 18 stands in slot 2.
        engine::Vec2 at = SlotPosition(index % kPerPage);
        // Size of the button when the card has no picture; the item can then still be selected,
        // though CardOf will not find a card for it.
        engine::Size size{150, 150};
        if (card) {
            card->SetPosition(at);
            card->SetUserData(asset);
            contentNode->AddChild(card);
            size = card->GetContentSize();
            engine::Size box{60, 30};
            auto countBox = engine::LayerColor::Create({0, 0, 0, 192}, box.width, box.height);
            countBox->SetPosition(size.width - 70, size.height - 40);
            card->AddChild(countBox, 1, kCountBox);
            CreateLabel(countBox.get(), "", box.width / 2, box.height / 2, 24, engine::Color3B::White(), 0,
                        kCountLabel);
            auto strip = engine::LayerColor::Create({255, 255, 255, 192}, size.width, 30);
            strip->SetPosition(0, 0);
            card->AddChild(strip, 1, kEarningStrip);
            CreateLabel(strip.get(), "", size.width / 2, 15, 20, engine::Color3B::Black(), 0, kEarningLabel);
            WriteInfo(card.get(), asset);
            cards.push_back(card.get());
        }
        AddSlotButton(pageMenu, index, size)->SetUserData(asset);
    }
}

void ItemLayer::WriteInfo(ItemCard* card, const ItemAsset* asset) {
    auto* countLabel =
        static_cast<engine::Label*>(card->GetChildByTag(kCountBox)->GetChildByTag(kCountLabel));
    countLabel->SetString(Number2String(current::Run()->GetItemCount(asset->GetData()->GetID())));
    // Undoes the squeeze of an earlier fit, so a shorter text is not left narrow.
    countLabel->SetScaleX(1);
    FitLabel(countLabel, 50);

    engine::Node* strip = card->GetChildByTag(kEarningStrip);
    auto* earning = static_cast<engine::Label*>(strip->GetChildByTag(kEarningLabel));
    engine::Color3B colour = engine::Color3B::Black();
    std::string text = current::Run()->GetEarningRateText(asset, colour);
    earning->SetString(text);
    earning->SetColor(colour);
    earning->SetScaleX(1);
    FitLabel(earning, card->GetContentSize().width - 10);
    strip->SetVisible(!text.empty());
}

ItemCard* ItemLayer::CardOf(const ItemAsset* asset) const {
    for (ItemCard* card : cards) {
        if (card->GetUserData() == asset) return card;
    }
    return nullptr;
}

void ItemLayer::RefreshItemInfo() {
    // With nothing selected CardOf finds no match, since each card carries a real item, and
    // nothing is written.
    if (ItemCard* card = CardOf(selectedAsset)) WriteInfo(card, selectedAsset);
}

bool ItemLayer::IsUsable() {
    return selectedAsset != nullptr && selectedAsset->GetData()->GetType() == ITEM_TYPE_USE;
}

std::string ItemLayer::GetUseText() {
    return GameState::getInstance().GetSystemString("USE");
}

int ItemLayer::HealingValue(const Item* item) {
    int value = item->GetValue();
    GameData* game = current::Run();
    int level = game ? game->GetSkillLevel("S_UPGRADE_MEDICINE") : 0;
    // Each level adds a tenth of the base value, rounded toward zero: value 25 at level 3 gives 25
    // + 7 = 32. The product is taken in 64 bits so that it cannot overflow before the division.
    if (level > 0) value += static_cast<int>(int64_t{value} * level / 10);
    return value;
}

std::string ItemLayer::GetHelp() {
    if (selectedAsset == nullptr) return "";
    const Item* item = selectedAsset->GetData();
    std::string help = item->GetHelp();
    // Healing items show the amount with the skill bonus, the same figure ApplySelected adds to
    // the health.
    ReplaceString(help, "{NUMBER}",
                  item->GetEffect() == ITEM_EFFECT_HP ? HealingValue(item) : item->GetValue());
    return std::string("[") + item->GetName() + "]\n" + help;
}

void ItemLayer::ShowUsed(const Item& item, const std::string& changes) {
    // Only one notice stands at a time; using items quickly replaces the text instead of stacking
    // it.
    if (engine::Node* old = GetChildByName(kUsedNotice)) old->RemoveFromParent();
    std::string text = Text("ITEM_USED");
    ReplaceString(text, "{ITEM}", item.GetName());
    if (!changes.empty()) text += "\n" + changes;
    engine::Size screen = engine::Director::Get().GetVisibleSize();
    auto notice = CreateLabel(this, text, screen.width / 2, 250, 28, engine::Color3B::White(), 20);
    if (!notice) return;
    notice->SetName(kUsedNotice);
    FitLabel(notice.get(), screen.width - 40);
    // The notice removes itself after two and a half seconds. The last step holds a plain pointer,
    // because a shared one inside the notice's own action would keep the notice alive.
    notice->RunAction(engine::Sequence::Create(
        {engine::DelayTime::Create(2.0f), engine::FadeOut::Create(0.5f),
         engine::CallFunc::Create([raw = notice.get()] { raw->RemoveFromParent(); })}));
}

void ItemLayer::Refuse(const char* textKey) {
    GameState& state = GameState::getInstance();
    state.Warning(this, state.GetSystemString(textKey));
}

// Each refusal returns before anything in the run is changed. The item's count is not touched
// here; Use lowers it after a true result.
bool ItemLayer::ApplySelected() {
    if (!IsUsable()) return false;
    GameData& game = *current::Run();
    GameMainHost* host = current::MainScreen();
    const Item* item = selectedAsset->GetData();
    switch (item->GetEffect()) {
        case ITEM_EFFECT_HP:
            if (game.IsFullHealth()) {
                Refuse("HP_WARNING");
                return false;
            }
            game.AddHealth(HealingValue(item));
            return true;
        case ITEM_EFFECT_DOLL:
            if (layerType != TYPE_EVENT) {
                Refuse("ITEM_WARNING");
                return false;
            }
            if (host) host->PrepareToLeave(true);
            // Deferred so that the callback does not run in the middle of Use, which still has to
            // take the doll away and refresh the status.
            RunAction(engine::CallFunc::Create([this] {
                if (useCallback) useCallback();
            }));
            SetVisible(false);
            return true;
        case ITEM_EFFECT_EXTRA:
            game.AddPlayerAsset(GameData::ASSET_EXTRA, item->GetValue());
            return true;
        case ITEM_EFFECT_FOOD:
            if (game.GetPlayerAsset(GameData::ASSET_HUNGRY) <= 0) {
                Refuse("HUNGRY_WARNING");
                return false;
            }
            game.SetPlayerAsset(GameData::ASSET_HUNGRY, 0);
            return true;
        case ITEM_EFFECT_LETTER:
            // In the middle of a confrontation the letter would end the run with the
            // confrontation still waiting for its answer.
            if (layerType == TYPE_EVENT) {
                Refuse("LETTER_WARNING");
                return false;
            }
            if (host == nullptr || !host->IsExistBoss()) {
                Refuse("NO_BOSS");
                return false;
            }
            game.Clear();
            game.Save();
            host->AddEvent(ToInt(EventType::EndingReached), 9);
            SetVisible(false);
            return true;
        default:
            return true;
    }
}

void ItemLayer::Use(engine::MenuItem*) {
    if (selectedAsset == nullptr || selectedAsset->GetData()->GetType() != ITEM_TYPE_USE) return;
    // Kept apart from selectedAsset, which Refresh sets to null.
    ItemAsset* used = selectedAsset;
    GameData& game = *current::Run();
    // Read before the effect is applied, as the notice lists the difference between this reading
    // and the state afterwards.
    AssetReading before = AssetReading::Of(game);
    if (!ApplySelected()) return;
    ShowUsed(*used->GetData(), DescribeChanges(before.ChangesTo(game), game));
    current::Run()->AddItem(used->GetData(), -1);
    // The last one gone means the card must disappear, so the page is rebuilt and the selection
    // dropped; otherwise only the card's texts change and the item stays selected for another use.
    if (used->GetCount() == 0) {
        Refresh();
    } else {
        RefreshItemInfo();
    }
    if (GameMainHost* host = current::MainScreen()) host->RefreshStatusLayer();
    GameSound::getInstance().PlayEffect("ITEM");
}
