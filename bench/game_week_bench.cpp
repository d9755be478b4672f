// One game week of the day loop with nothing drawn, in milliseconds: 168 hours of the
// hourly rules, the stage rebuilt as the worker moves, the status panel, the weekly
// settlement with its account screen, and the auto-save after it (whose flush to disk is
// most of the wall time; "cpu_ms" is the week without waiting for the disk). "deaths" counts
// the weeks in which the worker died all the same (it should be 0).
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>

#include "events/event_layer.h"
#include "game_bench_boot.h"
#include "ui/result_layer.h"

namespace {

// Enough for 168 hours at the desk at the hardest load a run reaches.
constexpr int kWeekOfHealth = 2000;

// A week's queue of unanswered records does not pile up into the next, and the worker
// starts each week fed, healthy and paid. Nobody answers the cards here (the boss keeps him
// at the desk, the taxi is never taken), so he is given the health to last a week of that:
// a dead worker dies again every hour, and the week would measure deaths (tombs and saves)
// instead of a week's living.
void PrepareWeek(GameMain& main) {
    while (!main.GetEventQueue().empty()) main.RemoveEvent(main.GetEventQueue().front().type);
    GameData* game = GameState::getGame();
    game->SetPlayerAsset(GameData::ASSET_EXTRA_HEALTH, kWeekOfHealth);
    game->RecoverHealth();
    game->SetPlayerAsset(GameData::ASSET_MONEY, 300);
    game->SetPlayerAsset(GameData::ASSET_HUNGRY, 0);
}

void BM_GameMainWeek(benchmark::State& state) {
    GameBenchBoot boot;
    if (!boot.Open(false)) {
        state.SkipWithError("the main screen could not be built");
        return;
    }
    engine::Director& director = engine::Director::Get();
    director.SetFrameRenderer(nullptr);
    using Clock = std::chrono::steady_clock;
    PrepareWeek(*boot.main);
    double total = 0, cpu = 0;
    int weeks = 0, deaths = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        std::clock_t cpuStart = std::clock();
        bool died = false;
        for (int hour = 0; hour < 7 * 24; ++hour) {
            boot.main->NextTime();
            for (const EventData& record : boot.main->GetEventQueue())
                died |= record.type == ToInt(EventType::Death);
            // The frame after the hour: actions and the screen's own step, nothing drawn.
            director.Step(1.0f / 60);
            if (boot.main->GetScreen<EventLayer>()->IsVisible()) boot.main->GetScreen<EventLayer>()->Close();
            if (boot.main->GetScreen<ResultLayer>()->IsVisible())
                boot.main->GetScreen<ResultLayer>()->Close();
        }
        director.Step(1.0f / 60);
        director.Step(1.0f / 60);
        total += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        cpu += 1000.0 * static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
        ++weeks;
        deaths += died;
        state.PauseTiming();
        PrepareWeek(*boot.main);
        state.ResumeTiming();
    }
    state.counters["value"] = total / weeks;
    state.counters["cpu_ms"] = cpu / weeks;
    state.counters["deaths"] = deaths;
    state.SetLabel("ms per game week");
    boot.Close();
}
BENCHMARK(BM_GameMainWeek)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
