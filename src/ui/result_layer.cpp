/*
 * Draws the weekly statement from the current game and offers two ways on. Init makes an empty
 * content node, and Refresh clears and refills it, buttons included, so it can run again for each
 * new week. PrintAccount lays the rows out downwards through a shared height. Accuse passes the
 * choice to the game's host, while Close hides the layer and leaves the rest to the stored
 * callback.
 */
#include "ui/result_layer.h"

#include "content/game_state.h"
#include "content/text_assembly.h"
#include "engine/core/actions.h"
#include "engine/core/director.h"
#include "state/game_data.h"
#include "state/random.h"
#include "ui/creation.h"

namespace {
constexpr float kRowHeight = 40;
// Taken off the width once for both sides: a screen 640 wide leaves 480 for a row, 80 clear at
// either edge.
constexpr float kPaperMargin = 160;
// The two buttons stand this far either side of the centre, a finger's width apart.
constexpr float kButtonSpread = 110;
}  // namespace

std::shared_ptr<ResultLayer> ResultLayer::create() {
    auto layer = std::make_shared<ResultLayer>();
    return layer->Init() ? layer : nullptr;
}

bool ResultLayer::Init() {
    if (!TouchBlockLayer::init({255, 255, 255, 255})) return false;
    // Everything Refresh draws hangs from this node, so clearing it leaves the layer's own
    // children alone.
    contentNode = engine::Node::Create();
    contentNode->SetAnchorPoint({0, 0});
    contentNode->SetPosition(0, 0);
    AddChild(contentNode);
    return true;
}

void ResultLayer::PrintAccount(engine::Node* parent, const std::string& text, int amount, float& y,
                               bool skipIfZero) {
    // Returning before y moves closes the gap: with no house fee, the interest takes the row at h
    // / 2 + 260 instead.
    if (amount == 0 && skipIfZero) return;
    std::string row = text;
    ReplaceString(row, "{MONEY}", GameState::MoneyUnit(amount, GameState::SIGN_MINUS));
    float width = engine::Director::Get().GetVisibleSize().width;
    // A long row (a fortune in the bank) is squeezed onto the statement's paper.
    auto label = CreateLabel(parent, row, width / 2, y, 32);
    FitLabel(label.get(), width - kPaperMargin);
    y -= kRowHeight;
}

void ResultLayer::Refresh() {
    GameData* game = GameState::getGame();
    // Without a game the earlier content stays, since nothing has been cleared yet.
    if (game == nullptr) return;
    GameState& state = GameState::getInstance();
    engine::Size screen = engine::Director::Get().GetVisibleSize();
    float w = screen.width, h = screen.height;
    engine::Node* content = contentNode.get();
    // Without this, each refresh would draw a new statement over the last one.
    content->RemoveAllChildren();

    CreateSprite(content, state.GetResource("ACCOUNT_BACK"), w / 2, h - 320);
    std::string title = state.GetSystemString("RESULT_TITLE");
    ReplaceString(title, "{WEEK}", game->GetWeek());
    CreateLabel(content, title, w / 2, h - 160, 50);

    float y = h / 2 + 300;
    PrintAccount(content, state.GetSystemString("RESULT_ACCOUNT1"), GameData::GetDeposit(), y, false);
    PrintAccount(content, state.GetSystemString("RESULT_ACCOUNT2"), game->GetHouseFee(), y, true);
    PrintAccount(content, state.GetSystemString("RESULT_ACCOUNT3"), game->GetRecentInterest(), y, true);
    PrintAccount(content, state.GetSystemString("RESULT_ACCOUNT4"), game->GetStockMoney(), y, true);
    PrintAccount(content, state.GetSystemString("RESULT_ACCOUNT5"), game->GetStealMoney(), y, true);
    // The cash has a fixed place however many rows were skipped. Five full rows run from h / 2 +
    // 300 to h / 2 + 140, so it stays below them.
    y = h / 2 + 80;
    PrintAccount(content, state.GetSystemString("RESULT_ACCOUNT6"),
                 game->GetPlayerAsset(GameData::ASSET_MONEY), y, true);

    std::string owed = state.GetSystemString("RESULT_KALVEXA");
    ReplaceString(owed, "{MONEY}", GameState::MoneyUnit(game->GetKalvexa(), GameState::SIGN_NONE));
    CreateLabel(content, owed, w / 2, h - 900, 32);

    CreateSprite(content, state.GetResource("BOSS_CONDITION_NORMAL"), w / 2 + 220, h - 750);
    auto balloon = CreateSprite(content, state.GetResource("RESULT_DIALOG"), w / 2 - 80, h - 750);
    // Drawn anew at each refresh, so refreshing the same week can change the apology.
    std::string apology = state.GetSystemString("BOSS_SORRY" + Number2String(GameRand(kApologyCount)));
    // Written on the balloon, so that it stays inside it: set smaller, or wrapped, as it needs.
    engine::Node* paper = balloon ? static_cast<engine::Node*>(balloon.get()) : content;
    // On the balloon the position is in the balloon's own coordinates: the middle of kBalloonText
    // is 28 + 322 / 2 = 189 across and 22 + 106 / 2 = 75 up. Without the picture the text goes
    // straight onto the content, at a place on the screen.
    engine::Vec2 at =
        balloon ? engine::Vec2(kBalloonText.MidX(), kBalloonText.MidY()) : engine::Vec2(w / 2 - 100, h - 750);
    auto said = CreateLabel(paper, apology, at.x, at.y, 32);
    FitLabel(said.get(), kBalloonText.size.width, kBalloonText.size.height);

    AddButtons(w);
}

// The buttons live with the rest of the statement, so each refresh replaces them.
void ResultLayer::AddButtons(float width) {
    GameState& state = GameState::getInstance();
    auto menu = engine::Menu::Create();
    menu->SetPosition(0, 0);
    contentNode->AddChild(menu, 1);
    const ResourceData& picture = state.GetResource("OK_BUTTON");
    // On a screen 640 wide the two buttons stand at 210 and 430.
    auto accuse = CreateTextMenuItem(menu.get(), picture, state.GetSystemString("RESULT_ACCUSE"),
                                     width / 2 - kButtonSpread, 100, 32, engine::Color3B::Black());
    if (accuse) accuse->SetCallback([this](engine::MenuItem* pressed) { Accuse(pressed); });
    auto next = CreateTextMenuItem(menu.get(), picture, state.GetSystemString("RESULT_CONTINUE"),
                                   width / 2 + kButtonSpread, 100, 32, engine::Color3B::Black());
    if (next) next->SetCallback([this](engine::MenuItem* pressed) { Close(pressed); });
    FitCaptionsAlike({accuse.get(), next.get()});
}

// Without a game or a host the press does nothing. The account is not hidden here.
void ResultLayer::Accuse(engine::MenuItem*) {
    GameData* game = GameState::getGame();
    GameMainHost* host = game == nullptr ? nullptr : game->GetGameMain();
    if (host != nullptr) host->Accuse();
}

void ResultLayer::Close(engine::MenuItem*) {
    // The action holds its own copy, so setting another callback after the press does not change
    // what runs.
    std::function<void()> callback = closeCallback;
    RunAction(engine::CallFunc::Create([callback] {
        if (callback) callback();
    }));
    SetVisible(false);
}
