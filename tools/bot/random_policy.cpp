/*
 * Plays by weighted chance, after three fixed concerns that come first in each choice: bringing
 * the game up to speed, setting the difficulty, and leaving a screen that has held him too long.
 * Only when none of these yields an action is one drawn at random. The counters behind the third
 * live across calls, so the policy object must serve one game from choice to choice. Button
 * pointers point into the view passed in and are used up before the choice returns.
 */
#include "random_policy.h"

#include "engine/core/director.h"
#include "game/game_main.h"
#include "game/menu_bar_layer.h"
#include "steady_policy.h"

namespace bot {
namespace {

BotAction TapOn(const Button& button, int wait) {
    BotAction action;
    action.kind = BotAction::Kind::Tap;
    action.at = button.centre;
    action.frames = wait;
    action.what = button.caption.empty() ? "a picture button" : "\"" + button.caption + "\"";
    return action;
}

// Offsets run from 0 to size - 1, so a width of 480 gives 0 to 479 and the point stays inside the
// visible area, whose origin need not be zero.
engine::Vec2 AnyPoint(std::mt19937& random) {
    engine::Size size = engine::Director::Get().GetVisibleSize();
    engine::Vec2 origin = engine::Director::Get().GetVisibleOrigin();
    return {origin.x + static_cast<float>(Uniform(random, 0, static_cast<int>(size.width) - 1)),
            origin.y + static_cast<float>(Uniform(random, 0, static_cast<int>(size.height) - 1))};
}

// The command bar's buttons among those that can be pressed.
std::vector<const Button*> Commands(const GameView& view) {
    // Built by matching the bar's nodes against view.buttons, so a command that can't be pressed
    // now is left out and an empty button list gives no commands.
    std::vector<const Button*> commands;
    if (!view.main || !view.main->GetMenuBar()) return commands;
    for (int i = 0; i < MenuBarLayer::kCommandCount; ++i) {
        engine::Node* item = view.main->GetMenuBar()->GetCommandItem(i);
        for (const Button& button : view.buttons) {
            if (button.node == item) commands.push_back(&button);
        }
    }
    return commands;
}

// The buttons that leave a screen the way it offers, most cautious first: quitting or
// giving up is no way out.
constexpr const char* kWaysOut[] = {"CLOSE", "BACK", "CANCEL", "NO", "OK"};

}  // namespace

// Keeps two counts: actions on the same screen at the same clock, and actions at the same clock on
// the main screen whatever is in front. The second catches a player hopping between popups, where
// each change of front restarts the first.
bool RandomPolicy::Tired(const GameView& view, BotAction& action) {
    // Compared only for equality, to tell whether time has moved.
    int64_t clock = view.clockHours * 60 + view.clockMinutes;
    if (view.front != front_ || clock != clock_) actionsOnScreen_ = 0;
    actionsOverClock_ = view.main != nullptr && clock == clock_ ? actionsOverClock_ + 1 : 0;
    ++actionsOnScreen_;
    front_ = view.front;
    clock_ = clock;
    // The 150th action on an unchanged screen is the way out. The still-clock limit applies only
    // while something covers the scene, since a bare scene has nothing to close.
    const bool tired = actionsOnScreen_ >= kActionsOnOneScreen ||
                       (actionsOverClock_ >= kActionsOverAStillClock && !view.bareScene);
    if (!tired) return false;
    // Once, then he plays on: a screen with no way out keeps him tapping, which is what the
    // soft-lock detector must see.
    actionsOnScreen_ = actionsOverClock_ = 0;
    // The order of the keys decides: with both NO and OK on screen, NO is pressed.
    for (const char* key : kWaysOut) {
        if (const Button* button = ButtonWithKey(view, key)) {
            action = TapOn(*button, 5);
            action.what = "leaving the screen by " + action.what;
            return true;
        }
    }
    action.kind = BotAction::Kind::Back;
    action.frames = 5;
    action.what = "leaving the screen by the back key";
    return true;
}

// One press per call, so a slow game takes several choices to reach 3. When the button is covered
// or missing this returns false and the policy goes on with its other choices.
bool SpeedUp(const GameView& view, BotAction& action) {
    if (!view.main || view.speed >= 3 || !view.main->GetMenuBar()) return false;
    engine::Node* speed = view.main->GetMenuBar()->GetCommandItem(MenuBarLayer::kSpeedCommand);
    for (const Button& button : view.buttons) {
        if (button.node != speed) continue;
        action = TapOn(button, 1);
        action.what = "the speed button";
        return true;
    }
    return false;
}

BotAction RandomPolicy::Choose(const GameView& view, std::mt19937& random) {
    BotAction action;
    // Returning here, or for the difficulty below, skips Tired, so these presses don't count
    // towards tiring of a screen.
    if (SpeedUp(view, action)) return action;
    if (chooseDifficulty_ && difficulty_.Choose(view, action)) return action;
    if (Tired(view, action)) return action;
    int wait = Uniform(random, 1, 20);
    if (view.keyboard && Chance(random, 0.5)) {
        // With the keyboard up, about 40 in 100 choices type a name and 10 erase; the other half
        // fall through to the draw below.
        action.kind = Chance(random, 0.2) ? BotAction::Kind::Backspace : BotAction::Kind::Type;
        action.text = RandomName(random);
        action.frames = wait;
        action.what = "typing";
        return action;
    }
    enum Choice { kBack, kHome, kDrag, kAnywhere, kCommand, kButton, kWait };
    std::vector<const Button*> commands = Commands(view);
    // With nothing to press, a player tries the back key and the screen itself.
    bool pressable = !view.buttons.empty();
    // The weights stand in the order of Choice. With buttons and commands they add up to 100, so
    // 63 in 100 choices press a button; with no buttons they also make 100, mostly waiting and the
    // back key. The zero weights matter: they keep kCommand and kButton from indexing an empty
    // list.
    std::discrete_distribution<int> choose({pressable ? 3.0 : 25.0, 0.5, pressable ? 1.5 : 2.0,
                                            pressable ? 1.0 : 10.0, commands.empty() ? 0.0 : 6.0,
                                            pressable ? 63.0 : 0.0, pressable ? 25.0 : 62.5});
    switch (choose(random)) {
        case kBack:
            action.kind = BotAction::Kind::Back;
            action.what = "the back key";
            break;
        case kHome:
            action.kind = BotAction::Kind::Background;
            action.frames = Uniform(random, 1, 30);
            action.what = "the home button";
            // Returns at once to keep its own 1 to 30 frames, which the shared wait below the
            // switch would overwrite.
            return action;
        case kDrag:
            action.kind = BotAction::Kind::Drag;
            action.at = AnyPoint(random);
            action.to = AnyPoint(random);
            action.what = "a drag";
            break;
        case kAnywhere:
            action.kind = BotAction::Kind::Tap;
            action.at = AnyPoint(random);
            action.what = "a tap anywhere";
            break;
        case kCommand:
            return TapOn(*commands[Uniform(random, 0, static_cast<int>(commands.size()) - 1)], wait);
        case kButton:
            return TapOn(view.buttons[Uniform(random, 0, static_cast<int>(view.buttons.size()) - 1)], wait);
        default:
            action.kind = BotAction::Kind::Wait;
            wait = Uniform(random, 1, 60);
            action.what = "waiting";
            break;
    }
    action.frames = wait;
    return action;
}

}  // namespace bot
