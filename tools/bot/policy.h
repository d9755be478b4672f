#pragma once
// How the bot chooses what to press. A policy sees what a player sees (GameView) and draws
// from the bot's own generator, never from the game's: the bot's choices must not move the
// game's draws, or the same game seed would play differently under another policy.
#include <memory>
#include <random>
#include <string>

#include "bot_action.h"
#include "game_view.h"

namespace bot {

class Policy {
  public:
    virtual ~Policy() = default;
    virtual const char* Name() const = 0;
    virtual BotAction Choose(const GameView& view, std::mt19937& random) = 0;
};

// "random" or "steady"; null for another name.
std::unique_ptr<Policy> MakePolicy(const std::string& name);

// The bot's names for a worker, in the three scripts and of every length a field accepts.
const std::string& RandomName(std::mt19937& random);
// A whole number in lowest .. highest.
int Uniform(std::mt19937& random, int lowest, int highest);
bool Chance(std::mt19937& random, double probability);

}  // namespace bot
