#pragma once
// How the bot chooses what to press. A policy sees what a player sees (GameView) and draws
// from the bot's own generator, never from the game's: the bot's choices must not move the
// game's draws, or the same game seed would play differently under another policy.
#include <memory>
#include <random>
#include <string>

#include "bot_action.h"
#include "content/difficulty.h"
#include "game_view.h"

namespace bot {

class Policy {
  public:
    virtual ~Policy() = default;
    virtual const char* Name() const = 0;
    virtual BotAction Choose(const GameView& view, std::mt19937& random) = 0;
};

struct GameSpec;

// What a game asks of its player besides his habits.
struct PolicyOptions {
    Difficulty difficulty = Difficulty::Normal;
    bool chooseDifficulty = false;  // go to the settings page for it before the new game
    int target = -1;                // the ending the steady player aims at, -1 for none
};
PolicyOptions PolicyOptionsOf(const GameSpec& spec);

// "random" or "steady"; null for another name.
std::unique_ptr<Policy> MakePolicy(const std::string& name, const PolicyOptions& options = {});

// Before a new game, on the title and the settings page: brings the next game's difficulty
// to the one wanted the way a player does, through the settings page. False when there is
// nothing to do for it on this screen.
class DifficultyChooser {
  public:
    explicit DifficultyChooser(Difficulty wanted) : wanted_(wanted) {}
    bool Choose(const GameView& view, BotAction& action);

  private:
    Difficulty wanted_;
    bool visiting_ = false;  // on the settings page for the difficulty
};

// The bot's names for a worker, in the three scripts and of every length a field accepts.
const std::string& RandomName(std::mt19937& random);
// A whole number in lowest .. highest.
int Uniform(std::mt19937& random, int lowest, int highest);
bool Chance(std::mt19937& random, double probability);

}  // namespace bot
