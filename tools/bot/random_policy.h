#pragma once
// The monkey: any button that can be pressed, now and then a command of the command bar,
// the back key, a drag, a trip to the background or a name typed; the game at speed 3.
// Like a player who tires of a screen, once he has wandered in one for long while the
// game's clock stood still he leaves it by its own way out (its close, back, cancel or no
// button, else the back key): the soft-lock detector then only finds screens that have none.
#include <cstdint>
#include <string>

#include "policy.h"

namespace bot {

class RandomPolicy : public Policy {
  public:
    explicit RandomPolicy(const PolicyOptions& options = {})
        : difficulty_(options.difficulty), chooseDifficulty_(options.chooseDifficulty) {}
    const char* Name() const override { return "random"; }
    BotAction Choose(const GameView& view, std::mt19937& random) override;

    // Actions on one screen, or over a main screen whose clock stands, before he leaves.
    static constexpr int kActionsOnOneScreen = 150;
    static constexpr int kActionsOverAStillClock = 300;

  private:
    // True, with the way out in `action`, when he has had enough of the screen in front.
    bool Tired(const GameView& view, BotAction& action);

    DifficultyChooser difficulty_;
    bool chooseDifficulty_;
    std::string front_;
    int64_t clock_ = -1;
    int actionsOnScreen_ = 0;
    int actionsOverClock_ = 0;
};

// The speed button when the game runs slower than 3 and the button can be pressed: both
// policies play fast.
bool SpeedUp(const GameView& view, BotAction& action);

}  // namespace bot
