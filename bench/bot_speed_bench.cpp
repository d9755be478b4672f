// The bot's speed: game weeks played per CPU-second (goal: at least 100; the ratio is the
// figure over the goal), in one process and with a process per game as campaigns play,
// and complete games per minute on this machine, a process per game, four at a time.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <map>
#include <string>

#include "bot_game.h"
#include "bot_runner.h"
#include "engine/app/content_digest.h"

namespace {

namespace fs = std::filesystem;

std::string Temporary() {
    char pattern[] = "/tmp/kalvexa-bot-bench-XXXXXX";
    return mkdtemp(pattern);
}

// Games in this process, each from the logo to its end (or its hour of play): the steady
// player's lives are long, the monkey's short and full of screens.
void BM_BotGameWeeksPerCpuSecond(benchmark::State& state, const char* policy) {
    double weeks = 0, cpu = 0;
    uint32_t seed = 1;
    const std::string digest = engine::ContentDigest(KALVEXA_CONTENT_DIR);
    for (auto _ : state) {
        bot::GameSpec spec;
        spec.seed = seed++;
        spec.policy = policy;
        spec.contentRoot = KALVEXA_CONTENT_DIR;
        spec.contentDigest = digest;
        spec.maxSeconds = 3600;
        bot::GameResult result = bot::PlayGame(spec);
        weeks += result.Weeks();
        cpu += result.cpuSeconds;
    }
    double value = cpu > 0 ? weeks / cpu : 0;
    state.counters["value"] = value;
    state.counters["ratio"] = value / 100.0;
    state.SetLabel("game weeks per CPU-second");
}

// A batch of 16 games as a campaign plays them, four processes at a time, each playing
// four games in turn: played once per policy and read by both figures below.
const bot::BatchResult& Batch(const char* policy) {
    static std::map<std::string, bot::BatchResult> batches;
    auto found = batches.find(policy);
    if (found != batches.end()) return found->second;
    bot::BatchSpec batch;
    batch.game.seed = 1000;
    batch.game.policy = policy;
    batch.game.contentRoot = KALVEXA_CONTENT_DIR;
    batch.games = 16;
    batch.jobs = 4;
    batch.gamesPerProcess = 4;
    batch.out = Temporary();
    batch.executable = KALVEXA_BOT_EXECUTABLE;
    batch.progress = false;
    bot::BatchResult done = bot::RunBatch(batch);
    fs::remove_all(batch.out);
    return batches.emplace(policy, std::move(done)).first->second;
}

void BM_BotCompleteGamesPerMinute(benchmark::State& state, const char* policy) {
    double games = 0, seconds = 0;
    for (auto _ : state) {
        const bot::BatchResult& done = Batch(policy);
        for (const bot::GameResult& result : done.results) {
            games += result.outcome == bot::GameResult::Outcome::Death ||
                             result.outcome == bot::GameResult::Outcome::Ending
                         ? 1
                         : 0;
        }
        seconds += done.speed.wallSeconds;
    }
    state.counters["value"] = seconds > 0 ? games * 60 / seconds : 0;
    state.SetLabel(std::string("complete ") + policy +
                   " games per minute (4 processes at a time, 4 games each)");
}

// The same batch's game weeks per CPU-second of its processes, each one's start and end
// included (the figure above, of games in one long process, has its fonts opened and its
// texts measured already).
void BM_BotBatchGameWeeksPerCpuSecond(benchmark::State& state, const char* policy) {
    double weeks = 0, cpu = 0;
    for (auto _ : state) {
        const bot::BatchResult& done = Batch(policy);
        for (const bot::GameResult& result : done.results) weeks += result.Weeks();
        cpu += done.speed.cpuSeconds;
    }
    double value = cpu > 0 ? weeks / cpu : 0;
    state.counters["value"] = value;
    state.counters["ratio"] = value / 100.0;
    state.SetLabel(std::string("game weeks per CPU-second, processes of 4 ") + policy + " games");
}

}  // namespace

BENCHMARK_CAPTURE(BM_BotGameWeeksPerCpuSecond, steady, "steady")
    ->Iterations(8)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BotGameWeeksPerCpuSecond, random, "random")
    ->Iterations(8)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BotCompleteGamesPerMinute, steady, "steady")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BotCompleteGamesPerMinute, random, "random")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BotBatchGameWeeksPerCpuSecond, steady, "steady")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BotBatchGameWeeksPerCpuSecond, random, "random")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
