// One frame of the main screen over a whole working day, in milliseconds: the day loop's
// step, the stage animations, and drawing everything the player sees. Headless it is the
// software renderer (goal 8 ms); with KALVEXA_BENCH_WINDOW=1, under xvfb-run, a real window
// on OpenGL (goal 2 ms), with the renderer's wait for the display's refresh turned off:
//     SDL_RENDER_VSYNC=0 KALVEXA_BENCH_WINDOW=1 xvfb-run -s '-screen 0 800x1200x24'
//     build/bench/game_frame_bench
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "engine/render/render_canvas.h"
#include "engine/render/renderer.h"
#include "events/event_layer.h"
#include "game_bench_boot.h"

namespace {

void BM_GameMainFrame(benchmark::State& state) {
    const char* window = std::getenv("KALVEXA_BENCH_WINDOW");
    GameBenchBoot boot;
    if (!boot.Open(window != nullptr && *window == '1')) {
        state.SkipWithError("the main screen could not be built");
        return;
    }
    // Speed 3: a day in 480 frames, every state of the day and the stage at triple speed.
    boot.main->RunCommand(MenuBarLayer::COMMAND_SPEED);
    boot.main->RunCommand(MenuBarLayer::COMMAND_SPEED);
    using Clock = std::chrono::steady_clock;
    double total = 0, worst = 0;
    int frames = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        boot.app.RunFrame(1.0f / 60);
        double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        total += ms;
        worst = std::max(worst, ms);
        ++frames;
        // Events wait for a player: close each as it comes, outside the timing.
        state.PauseTiming();
        if (boot.main->GetScreen<EventLayer>()->IsVisible()) boot.main->GetScreen<EventLayer>()->Close();
        state.ResumeTiming();
    }
    state.counters["value"] = total / frames;
    state.counters["worst_ms"] = worst;
    // What the last frame drew: plain picture copies, rectangle fills, transformed copies.
    const engine::RenderCanvas::Counters& drawn = boot.app.GetRenderer()->GetLastFrameCounters();
    state.counters["copies"] = drawn.plainCopies;
    state.counters["fills"] = drawn.fills;
    state.counters["transformed"] = drawn.exCopies + drawn.geometry;
    state.SetLabel(window != nullptr && *window == '1' ? "ms per frame (window)" : "ms per frame (software)");
    boot.Close();
}
BENCHMARK(BM_GameMainFrame)->Iterations(480)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
