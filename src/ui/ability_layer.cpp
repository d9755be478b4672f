/*
 * Draws the character sheet of the current run. create makes the layer with its permanent parts,
 * the OK button and an empty content node; Refresh empties that node and builds the rows again
 * from GameState's game. Each row goes through ShowMoney or ShowAsset, which place an icon and
 * title with ShowTitle and the figure with ShowValue at the same height. ShowTitle also gathers
 * the title labels in titles, so that Refresh can fit them together once the last row exists.
 */
#include "ui/ability_layer.h"

#include <algorithm>

#include "content/game_state.h"
#include "content/text_assembly.h"
#include "engine/core/director.h"
#include "state/game_data.h"
#include "ui/creation.h"

namespace {

constexpr float kIconX = 50;
constexpr float kTitleX = 80;
// Titles start at 80 and may be 200 wide, so they end by 280 and leave 20 before the values at
// 300.
constexpr float kTitleWidth = 200;
constexpr float kValueX = 300;

// Labels come with a centre anchor; this one makes x the left edge, so that texts of different
// lengths line up.
const engine::Vec2 kLeftMiddle{0, 0.5f};

}  // namespace

std::shared_ptr<AbilityLayer> AbilityLayer::create() {
    auto layer = std::make_shared<AbilityLayer>();
    return layer->Init() ? layer : nullptr;
}

bool AbilityLayer::Init() {
    if (!TouchBlockLayer::init({232, 222, 182, 255})) return false;
    contentNode = engine::Node::Create();
    contentNode->SetAnchorPoint({0, 0});
    AddChild(contentNode);

    GameState& state = GameState::getInstance();
    auto menu = engine::Menu::Create();
    menu->SetPosition(0, 0);
    AddChild(menu, 10);
    auto ok = CreateTextMenuItem(menu.get(), state.GetResource("OK_BUTTON"), state.GetSystemString("OK"),
                                 engine::Director::Get().GetVisibleSize().width / 2, 100, 32,
                                 engine::Color3B::Black());
    // The layer has no other control that closes it, so it is not created without this button.
    if (!ok) return false;
    ok->SetCallback([this](engine::MenuItem* pressed) { Close(pressed); });
    return true;
}

// Row 0 is the name's line, 50 below the top; row 1 is at 110 and row 14, the last one used, at
// 890.
float AbilityLayer::GetDataY(int k) {
    return engine::Director::Get().GetVisibleSize().height - 50 - 60 * static_cast<float>(k);
}

void AbilityLayer::Close(engine::MenuItem*) {
    // Only hidden, not removed: the same layer can be refreshed and shown again.
    SetVisible(false);
}

void AbilityLayer::Refresh() {
    // titles holds plain pointers to labels that the content node keeps alive, so it is emptied
    // before they go.
    titles.clear();
    contentNode->RemoveAllChildren();
    GameData* game = GameState::getGame();
    // Without a run the sheet stays empty. The Show methods use the run unchecked and rely on this
    // test.
    if (game == nullptr) return;
    GameState& state = GameState::getInstance();
    float h = engine::Director::Get().GetVisibleSize().height;
    auto name = CreateLabel(contentNode.get(), game->GetPlayerName(), 25, h - 50, 32);
    if (name) {
        name->SetAnchorPoint(kLeftMiddle);
        // The text starts at x 25, so this width leaves 25 free on the right as well.
        FitLabel(name.get(), engine::Director::Get().GetVisibleSize().width - 50);
    }

    ShowMoney(GetDataY(1), state.GetSystemString(game->GetPlayerAssetName(GameData::ASSET_MONEY)),
              game->GetPlayerAsset(GameData::ASSET_MONEY));
    ShowMoney(GetDataY(2), state.GetSystemString("ABILITY_PAY"), game->GetPay());
    ShowMoney(GetDataY(3), state.GetSystemString(game->GetPlayerAssetName(GameData::ASSET_KALVEXA)),
              game->GetKalvexa());
    ShowAsset(GetDataY(4), GameData::ASSET_HEALTH, game->GetHealthMax());
    ShowAsset(GetDataY(5), GameData::ASSET_EXTRA);
    ShowAsset(GetDataY(6), GameData::ASSET_SIN);

    // Row 7 is left blank to set the boss's part apart.
    auto heading =
        CreateLabel(contentNode.get(), state.GetSystemString("BOSS_SKILL"), kIconX, GetDataY(8), 40);
    if (heading) heading->SetAnchorPoint(kLeftMiddle);
    const int bossRows[] = {GameData::ASSET_BOSS_SKILL1, GameData::ASSET_BOSS_SKILL2,
                            GameData::ASSET_BOSS_SKILL3, GameData::ASSET_BOSS_SKILL4,
                            GameData::ASSET_BOSS_SKILL5, GameData::ASSET_TOLERANCE};
    // The 6 must match the length of bossRows; the rows run from 9 to 14.
    for (int i = 0; i < 6; ++i) ShowAsset(GetDataY(9 + i), bossRows[i]);
    // The rows' titles stand in one column: a long one ("Drug tolerance") sets them all a
    // little smaller rather than being squeezed out of shape.
    FitLabels(titles, kTitleWidth);
    titles.clear();
}

void AbilityLayer::ShowTitle(int asset, float y) {
    GameData* game = GameState::getGame();
    ShowTitle(game->GetPlayerAssetImage(asset),
              GameState::getInstance().GetSystemString(game->GetPlayerAssetName(asset)), y);
}

void AbilityLayer::ShowTitle(const std::string& icon, const std::string& title, float y) {
    CreateSprite(contentNode.get(), GameState::getInstance().GetResource(icon), kIconX, y);
    auto label = CreateLabel(contentNode.get(), title, kTitleX, y, 32);
    // A title that could not be made is left out of the fitting; the caller still draws the row's
    // value.
    if (!label) return;
    label->SetAnchorPoint(kLeftMiddle);
    titles.push_back(label.get());
}

void AbilityLayer::ShowValue(float y, const std::string& value) {
    auto label = CreateLabel(contentNode.get(), value, kValueX, y, 32);
    if (label) label->SetAnchorPoint(kLeftMiddle);
}

// The icon is the money one whatever the title says, so the three money rows look alike.
void AbilityLayer::ShowMoney(float y, const std::string& title, int amount) {
    ShowTitle(GameState::getGame()->GetPlayerAssetImage(GameData::ASSET_MONEY), title, y);
    ShowValue(y, GameState::MoneyUnit(amount, GameState::SIGN_MINUS));
}

void AbilityLayer::ShowAsset(float y, int asset) {
    ShowTitle(asset, y);
    ShowValue(y, Number2String(GameState::getGame()->GetPlayerAsset(asset)));
}

// Shows the current quantity against its limit, such as "80 / 100".
void AbilityLayer::ShowAsset(float y, int asset, int maximum) {
    ShowTitle(asset, y);
    ShowValue(y, Number2String(GameState::getGame()->GetPlayerAsset(asset)) + " / " + Number2String(maximum));
}
