#pragma once
// The command bar along the bottom of the main screen: abilities, skills, items, the
// speed and the system menu, with the skill alarm bobbing over the skills button when
// enough extra points wait to be spent. The main screen binds the buttons' actions.
#include <memory>

#include "engine/core/scene.h"
#include "engine/render/menu.h"
#include "engine/render/sprite.h"

class MenuBarLayer : public engine::Layer {
  public:
    // The buttons, left to right.
    enum Command {
        COMMAND_ABILITY = 0,
        COMMAND_SKILL = 1,
        COMMAND_ITEM = 2,
        COMMAND_SPEED = 3,
        COMMAND_SYSTEM = 4,
    };
    static constexpr int kCommandCount = 5;
    static constexpr int kSpeedCommand = COMMAND_SPEED;
    static constexpr float kCommandY = 70;

    static std::shared_ptr<MenuBarLayer> create();

    // The button at `index` (0 to 4), or null.
    engine::MenuItemImage* GetCommandItem(int index) const;
    // The x of a button column: a fifth of the screen each, centred in it.
    static float GetMenuX(float index);
    // Shows "MENU_2X" for 2, "MENU_3X" for 3 and "MENU_1X" for anything else.
    void RefreshSpeedButton(float speed);
    // The alarm shows exactly when the extra points reach the next skill's price.
    void RefreshAlarm();

    engine::Sprite* GetAlarm() const { return alarm.get(); }
    // The resource the speed button shows now.
    const char* GetSpeedPicture() const { return speedPicture; }

  private:
    bool Init();

    std::shared_ptr<engine::Menu> menu;
    std::shared_ptr<engine::MenuItemImage> commands[kCommandCount];
    std::shared_ptr<engine::Sprite> alarm;
    const char* speedPicture = "MENU_1X";
};
