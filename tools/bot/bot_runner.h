#pragma once
// Plays a batch of games in processes of their own (the bot runs itself with --play-one),
// `jobs` processes at a time, each playing a run of games in turn (so it measures its
// texts and opens its fonts once for several games), and shows its progress on the
// terminal. When a process dies, the game it was playing is played once more alone with
// every frame written to its recording, so that the replay kept for it reaches the very
// frame of the fault, and the games after it start again in a new process; when it dies
// after its last game (a leak reported at exit), its games are played again one per
// process. Each failed game's recording and log are kept in `<out>/failures/`; the others
// are deleted.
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
    // Games a process plays in turn; 0 chooses (up to 16, fewer for small batches).
    int gamesPerProcess = 0;
};

struct BatchResult {
    std::vector<GameResult> results;  // in seed order
    BatchSpeed speed;
};

BatchResult RunBatch(const BatchSpec& spec);

// In the recording and result paths of a run of games, stands for each game's seed.
constexpr const char* kSeedInPath = "{seed}";
std::string SeedPath(const std::string& path, uint32_t seed);

// The arguments that make `executable` play `games` games in turn from `spec`'s seed on
// (--play-one): game i plays seed + i, its recording and result at `spec.recording` and
// `result` with the seed put for kSeedInPath.
std::vector<std::string> PlayOneArguments(const GameSpec& spec, const std::string& result, size_t games = 1);

// What a game's log says about how its process ended: "sanitizer", "exception" or "crash",
// and a line to show.
void ClassifyDeath(const std::string& log, int exitCode, int signal, std::string& kind, std::string& detail);

}  // namespace bot
