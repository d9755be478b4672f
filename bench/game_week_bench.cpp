// One game week of the day loop with nothing drawn, in milliseconds: 168 hours of the
// hourly rules, the stage rebuilt as the worker moves, the status panel, the weekly
// settlement with its account screen, and the auto-save after it (whose flush to disk is
// most of the wall time; "cpu_ms" is the week without waiting for the disk).
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>

#include "events/event_layer.h"
#include "game_bench_boot.h"
#include "ui/result_layer.h"

namespace {

void BM_GameMainWeek(benchmark::State& state) {
    GameBenchBoot boot;
    if (!boot.Open(false)) {
        state.SkipWithError("the main screen could not be built");
        return;
    }
    engine::Director& director = engine::Director::Get();
    director.SetFrameRenderer(nullptr);
    using Clock = std::chrono::steady_clock;
    double total = 0, cpu = 0;
    int weeks = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        std::clock_t cpuStart = std::clock();
        for (int hour = 0; hour < 7 * 24; ++hour) {
            boot.main->NextTime();
            // The frame after the hour: actions and the screen's own step, nothing drawn.
            director.Step(1.0f / 60);
            if (boot.main->GetEventLayer()->IsVisible()) boot.main->GetEventLayer()->Close();
            if (boot.main->GetResultLayer()->IsVisible()) boot.main->GetResultLayer()->Close();
        }
        director.Step(1.0f / 60);
        director.Step(1.0f / 60);
        total += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        cpu += 1000.0 * static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
        ++weeks;
        // A week's queue of unanswered records does not pile up into the next.
        state.PauseTiming();
        while (!boot.main->GetEventQueue().empty())
            boot.main->RemoveEvent(boot.main->GetEventQueue().front().type);
        GameState::getGame()->RecoverHealth();
        state.ResumeTiming();
    }
    state.counters["value"] = total / weeks;
    state.counters["cpu_ms"] = cpu / weeks;
    state.SetLabel("ms per game week");
    boot.Close();
}
BENCHMARK(BM_GameMainWeek)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
