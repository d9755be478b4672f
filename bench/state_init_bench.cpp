// Loading the catalogue (GameState::Init) per language: on the test fixture, and on the
// shipped content when the build's content root holds it. Goal: under 20 ms.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "content/game_setting.h"
#include "content/game_state.h"
#include "engine/base/files.h"

namespace {

// Points the engine's file system at a content root and a temporary writable directory, then times
// repeated catalogue loads, each from a reset GameState. Both benchmarks go through InitCatalogue
// and differ only in the root: the fixture's comes from the source path, the shipped one from the
// running executable. Settings and files are shared by the whole process, so they are set before
// the loop and reset after it.
std::string Directory(const std::string& path) {
    return path.substr(0, path.find_last_of('/'));
}

std::string FixtureRoot() {
    return Directory(Directory(__FILE__)) + "/tests/fixtures/catalogue";
}

// The executable lives in <build>/bench; the content root is <build>/content.
std::string ShippedRoot() {
    char self[4096];
    // readlink adds no terminator, so one byte is held back and the next lines write it.
    ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return std::string();
    self[n] = '\0';
    return Directory(Directory(self)) + "/content";
}

void InitCatalogue(benchmark::State& state, const std::string& root, GameSetting::Language language) {
    auto& files = engine::FileSystem::Get();
    // Checked before any shared state is touched, so a skipped run has nothing to undo.
    if (!files.Exists(root + "/data/system.json")) {
        state.SkipWithError("no content here yet");
        return;
    }
    char pattern[] = "/tmp/kalvexa-bench-XXXXXX";
    // mkdtemp writes the final name into the array, which therefore cannot be a string literal.
    std::string writable = mkdtemp(pattern);
    files.SetContentRoot(root);
    files.SetWritablePath(writable);
    GameSetting::Reset();
    // Set after the reset; the loop resets only GameState, so the language holds for every load.
    GameSetting::getInstance().SetLanguage(language);
    double seconds = 0;
    for (auto _ : state) {
        GameState::Reset();
        auto start = std::chrono::steady_clock::now();
        GameState::getInstance().Init();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        benchmark::DoNotOptimize(GameState::getInstance().GetItemList().size());
    }
    double ms = seconds * 1000.0 / static_cast<double>(state.iterations());
    state.counters["value"] = ms;
    // Share of the 20 ms goal: 15 ms gives 0.75.
    state.counters["ratio"] = ms / 20.0;
    state.SetLabel("ms");
    GameState::Reset();
    GameSetting::Reset();
    files.Reset();
    std::system(("rm -rf '" + writable + "'").c_str());
}

void BM_StateInitFixture(benchmark::State& state) {
    InitCatalogue(state, FixtureRoot(), static_cast<GameSetting::Language>(state.range(0)));
}
void BM_StateInitShipped(benchmark::State& state) {
    InitCatalogue(state, ShippedRoot(), static_cast<GameSetting::Language>(state.range(0)));
}

}  // namespace

// DenseRange includes both ends, so languages 0, 1 and 2 each get a run.
BENCHMARK(BM_StateInitFixture)->DenseRange(0, 2)->ArgName("language");
BENCHMARK(BM_StateInitShipped)->DenseRange(0, 2)->ArgName("language");
BENCHMARK_MAIN();
