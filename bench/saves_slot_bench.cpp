// Saving and loading a late-game run against plain LZ4 over the same JSON bytes.
// "ratio" is the container's cost over LZ4 alone (goal: at most 3): on saving the layout
// and the blocks, on loading the block walk and the safe decodes. "ratio_with_json" adds
// what jsoncpp does around it (the trees, the compact texts, parsing) and the run's
// SaveCore/LoadCore. The synced write of the slot file is reported on its own.
#include <benchmark/benchmark.h>
#include <lz4.h>
#include <stdlib.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "content/game_setting.h"
#include "content/game_state.h"
#include "content/json_io.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "state/game_data.h"
#include "state/save_container.h"
#include "state/save_lz4_block.h"

namespace {

using Clock = std::chrono::steady_clock;

std::string RepoRoot() {
    std::string file = __FILE__;
    std::string bench = file.substr(0, file.find_last_of('/'));
    return bench.substr(0, bench.find_last_of('/'));
}

// The shipped catalogue and a run near its end: a year of days, every skill learned,
// every item held, relatives and all tutorial steps.
GameData* LateGameRun() {
    static bool ready = [] {
        engine::SetLogSink([](const std::string&) {});
        char pattern[] = "/tmp/kalvexa-bench-saves-XXXXXX";
        engine::FileSystem::Get().SetWritablePath(mkdtemp(pattern));
        engine::FileSystem::Get().SetContentRoot(RepoRoot());
        GameSetting::getInstance().SetLanguage(GameSetting::LANGUAGE_KOR);
        GameState::getInstance().Init();
        GameState::getInstance().SetSaveSlot(0);
        GameState::getInstance().CreateGame();
        GameData& game = *GameState::getGame();
        game.NewGame();
        game.SetPlayerName("김대리");
        game.SetDay(360);
        for (int id = 0; id < GameData::ASSET_COUNT; ++id) game.AddPlayerAsset(id, 12345 + 977 * id);
        for (int r = 0; r < 8; ++r) game.AddRelative(r % 4, 41 + 7 * r);
        for (const auto& item : game.GetItemList()) game.AddItem(item->GetData(), 7);
        for (const auto& skill : game.GetSkillList()) skill->SetLevel(1 + skill->GetIDNumber() % 5);
        for (int n = 0; n < GameData::kTutorialCount; ++n) game.TutorialDone(n);
        return true;
    }();
    (void)ready;
    return GameState::getGame();
}

double Seconds(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The two texts of the late-game run, as a save writes them.
struct Texts {
    std::string info, data;
};
const Texts& LateGameTexts() {
    static Texts texts = [] {
        Json::Value info(Json::objectValue), data(Json::objectValue);
        info["DATE"] = "2024/3/5";
        info["TIME"] = "09:05:07";
        LateGameRun()->SaveCore(data, info);
        return Texts{CompactJson(info), CompactJson(data)};
    }();
    return texts;
}

void Report(benchmark::State& state, double ours, double plain, const char* ratioName) {
    double n = static_cast<double>(state.iterations());
    state.counters["value"] = ours * 1e6 / n;
    state.counters["plain_lz4_us"] = plain * 1e6 / n;
    state.counters[ratioName] = ours / plain;
    state.counters["json_bytes"] =
        static_cast<double>(LateGameTexts().info.size() + LateGameTexts().data.size());
    state.SetLabel("us");
}

double PlainCompress(const Texts& texts) {
    static std::string block(LZ4_compressBound(1 << 20), '\0');
    auto start = Clock::now();
    for (const std::string* text : {&texts.info, &texts.data}) {
        int n = LZ4_compress_default(text->data(), &block[0], static_cast<int>(text->size()),
                                     static_cast<int>(block.size()));
        benchmark::DoNotOptimize(n);
    }
    return Seconds(start);
}

struct Blocks {
    std::string bytes;
    size_t infoEnd;
};
const Blocks& LateGameContainer() {
    static Blocks blocks = [] {
        const Texts& t = LateGameTexts();
        return Blocks{save_file::EncodeContainer(t.info, t.data),
                      13 + save_file::EncodeLz4Block(t.info.data(), t.info.size()).size()};
    }();
    return blocks;
}

double PlainDecompress() {
    static std::string out(1 << 20, '\0');
    const Blocks& c = LateGameContainer();
    const Texts& t = LateGameTexts();
    auto start = Clock::now();
    int a = LZ4_decompress_safe(c.bytes.data() + 13, &out[0], static_cast<int>(c.infoEnd - 13),
                                static_cast<int>(t.info.size()));
    int b = LZ4_decompress_safe(c.bytes.data() + c.infoEnd + 4, &out[0],
                                static_cast<int>(c.bytes.size() - c.infoEnd - 4),
                                static_cast<int>(t.data.size()));
    benchmark::DoNotOptimize(a + b);
    return Seconds(start);
}

// The container alone over the JSON bytes: the layout and the two blocks.
void BM_SaveContainerAgainstPlainLz4(benchmark::State& state) {
    const Texts& texts = LateGameTexts();
    double ours = 0, plain = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        std::string bytes = save_file::EncodeContainer(texts.info, texts.data);
        benchmark::DoNotOptimize(bytes.data());
        ours += Seconds(start);
        plain += PlainCompress(texts);
    }
    Report(state, ours, plain, "ratio");
}
BENCHMARK(BM_SaveContainerAgainstPlainLz4);

// What LoadInfo and Load decode: the info block, then the walk past it and the data block.
void BM_LoadContainerAgainstPlainLz4(benchmark::State& state) {
    const Blocks& c = LateGameContainer();
    double ours = 0, plain = 0;
    std::string text;
    for (auto _ : state) {
        auto start = Clock::now();
        save_file::DecodeContainerText(c.bytes.data(), c.bytes.size(), "bench", save_file::SavePart::Info,
                                       text);
        save_file::DecodeContainerText(c.bytes.data(), c.bytes.size(), "bench", save_file::SavePart::Data,
                                       text);
        benchmark::DoNotOptimize(text.data());
        ours += Seconds(start);
        plain += PlainDecompress();
    }
    Report(state, ours, plain, "ratio");
}
BENCHMARK(BM_LoadContainerAgainstPlainLz4);

// The whole CPU part of Save: the run's two trees, their compact texts and the container.
void BM_SaveRunCpuAgainstPlainLz4(benchmark::State& state) {
    GameData* game = LateGameRun();
    double ours = 0, plain = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        Json::Value info(Json::objectValue), data(Json::objectValue);
        info["DATE"] = "2024/3/5";
        info["TIME"] = "09:05:07";
        game->SaveCore(data, info);
        std::string bytes = save_file::EncodeContainer(info, data);
        benchmark::DoNotOptimize(bytes.data());
        ours += Seconds(start);
        plain += PlainCompress(LateGameTexts());
    }
    Report(state, ours, plain, "ratio_with_json");
}
BENCHMARK(BM_SaveRunCpuAgainstPlainLz4);

// The whole CPU part of LoadInfo and Load: decoding, parsing and the run's LoadCore.
void BM_LoadRunCpuAgainstPlainLz4(benchmark::State& state) {
    GameData* game = LateGameRun();
    const Blocks& c = LateGameContainer();
    double ours = 0, plain = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        Json::Value summary, loaded;
        save_file::DecodeContainer(c.bytes.data(), c.bytes.size(), "bench", save_file::SavePart::Info,
                                   summary);
        save_file::DecodeContainer(c.bytes.data(), c.bytes.size(), "bench", save_file::SavePart::Data,
                                   loaded);
        game->ClearData();
        game->LoadCore(loaded);
        ours += Seconds(start);
        plain += PlainDecompress();
    }
    Report(state, ours, plain, "ratio_with_json");
}
BENCHMARK(BM_LoadRunCpuAgainstPlainLz4);

// The whole Save: the CPU part above plus the write through "tmp.sav", flushed, synced and
// renamed over the slot file.
void BM_SaveWithSyncedWrite(benchmark::State& state) {
    GameData* game = LateGameRun();
    double total = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        game->Save();
        total += Seconds(start);
    }
    state.counters["value"] = total * 1e3 / static_cast<double>(state.iterations());
    state.SetLabel("ms");
}
BENCHMARK(BM_SaveWithSyncedWrite)->Iterations(50);

}  // namespace

BENCHMARK_MAIN();
