// One frame of 300 textured 128 x 128 alpha sprites and 20 labels at 640 x 1136 through our
// renderer, against a plain SDL loop drawing the same textures at the same places with SDL
// calls alone on the same software renderer. "ratio" is our frame time over the plain one.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/core/director.h"
#include "engine/core/scene.h"
#include "engine/render/font_provider.h"
#include "engine/render/label.h"
#include "engine/render/render_canvas.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace {

// Builds one scene through the engine, then in each iteration times a director step and, right
// after it, a hand-written SDL pass over the same textures. Open has to succeed before the rest of
// Stage is used; the benchmark then fills the label copies from the labels Open built, and Close
// tears everything down. Both halves draw to the same SDL renderer, so each timed pair shares one
// target.
constexpr int kSprites = 300;
constexpr int kLabels = 20;
constexpr int kPictures = 10;

// The alpha falls from nearly opaque in the middle to zero at the rim, so drawing it needs real
// blending. Red is 40 + 20 * index, from 40 to 220 for the ten pictures; an index above 10 would
// no longer fit in a byte.
std::shared_ptr<engine::Texture> SoftDisc(int index, int size) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888);
    float half = static_cast<float>(size) / 2;
    for (int y = 0; y < size; ++y) {
        // The pitch counts bytes and may include padding, so the row offset is added to a byte
        // pointer before the cast to pixels.
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < size; ++x) {
            // Distance of the pixel's centre from the disc's centre, as a fraction of the radius.
            // The half pixel keeps the disc symmetric: at size 128, columns 63 and 64 lie at -0.5
            // and +0.5.
            float d =
                std::hypot(static_cast<float>(x) + 0.5f - half, static_cast<float>(y) + 0.5f - half) / half;
            // Halfway out, d = 0.5 gives 255 * 0.75, cut to 191. The corners have d above 1, where
            // the formula would turn negative and not fit the unsigned byte.
            auto alpha = static_cast<uint8_t>(d >= 1 ? 0 : 255 * (1 - d * d));
            row[x] = SDL_MapRGBA(surface->format, static_cast<uint8_t>(40 + 20 * index), 120, 200, alpha);
        }
    }
    return engine::Texture::FromSurface(surface);
}

// Owns the raw SDL handles as well as the shared nodes; the handles are released in Close, not by
// a destructor.
struct Stage {
    SDL_Window* window = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<engine::Renderer> renderer;
    std::shared_ptr<engine::Scene> scene;
    std::vector<std::shared_ptr<engine::Texture>> pictures;
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    std::vector<std::shared_ptr<engine::Label>> labels;

    // `authoredScale` 1: 128 px pictures drawn one to one; 2: 256 px pictures at the
    // game's content scale, drawn at half size as the game's pictures are at 640 x 1136.
    bool Open(int authoredScale) {
        // The last argument 0 keeps a driver already set in the environment. SDL reads the
        // variable during SDL_Init, so this comes first.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
        window = SDL_CreateWindow("bench", 0, 0, 640, 1136, SDL_WINDOW_HIDDEN);
        sdl = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
        if (sdl == nullptr) return false;
        engine::Director::Reset();
        engine::Director::Get().SetFrameSize({640, 1136});
        renderer = std::make_unique<engine::Renderer>(sdl);
        engine::Director::Get().SetFrameRenderer(renderer.get());
        engine::Renderer::SetContentScale(static_cast<float>(authoredScale));
        scene = engine::Scene::Create();
        for (int i = 0; i < kPictures; ++i) pictures.push_back(SoftDisc(i, 128 * authoredScale));
        // A fixed seed gives both authored scales the same sprite positions.
        std::srand(7);
        for (int i = 0; i < kSprites; ++i) {
            // Neighbouring sprites use different pictures, so the texture changes from one sprite
            // to the next; each picture serves 30 sprites.
            auto sprite = engine::Sprite::CreateWithTexture(pictures[static_cast<size_t>(i % kPictures)]);
            sprite->SetPosition(static_cast<float>(std::rand() % 640),
                                static_cast<float>(std::rand() % 1136));
            scene->AddChild(sprite);
            sprites.push_back(sprite);
        }
        for (int i = 0; i < kLabels; ++i) {
            auto label = engine::Label::Create("월급 " + std::to_string(i) + " 給料 pay", 28);
            if (!label) return false;
            // Rows run from y = 40 to 40 + 54 * 19 = 1066, inside the 1136 high frame.
            label->SetPosition(320, 40 + 54.0f * static_cast<float>(i));
            scene->AddChild(label);
            labels.push_back(label);
        }
        engine::Director::Get().RunWithScene(scene);
        engine::Director::Get().Step(1.0f / 60);  // uploads everything once
        return true;
    }

    // What the same frame costs with SDL alone: the textures our nodes uploaded, drawn at
    // the rectangles our renderer computes for them.
    void PlainFrame() {
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        for (const auto& sprite : sprites) {
            engine::Rect box = sprite->GetBoundingBox();
            // The engine's y grows upwards and SDL's downwards, so the top edge is 1136 - MaxY: a
            // box reaching up to 600 starts at row 536. The size stays 128 at both scales, so SDL
            // shrinks the 256 px pictures here.
            SDL_Rect target{static_cast<int>(std::lround(box.MinX())),
                            static_cast<int>(std::lround(1136 - box.MaxY())), 128, 128};
            auto& texture = *sprite->GetFrame()->GetTexture();
            SDL_RenderCopy(sdl, texture.Acquire(sdl), nullptr, &target);
        }
        // Labels come after the sprites, the order in which both were added to the scene.
        for (auto& copy : labelCopies) SDL_RenderCopy(sdl, copy.first, nullptr, &copy.second);
        SDL_RenderPresent(sdl);
    }

    // Owned by the stage: the benchmark adds the textures once the labels exist, and Close
    // destroys them.
    std::vector<std::pair<SDL_Texture*, SDL_Rect>> labelCopies;

    // The order matters: textures go before the SDL renderer they belong to, and the director,
    // which was given a plain pointer to the engine renderer, is reset before that renderer is
    // freed. SDL itself shuts down last.
    void Close() {
        for (auto& copy : labelCopies) SDL_DestroyTexture(copy.first);
        scene.reset();
        sprites.clear();
        labels.clear();
        pictures.clear();
        engine::Director::Reset();
        renderer.reset();
        SDL_DestroyRenderer(sdl);
        SDL_DestroyWindow(window);
        SDL_Quit();
    }
};

// The library may call this several times while it settles on an iteration count, so every call
// opens and closes its own stage.
void BM_RenderFrameAgainstPlainSdl(benchmark::State& state) {
    Stage stage;
    if (!stage.Open(static_cast<int>(state.range(0)))) {
        state.SkipWithError("no software renderer");
        return;
    }
    // The labels' pictures as plain SDL textures of the same pixels, at the same places.
    for (const auto& label : stage.labels) {
        TTF_Font* font = engine::FontProvider::Get().GetFont(28, label->GetString());
        // A wrap width of 0 breaks lines only at newlines.
        SDL_Surface* text =
            TTF_RenderUTF8_Blended_Wrapped(font, label->GetString().c_str(), {255, 255, 255, 255}, 0);
        SDL_Texture* texture = SDL_CreateTextureFromSurface(stage.sdl, text);
        engine::Rect box = label->GetBoundingBox();
        // The target takes the surface's own width and height, so the text is copied without
        // scaling.
        stage.labelCopies.push_back({texture,
                                     {static_cast<int>(std::lround(box.MinX())),
                                      static_cast<int>(std::lround(1136 - box.MaxY())), text->w, text->h}});
        SDL_FreeSurface(text);
    }
    using Clock = std::chrono::steady_clock;
    double ours = 0, plain = 0;
    int frames = 0;
    // The library's own time covers both halves of the loop; only the counters tell them apart.
    for (auto _ : state) {
        auto start = Clock::now();
        engine::Director::Get().Step(1.0f / 60);
        // One reading ends our half and starts the plain one, leaving no untimed gap between them.
        auto middle = Clock::now();
        stage.PlainFrame();
        auto end = Clock::now();
        ours += std::chrono::duration<double, std::milli>(middle - start).count();
        plain += std::chrono::duration<double, std::milli>(end - middle).count();
        ++frames;
    }
    state.counters["value"] = ours / frames;
    state.counters["plain_ms"] = plain / frames;
    state.counters["ratio"] = ours / plain;
    // Read before Close, which frees the renderer holding these counters.
    state.counters["plain_copies"] = stage.renderer->GetLastFrameCounters().plainCopies;
    state.SetLabel("ms per frame (ours)");
    stage.Close();
}
BENCHMARK(BM_RenderFrameAgainstPlainSdl)
    ->ArgName("authored_scale")
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
