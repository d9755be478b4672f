#pragma once
// Headless drawing for the render tests: SDL's dummy video driver, a hidden window and the
// software renderer, a fresh director at the 640 x 1136 design (one pixel per unit), and
// the frame read back so a test can look at its pixels.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "engine/base/files.h"
#include "engine/core/director.h"
#include "engine/core/scene.h"
#include "engine/render/font_provider.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture_cache.h"

namespace render_test {

using engine::Color4B;

// A picture painted per pixel (x, y from the top left).
inline std::shared_ptr<engine::Texture> Painted(int width, int height,
                                                const std::function<Color4B(int x, int y)>& paint) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < height; ++y) {
        auto* row = static_cast<uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < width; ++x) {
            Color4B c = paint(x, y);
            uint8_t* p = row + x * 4;
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    }
    return engine::Texture::FromSurface(surface);
}

inline Color4B PixelOf(SDL_Surface* surface, int x, int y) {
    const uint8_t* p = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
    Color4B c;
    SDL_GetRGBA(*reinterpret_cast<const uint32_t*>(p), surface->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

// Colours equal within a tolerance per channel (edges and scaling blur a little).
inline ::testing::AssertionResult Near(Color4B actual, Color4B expected, int tolerance = 8) {
    auto off = [&](int a, int b) { return std::abs(a - b) > tolerance; };
    if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b)) {
        return ::testing::AssertionFailure()
               << "got (" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b) << ") wanted ("
               << int(expected.r) << ", " << int(expected.g) << ", " << int(expected.b) << ")";
    }
    return ::testing::AssertionSuccess();
}

class RenderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        OpenWindow(640, 1136);
        engine::Renderer::SetContentScale(2);
        engine::FontProvider::SetLanguage("ENG");
    }

    void TearDown() override {
        engine::Director::Reset();
        engine::TextureCache::Get().Clear();
        engine::SpriteFrameCache::Get().Clear();
        engine::FileSystem::Get().Reset();
        CloseWindow();
        if (frame_) SDL_FreeSurface(frame_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    void OpenWindow(int width, int height) {
        window_ = SDL_CreateWindow("render test", 0, 0, width, height, SDL_WINDOW_HIDDEN);
        ASSERT_NE(window_, nullptr) << SDL_GetError();
        sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        ASSERT_NE(sdl_, nullptr) << SDL_GetError();
        engine::Director::Get().SetFrameSize({static_cast<float>(width), static_cast<float>(height)});
        renderer_ = std::make_unique<engine::Renderer>(sdl_);
        engine::Director::Get().SetFrameRenderer(renderer_.get());
    }

    // The renderer goes before the SDL renderer it draws with, as the application does it.
    void CloseWindow() {
        renderer_.reset();
        if (sdl_) SDL_DestroyRenderer(sdl_);
        if (window_) SDL_DestroyWindow(window_);
        sdl_ = nullptr;
        window_ = nullptr;
    }

    // Runs `scene` and steps one frame.
    std::shared_ptr<engine::Scene> Show(std::shared_ptr<engine::Scene> scene) {
        engine::Director::Get().RunWithScene(scene);
        Step();
        return scene;
    }
    void Step(float dt = 1.0f / 60) {
        engine::Director::Get().Step(dt);
        if (frame_) SDL_FreeSurface(frame_);
        frame_ = renderer_->ReadLastFrame();
    }
    // The pixel at a window position (top left origin).
    Color4B WindowPixel(int x, int y) { return PixelOf(frame_, x, y); }
    // The pixel at a design point (the window is the design area, one pixel per unit).
    Color4B Pixel(float x, float y) { return WindowPixel(static_cast<int>(x), static_cast<int>(1136 - y)); }

    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<engine::Renderer> renderer_;
    SDL_Surface* frame_ = nullptr;
};

}  // namespace render_test
