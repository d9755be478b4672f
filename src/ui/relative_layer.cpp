/*
 * Pages through the current game's relatives and spends the selected one. RefreshData fills the
 * list, RefreshItem draws one page of it, and GetHelp and Use both look the cursor up in that same
 * list, so cursor and list have to change together.
 */
#include "ui/relative_layer.h"

#include "content/game_state.h"
#include "content/text_assembly.h"
#include "engine/core/actions.h"
#include "engine/core/director.h"
#include "state/game_data.h"
#include "ui/creation.h"
#include "ui/odds_text.h"
#include "ui/relative_card.h"

std::shared_ptr<RelativeLayer> RelativeLayer::create() {
    auto layer = std::make_shared<RelativeLayer>();
    return layer->init() ? layer : nullptr;
}

PageInfo RelativeLayer::QueryItemPageInfo() {
    return QueryPageInfo(page, static_cast<int>(relatives.size()), kPerPage);
}

// The pointers are borrowed from the game's own list, so they hold only as long as the game keeps
// those relatives.
void RelativeLayer::RefreshData() {
    relatives.clear();
    GameData* game = GameState::getGame();
    if (game == nullptr) return;
    for (const auto& relative : game->GetRelativeList()) relatives.push_back(relative.get());
}

void RelativeLayer::RefreshItem(engine::Menu* pageMenu) {
    GameState& state = GameState::getInstance();
    engine::Size screen = engine::Director::Get().GetVisibleSize();
    if (relatives.empty()) {
        CreateLabel(contentNode.get(), state.GetSystemString("NO_RELATIVE"), screen.width / 2,
                    screen.height / 2 + 100, 32, engine::Color3B::White());
        return;
    }
    CreateLabel(contentNode.get(), state.GetSystemString("WHO_DIE"), screen.width / 2, screen.height - 50, 32,
                engine::Color3B::White());
    PageInfo info = QueryItemPageInfo();
    int end = std::min(info.endIndex, static_cast<int>(relatives.size()));
    for (int index = info.firstIndex; index < end; ++index) {
        auto card = RelativeCard::create(relatives[index]);
        // Without a picture the slot still gets its button, at 150 by 150.
        engine::Size size{150, 150};
        if (card) {
            card->SetPosition(SlotPosition(index % kPerPage));
            contentNode->AddChild(card);
            size = card->GetContentSize();
        }
        AddSlotButton(pageMenu, index, size);
    }
}

std::string RelativeLayer::GetHelp() {
    if (cursor < 0 || cursor >= static_cast<int>(relatives.size())) return "";
    return OddsText(ChanceOf(*relatives[cursor]));
}

std::string RelativeLayer::GetUseText() {
    return GameState::getInstance().GetSystemString("USE");
}

// Until a rule is set, the chance is 0.
int RelativeLayer::ChanceOf(const Relative& relative) const {
    return chanceOf ? chanceOf(relative.GetAge()) : 0;
}

void RelativeLayer::Use(engine::MenuItem*) {
    if (cursor < 0 || cursor >= static_cast<int>(relatives.size())) return;
    Relative* chosen = relatives[cursor];
    int chance = ChanceOf(*chosen);
    // The chance travels by value, because the relative has left the game by the time the callback
    // runs.
    RunAction(engine::CallFunc::Create([this, chance] {
        if (useCallback) useCallback(chance);
    }));
    SetVisible(false);
    // The entry leaves this list before the game erases the relative, so no stale pointer stays
    // here. The cursor of -1 makes a second press return at the top.
    relatives.erase(relatives.begin() + cursor);
    cursor = -1;
    GameState::getGame()->EraseRelative(chosen);
}
