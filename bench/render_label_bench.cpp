// Creating a 40-character CJK label: laying the text out in the system font, drawing it
// into a picture and uploading it to the (software) renderer, as a new label costs the
// first time it is shown. The font is opened beforehand; a new text each time.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "engine/core/director.h"
#include "engine/render/font_provider.h"
#include "engine/render/label.h"
#include "engine/render/render_canvas.h"
#include "engine/render/renderer.h"

namespace {

// 40 characters of Hangul and kanji, varied by `seed` so no two labels are alike.
std::string Text(int seed) {
    std::string text;
    for (int i = 0; i < 40; ++i) {
        uint32_t code = i % 4 == 3 ? 0x4E00 + static_cast<uint32_t>((seed * 7 + i * 13) % 2000)
                                   : 0xAC00 + static_cast<uint32_t>((seed * 31 + i * 101) % 11172);
        text += static_cast<char>(0xE0 | (code >> 12));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    }
    return text;
}

void BM_CreateCjkLabel(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("bench", 0, 0, 640, 1136, SDL_WINDOW_HIDDEN);
    SDL_Renderer* sdl = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    if (sdl == nullptr) {
        state.SkipWithError("no software renderer");
        return;
    }
    {
        engine::Renderer renderer(sdl);
        engine::FontProvider::SetLanguage("KOR");
        engine::FontProvider::Get().GetFont(32, Text(0));
        engine::RenderCanvas canvas(sdl, {1, 0, 0, -1, 0, 1136}, 1);
        int seed = 1;
        double total = 0;
        int count = 0;
        for (auto _ : state) {
            auto start = std::chrono::steady_clock::now();
            auto label = engine::Label::Create(Text(seed++), 32);
            // Uploading (and one copy to the screen) is part of the cost of showing it.
            if (label) label->Visit(canvas, engine::DrawState{});
            benchmark::DoNotOptimize(label);
            total +=
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            ++count;
        }
        state.counters["value"] = total / count;
        state.SetLabel("ms per label");
    }
    engine::FontProvider::Get().Reset();
    engine::Director::Reset();
    SDL_DestroyRenderer(sdl);
    SDL_DestroyWindow(window);
    SDL_Quit();
}
BENCHMARK(BM_CreateCjkLabel)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
