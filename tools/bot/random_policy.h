#pragma once
// The monkey: any button that can be pressed, now and then a command of the command bar,
// the back key, a drag, a trip to the background or a name typed; the game at speed 3.
#include "policy.h"

namespace bot {

class RandomPolicy : public Policy {
  public:
    const char* Name() const override { return "random"; }
    BotAction Choose(const GameView& view, std::mt19937& random) override;
};

// The speed button when the game runs slower than 3 and the button can be pressed: both
// policies play fast.
bool SpeedUp(const GameView& view, BotAction& action);

}  // namespace bot
