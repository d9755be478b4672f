#pragma once
// Plays a batch of games, each in a process of its own (the bot runs itself with
// --play-one), `jobs` at a time, and shows its progress on the terminal. A game whose
// process crashes or whose sanitizer reports is played once more with every frame written
// to its recording, so that the replay kept for it reaches the very frame of the fault.
// Each game's recording and log are kept in `<out>/failures/` when the game failed, and
// deleted otherwise.
#include <string>
#include <vector>

#include "balance_report.h"
#include "bot_game.h"
#include "game_result.h"

namespace bot {

struct BatchSpec {
    GameSpec game;  // seed: the first game's; game i plays seed + i
    int games = 1;
    int jobs = 1;
    std::string out = "bot-results";
    std::string executable;  // this program, to run itself per game
    bool progress = true;
};

struct BatchResult {
    std::vector<GameResult> results;  // in seed order
    BatchSpeed speed;
};

BatchResult RunBatch(const BatchSpec& spec);

// The arguments that make `executable` play one game of `spec` (--play-one).
std::vector<std::string> PlayOneArguments(const GameSpec& spec, const std::string& result);

// What a game's log says about how its process ended: "sanitizer", "exception" or "crash",
// and a line to show.
void ClassifyDeath(const std::string& log, int exitCode, int signal, std::string& kind, std::string& detail);

}  // namespace bot
