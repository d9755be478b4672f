// Opening the shop over the event screen, in milliseconds: building its frame and count
// dialog, every card of the first page with its price, count and earning labels, and the
// frame that first draws it. The player taps and waits for this; headless it is the
// software renderer, Korean texts.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "events/event_layer.h"
#include "game_bench_boot.h"
#include "ui/shopping_layer.h"

namespace {

void BM_ShopOpen(benchmark::State& state) {
    GameBenchBoot boot;
    if (!boot.Open(false)) {
        state.SkipWithError("the main screen could not be built");
        return;
    }
    // Everything on offer: two pages, the first one full.
    GameData& game = *GameState::getGame();
    for (const auto& item : GameState::getInstance().GetItemList()) {
        if (*item->GetNeedSkillName() != '\0') {
            if (Skill* skill = game.FindSkill(item->GetNeedSkillName()))
                skill->SetLevel(item->GetNeedSkillLevel());
        }
        game.AddItem(item->GetID(), 3, 80.0f);
    }
    EventLayer* events = boot.main->GetScreen<EventLayer>();
    using Clock = std::chrono::steady_clock;
    double total = 0, worst = 0;
    int openings = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        auto shop = ShoppingLayer::create();
        shop->Refresh();
        events->AddChild(shop, 100);
        boot.app.RunFrame(1.0f / 60);
        double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        total += ms;
        worst = std::max(worst, ms);
        ++openings;
        state.PauseTiming();
        shop->Close();
        boot.app.RunFrame(1.0f / 60);
        state.ResumeTiming();
    }
    state.counters["value"] = total / openings;
    state.counters["worst_ms"] = worst;
    state.SetLabel("ms per opening (software)");
    boot.Close();
}
BENCHMARK(BM_ShopOpen)->Iterations(30)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
