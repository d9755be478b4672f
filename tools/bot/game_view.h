#pragma once
// What the bot sees of the game at a moment: the run's numbers as the status panel shows
// them, the game clock, the screen in front and what can be pressed. Read-only: looking
// never changes the run.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/geometry.h"

namespace engine {
class Node;
}
class GameMain;

namespace bot {

struct Button {
    engine::Node* node = nullptr;
    engine::Vec2 centre;
    std::string caption;  // the first label inside it, "" for a picture
};

struct GameView {
    bool hasRun = false;
    GameMain* main = nullptr;  // the main screen, while it is on stage
    bool onMainScreen = false;
    // Game hours since the run began (day × 24 + hour); -1 off the main screen.
    int64_t clockHours = -1;
    int clockMinutes = 0;  // minutes into the day
    int day = 0;
    int week = 0;
    int money = 0;
    int unpaid = 0;
    int health = 0;
    int healthMax = 0;
    int hunger = 0;
    int hungerMax = 0;
    int extra = 0;
    int skillLevels = 0;
    bool gameOver = false;
    bool cleared = false;
    float speed = 0;
    // The event the event screen shows, or -1.
    int eventType = -1;
    // The screen a touch in the middle would reach first (its type), and the scene's.
    std::string front;
    bool bareScene = false;  // nothing over the scene claims a touch in the middle
    std::vector<Button> buttons;
    bool animating = false;
    bool keyboard = false;  // a text field has the keyboard
};

GameView LookAtGame();

// A type's readable name ("EventLayer").
std::string TypeName(const engine::Node& node);

}  // namespace bot
