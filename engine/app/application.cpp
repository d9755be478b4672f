#include "engine/app/application.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/app/input_recorder.h"
#include "engine/audio/audio_engine.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/core/director.h"
#include "engine/core/scene.h"
#include "engine/render/font_provider.h"
#include "engine/render/renderer.h"
#include "engine/render/text_field.h"
#include "engine/render/texture_cache.h"

namespace engine {
namespace {

Application*& CurrentApplication() {
    static Application* current = nullptr;
    return current;
}

// A stall (a dragged window, a debugger) must not jump the game by hours.
constexpr float kLongestFrame = 0.1f;
// Room left on the display for the title bar and the desktop's panels.
constexpr float kDisplayMargin = 0.08f;

std::string WindowStatePath() {
    return FileSystem::Get().GetWritablePath() + kWindowStateFile;
}

bool IsSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

}  // namespace

Application::Application() = default;

Application::~Application() {
    Shutdown();
}

Application* Application::Current() {
    return CurrentApplication();
}

// ---- start and stop

bool Application::NoDisplayAvailable() {
#if defined(__EMSCRIPTEN__)
    // The page's canvas is the display.
    return false;
#endif
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver != nullptr && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0)) {
        return true;
    }
    return !IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY");
}

Size Application::FitWindowToDisplay(Size design, Size usableDisplay) {
    float height = usableDisplay.height * (1.0f - kDisplayMargin);
    float width = height * design.width / design.height;
    float widest = usableDisplay.width * (1.0f - kDisplayMargin);
    if (width > widest) {
        width = widest;
        height = width * design.height / design.width;
    }
    return {std::max(1.0f, std::floor(width)), std::max(1.0f, std::floor(height))};
}

namespace {

// Pictures are decoded, converted and uploaded through buffers of several megabytes. glibc
// raises its mmap threshold to the size of each such buffer freed, after which the next ones
// come from the heap and, once freed, mostly stay resident as free space: a fixed threshold
// keeps them mapped, so letting a picture go gives its memory back.
void KeepLargeBuffersMapped() {
#if defined(__GLIBC__)
    constexpr int kLargeBuffer = 512 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargeBuffer);
#endif
}

}  // namespace

bool Application::Init(const ApplicationConfig& config) {
    if (IsInitialised()) return true;
    KeepLargeBuffersMapped();
    headless_ = config.headless || NoDisplayAvailable();
    bool opened = false;
    if (!headless_) {
        opened = OpenWindow(config);
        if (!opened) {
            Log("No window could be opened; running headless");
            Shutdown();
            headless_ = true;
        }
    }
    if (!opened && !OpenHeadless(config)) {
        Shutdown();
        return false;
    }
    CurrentApplication() = this;
    // Desktop SDL starts with text input on; only a text field with the keyboard wants it.
    SDL_StopTextInput();
    if ((IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG) & (IMG_INIT_PNG | IMG_INIT_JPG)) == 0) {
        Log("Images: %s", IMG_GetError());
    }
    if (TTF_Init() != 0) Log("Fonts: %s", TTF_GetError());
    if (!headless_) SetWindowIcon(config.iconPath);
    // A window opens its sound on the side; the logo is drawn meanwhile. Headless runs have
    // the dummy device, open at once, and stay strictly in step. The bot asks for no sound.
    if (config.audio) {
        if (headless_) {
            AudioEngine::Get().Init();
        } else {
            AudioEngine::Get().OpenInBackground();
        }
    }

    renderer_ = std::make_unique<Renderer>(sdlRenderer_);
    Director& director = Director::Get();
    director.SetDesignResolution(config.designSize, director.GetResolutionPolicy());
    UpdateFrameSize();
    director.SetFrameRenderer(renderer_.get());
    SDL_RendererInfo info;
    SDL_GetRendererInfo(sdlRenderer_, &info);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdlRenderer_, &w, &h);
    Log("Kalvexa: %s, %s renderer, %dx%d", headless_ ? "headless" : "window", info.name, w, h);
    return true;
}

bool Application::OpenWindow(const ApplicationConfig& config) {
    // The close button arrives as a window event only, so the game can answer it.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log("Video: %s", SDL_GetError());
        return false;
    }
    sdlStarted_ = true;
    SDL_Rect usable{0, 0, static_cast<int>(config.designSize.width),
                    static_cast<int>(config.designSize.height)};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
    const Size smallest{config.designSize.width / 4, config.designSize.height / 4};
    ReadWindowState(WindowStatePath(), windowState_);
    Size size =
        InitialWindowSize(config.designSize, {static_cast<float>(usable.w), static_cast<float>(usable.h)},
                          smallest, windowState_);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (windowState_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               static_cast<int>(size.width), static_cast<int>(size.height), flags);
    if (!window_) {
        Log("Window: %s", SDL_GetError());
        return false;
    }
    windowState_.width = static_cast<int>(size.width);
    windowState_.height = static_cast<int>(size.height);
    SDL_SetWindowMinimumSize(window_, static_cast<int>(smallest.width), static_cast<int>(smallest.height));
    sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!sdlRenderer_) sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!sdlRenderer_) {
        Log("Renderer: %s", SDL_GetError());
        return false;
    }
    return true;
}

bool Application::OpenHeadless(const ApplicationConfig& config) {
    // Overrides, so a caller's own SDL_VIDEODRIVER cannot bring a window back.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log("Headless video: %s", SDL_GetError());
        return false;
    }
    sdlStarted_ = true;
    window_ = SDL_CreateWindow(config.title.c_str(), 0, 0, static_cast<int>(config.designSize.width),
                               static_cast<int>(config.designSize.height), SDL_WINDOW_HIDDEN);
    if (!window_) {
        Log("Headless window: %s", SDL_GetError());
        return false;
    }
    // Headless frames are always the design size: a remembered window is not read, and
    // only what happens to this window during the run is remembered.
    windowState_ = {static_cast<int>(config.designSize.width), static_cast<int>(config.designSize.height),
                    false};
    sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!sdlRenderer_) {
        Log("Headless renderer: %s", SDL_GetError());
        return false;
    }
    return true;
}

void Application::SetWindowIcon(const std::string& path) {
    if (path.empty()) return;
    std::vector<char> bytes;
    SDL_RWops* stream = nullptr;
    if (FileSystem::Get().ReadBytes(path, bytes, FileKind::Picture) && !bytes.empty())
        stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* icon = stream ? IMG_Load_RW(stream, 1) : nullptr;
    if (icon == nullptr) {
        Log("Window icon: cannot read %s", path.c_str());
        return;
    }
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
}

void Application::Shutdown() {
    if (TextField* field = TextField::GetAttached()) field->DetachWithKeyboard();
    // Pictures still being read ahead finish before the decoders go.
    TextureCache::Get().DropPrefetched();
    if (window_) SaveWindowState();
    if (renderer_) {
        // Scenes hold pictures of this renderer: they go first, then the fonts.
        Director::Reset();
        FontProvider::Get().Reset();
        renderer_.reset();
        AudioEngine::Get().Shutdown();
        TTF_Quit();
        IMG_Quit();
    }
    if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
    sdlRenderer_ = nullptr;
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    if (sdlStarted_) SDL_Quit();
    sdlStarted_ = false;
    SDL_ResetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE);
    if (headless_) {
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
    }
    if (CurrentApplication() == this) CurrentApplication() = nullptr;
    inBackground_ = quitRequested_ = windowStateChanged_ = firstFrameLogged_ = false;
    pointer_ = Pointer::None;
    windowState_ = {};
    recorder_ = nullptr;
    liveInput_ = true;
}

// ---- frames

void Application::StartFirstScene() {
    Director& director = Director::Get();
    if (director.GetRunningScene() || !firstScene_) return;
    if (std::shared_ptr<Scene> scene = firstScene_()) {
        director.RunWithScene(scene);
    } else {
        Log("Scene create Failed!");
    }
}

int Application::Run(int maxFrames) {
    if (!IsInitialised()) return 0;
    Director& director = Director::Get();
    StartFirstScene();
    const double interval = director.GetAnimationInterval();
    const uint64_t frequency = SDL_GetPerformanceFrequency();
    uint64_t previous = SDL_GetPerformanceCounter();
    // Headless runs with a frame count go flat out (tests, screenshots); otherwise frames
    // are paced to the frame interval.
    const bool paced = !headless_ || maxFrames < 0;
    int frames = 0;
    while (!IsQuitRequested() && (maxFrames < 0 || frames < maxFrames)) {
        uint64_t start = SDL_GetPerformanceCounter();
        float dt = static_cast<float>(interval);
        if (!headless_) {
            dt =
                std::min(static_cast<float>(start - previous) / static_cast<float>(frequency), kLongestFrame);
        }
        previous = start;
        RunFrame(dt);
        ++frames;
        if (paced) {
            double spent =
                static_cast<double>(SDL_GetPerformanceCounter() - start) / static_cast<double>(frequency);
            if (spent < interval) SDL_Delay(static_cast<uint32_t>((interval - spent) * 1000.0));
        }
    }
    return frames;
}

void Application::RunFrame(float dt) {
    PumpEvents();
    AudioEngine::Get().Update();
    Director& director = Director::Get();
    if (!director.IsAnimating()) return;
    director.Step(dt);
    if (!firstFrameLogged_ && director.GetRunningScene()) {
        // The start-up benchmark waits for this line.
        firstFrameLogged_ = true;
        Log("Kalvexa: first frame presented, %u ms after SDL started", SDL_GetTicks());
    }
}

void Application::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) ProcessEvent(event);
}

bool Application::IsQuitRequested() const {
    return quitRequested_ || Director::Get().IsQuitRequested();
}

bool Application::SaveLastFrame(const std::string& path) {
    if (!renderer_) {
        Log("Screenshot: no renderer for %s", path.c_str());
        return false;
    }
    return renderer_->SaveLastFrame(path);
}

// ---- input and window events

Vec2 Application::WindowPointToDesign(Vec2 point) const {
    int windowW = 0, windowH = 0, pixelsW = 0, pixelsH = 0;
    if (window_) SDL_GetWindowSize(window_, &windowW, &windowH);
    if (sdlRenderer_) SDL_GetRendererOutputSize(sdlRenderer_, &pixelsW, &pixelsH);
    // On high-density screens the window is measured in points and the renderer in pixels.
    if (windowW > 0 && windowH > 0 && pixelsW > 0 && pixelsH > 0) {
        point.x *= static_cast<float>(pixelsW) / static_cast<float>(windowW);
        point.y *= static_cast<float>(pixelsH) / static_cast<float>(windowH);
    }
    return Director::Get().WindowToDesign(point);
}

void Application::UpdateFrameSize() {
    int w = 0, h = 0;
    if (sdlRenderer_ && SDL_GetRendererOutputSize(sdlRenderer_, &w, &h) == 0 && w > 0 && h > 0) {
        Director::Get().SetFrameSize({static_cast<float>(w), static_cast<float>(h)});
        if (recorder_) recorder_->NoteFrameSize(Director::Get().GetFrameSize());
    }
}

// ---- full screen and the remembered window

bool Application::IsFullscreen() const {
    return window_ != nullptr && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

void Application::ToggleFullscreen() {
    if (!window_) return;
    bool full = !IsFullscreen();
    if (SDL_SetWindowFullscreen(window_, full ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log("Full screen: %s", SDL_GetError());
        return;
    }
    UpdateFrameSize();
    windowState_.fullscreen = full;
    windowStateChanged_ = true;
}

// Only a plain window's size is its own: full screen and maximised sizes are the display's.
void Application::RememberWindowSize(int width, int height) {
    if (!window_ || width <= 0 || height <= 0) return;
    if ((SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED)) != 0) return;
    if (width == windowState_.width && height == windowState_.height) return;
    windowState_.width = width;
    windowState_.height = height;
    windowStateChanged_ = true;
}

void Application::SaveWindowState() {
    if (!windowStateChanged_) return;
    if (WriteWindowState(WindowStatePath(), windowState_)) windowStateChanged_ = false;
}

}  // namespace engine
