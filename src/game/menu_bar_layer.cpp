/*
 * Builds the row of command buttons and the alarm once in Init, then changes only their pictures
 * and visibility. A button that could not be made leaves a null slot, which the later calls allow
 * for.
 */
#include "game/menu_bar_layer.h"

#include "content/game_state.h"
#include "engine/core/actions.h"
#include "engine/core/director.h"
#include "state/game_data.h"
#include "ui/creation.h"

namespace {

// Indexed by Command, so the order here must follow that enum.
const char* const kCommandPictures[MenuBarLayer::kCommandCount] = {"MENU_ABILITY", "MENU_POLICY", "MENU_ITEM",
                                                                   "MENU_1X", "MENU_SYSTEM"};

}  // namespace

std::shared_ptr<MenuBarLayer> MenuBarLayer::create() {
    auto layer = std::make_shared<MenuBarLayer>();
    return layer->Init() ? layer : nullptr;
}

// At a width of 750 the columns fall at 75, 225, 375, 525 and 675.
float MenuBarLayer::GetMenuX(float index) {
    float w = engine::Director::Get().GetVisibleSize().width;
    return w / 10 + index * w / 5;
}

bool MenuBarLayer::Init() {
    GameState& state = GameState::getInstance();
    menu = engine::Menu::Create();
    menu->SetPosition(0, 0);
    AddChild(menu);
    for (int i = 0; i < kCommandCount; ++i) {
        commands[i] = CreateMenuItem(menu.get(), state.GetResource(kCommandPictures[i]),
                                     GetMenuX(static_cast<float>(i)), kCommandY, 0, i);
        if (commands[i]) commands[i]->SetName(kCommandPictures[i]);
    }
    alarm = CreateSprite(this, state.GetResource("SKILL_ALARM"), GetMenuX(1) + 50, kCommandY + 50, 1);
    if (alarm) {
        alarm->SetVisible(false);
        // The two moves cancel out, so the alarm does not drift however long it repeats.
        alarm->RunAction(engine::RepeatForever::Create(engine::Sequence::Create(
            {engine::MoveBy::Create(0.4f, {0, 10}), engine::MoveBy::Create(0.4f, {0, -10})})));
    }
    return true;
}

engine::MenuItemImage* MenuBarLayer::GetCommandItem(int index) const {
    if (index < 0 || index >= kCommandCount) return nullptr;
    return commands[index].get();
}

void MenuBarLayer::RefreshSpeedButton(float speed) {
    // Stored before the button is checked, so GetSpeedPicture is right even without a button.
    speedPicture = speed == 2 ? "MENU_2X" : speed == 3 ? "MENU_3X" : "MENU_1X";
    engine::MenuItemImage* button = commands[kSpeedCommand].get();
    if (button == nullptr) return;
    const ResourceData& picture = GameState::getInstance().GetResource(speedPicture);
    button->SetNormalPicture(picture.path);
    // Changed together with the normal picture, or a press would show the previous speed.
    button->SetPressedPicture(picture.path);
}

void MenuBarLayer::RefreshAlarm() {
    GameData* game = GameState::getGame();
    if (!alarm || game == nullptr) return;
    // Reaching the price exactly is enough: 30 points against a price of 30 shows it.
    alarm->SetVisible(game->GetPlayerAsset(GameData::ASSET_EXTRA) >= game->GetNextSkillPoint());
}
