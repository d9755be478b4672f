// A year of one run's arithmetic: 52 weekly accounts with their share moves, and the
// hourly changes of money, health and hunger for every hour of every day in between.
// Goal: well under a millisecond.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "content/game_setting.h"
#include "content/game_state.h"
#include "engine/base/files.h"
#include "state/game_data.h"

namespace {

// Plays 52 weeks of hourly changes on a new game and times only those weeks; creating the game and
// giving it skills and stock happen before the clock starts. LiveOneHour is the innermost step,
// NextDay closes each day, and SettleWeek followed by ChangeStockCost closes each week. The
// fixture catalogue is loaded once and serves every iteration.
std::string Directory(const std::string& path) {
    return path.substr(0, path.find_last_of('/'));
}

// Takes an hour from 0 to 23. Health gains 8 * 2 and loses 16 * 1 over a day, a net change of zero
// before any limits or recovery. Money changes only at noon, but the call is made every hour so
// its cost counts.
void LiveOneHour(GameData& game, int hour) {
    game.AddPlayerAsset(GameData::ASSET_MONEY, hour == 12 ? -5 : 0);
    game.AddHealth(hour < 8 ? 2 : -1);
    game.AddPlayerAsset(GameData::ASSET_HUNGRY, 1);
    // Hunger starts again from 0 on reaching its maximum, so it keeps changing all year.
    if (game.GetPlayerAsset(GameData::ASSET_HUNGRY) >= game.GetHungryMax())
        game.SetPlayerAsset(GameData::ASSET_HUNGRY, 0);
    game.TryAutoRecover();
    benchmark::DoNotOptimize(game.IsDie());
}

void BM_StateYearOfArithmetic(benchmark::State& state) {
    auto& files = engine::FileSystem::Get();
    char pattern[] = "/tmp/kalvexa-bench-XXXXXX";
    std::string writable = mkdtemp(pattern);
    files.SetContentRoot(Directory(Directory(__FILE__)) + "/tests/fixtures/catalogue");
    files.SetWritablePath(writable);
    GameSetting::Reset();
    GameState::Reset();
    GameState::getInstance().Init();
    std::srand(1);

    double seconds = 0;
    for (auto _ : state) {
        // A new game each time, so no year starts from the money or health of the one before.
        GameState::getInstance().CreateGame();
        GameData& game = *GameState::getGame();
        game.NewGame();
        // The result is used directly, so the catalogue has to contain both skills.
        game.FindSkill("S_SAVE_MONEY")->SetLevel(2);
        game.FindSkill("S_AUTO_ITEM")->SetLevel(1);
        game.AddItem("ITEM_STOCK1", 3);
        auto start = std::chrono::steady_clock::now();
        // One iteration is 52 * 7 * 24 = 8736 calls of LiveOneHour.
        for (int week = 0; week < 52; ++week) {
            for (int day = 0; day < 7; ++day) {
                for (int hour = 0; hour < 24; ++hour) LiveOneHour(game, hour);
                game.NextDay();
            }
            game.SettleWeek();
            game.ChangeStockCost();
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        benchmark::DoNotOptimize(game.GetPlayerAsset(GameData::ASSET_MONEY));
    }
    double micros = seconds * 1e6 / static_cast<double>(state.iterations());
    state.counters["value"] = micros;
    // Share of one millisecond: 250 us gives 0.25.
    state.counters["ratio"] = micros / 1000.0;
    state.SetLabel("us");
    GameState::Reset();
    GameSetting::Reset();
    files.Reset();
    std::system(("rm -rf '" + writable + "'").c_str());
}

}  // namespace

BENCHMARK(BM_StateYearOfArithmetic);
BENCHMARK_MAIN();
