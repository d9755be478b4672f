#pragma once
// The application: SDL, the window (or the headless surface), the renderer, the frame
// loop, and the desktop's version of a phone's life cycle. The mouse is a finger (and so
// is a touch screen's first finger), the wheel scrolls what a drag would, Escape and the
// Android back key are the back key, F11 toggles full screen, minimising or hiding the
// window sends the app to the background. The window's size and full-screen state are
// remembered in the writable directory (window_state.h).
//
// Headless (asked for, or no display, or a window cannot be made) runs SDL's dummy
// video and audio drivers with the software renderer at exactly the design size: the
// same pixels as a window of that size, and none on screen. Its frames are fixed 1/60 s
// steps; a window's frames take the time they really took (clamped).
#include <SDL.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/app/window_state.h"
#include "engine/core/geometry.h"

namespace engine {

class InputRecorder;
class Renderer;
class Scene;

struct ApplicationConfig {
    std::string title = "Kalvexa";
    bool headless = false;
    Size designSize{640, 1136};
    // A PNG of the content shown as the window's icon by the desktop ("" for none).
    std::string iconPath;
    // Without audio the sounds are not read and play silently, as on a machine without
    // a sound device: for runs nobody listens to (the bot).
    bool audio = true;
};

class Application {
  public:
    using SceneFactory = std::function<std::shared_ptr<Scene>()>;

    Application();
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The application between Init and Shutdown, or null.
    static Application* Current();

    // Starts SDL, images, fonts and audio, opens the window or the headless surface and
    // makes the renderer the director draws with. False (logged) when nothing can draw.
    bool Init(const ApplicationConfig& config);
    // Drops the scenes (Director::Reset: their pictures belong to the renderer), then the
    // audio, the renderer, the window and SDL. Safe to call twice.
    void Shutdown();
    bool IsInitialised() const { return sdlRenderer_ != nullptr; }
    bool IsHeadless() const { return headless_; }

    // The scene Run() starts with. The game sets its first scene here.
    void SetFirstScene(SceneFactory factory) { firstScene_ = std::move(factory); }
    bool HasFirstScene() const { return static_cast<bool>(firstScene_); }

    // Runs the first scene when none runs yet (Run does it first).
    void StartFirstScene();
    // Runs the first scene (when none runs yet), then frames until the player quits,
    // Director::End() is called, or `maxFrames` frames have run (negative: no limit).
    // Returns the number of frames run.
    int Run(int maxFrames = -1);
    // One frame: pending SDL events, audio finish notices, then Director::Step(dt) unless
    // the frame loop is stopped (events are still handled, so the app can come back).
    void RunFrame(float dt);
    void PumpEvents();
    // What a window event does; public so tests can hand synthetic ones in.
    void ProcessEvent(const SDL_Event& event);
    bool IsQuitRequested() const;

    // ---- life cycle. Without handlers the frame loop stops in the background and
    // restarts in the foreground; the game's handlers replace that.
    void SetOnEnterBackground(std::function<void()> handler) { onBackground_ = std::move(handler); }
    void SetOnEnterForeground(std::function<void()> handler) { onForeground_ = std::move(handler); }
    bool IsInBackground() const { return inBackground_; }
    // The window's close button. Without a handler it quits; the game's handler makes it
    // the back key of the scene in front. A quit signal (Ctrl-C) always quits.
    void SetOnCloseRequested(std::function<void()> handler) { onCloseRequested_ = std::move(handler); }
    // What minimising the window or the phone's home button does (and a replay of it).
    void EnterBackground();
    void EnterForeground();

    // ---- recording and replay (engine/app/input_recorder.h, input_player.h)
    // Not owned; null for none. It hears the text typed into a field, the trips to the
    // background and the window's size; the director tells it the rest.
    void SetInputRecorder(InputRecorder* recorder) { recorder_ = recorder; }
    // While a replay plays, the mouse, the keys, typed text and the window's own trips to
    // the background are ignored: the recording is the only player.
    void SetLiveInputEnabled(bool enabled) { liveInput_ = enabled; }

    // ---- the screen
    SDL_Window* GetWindow() const { return window_; }
    SDL_Renderer* GetSdlRenderer() const { return sdlRenderer_; }
    Renderer* GetRenderer() const { return renderer_.get(); }
    // Writes the last frame as PNG or JPEG by the extension. False (logged) on failure.
    bool SaveLastFrame(const std::string& path);
    // Window points to renderer pixels, then Director::WindowToDesign.
    Vec2 WindowPointToDesign(Vec2 point) const;
    // Tells the director the renderer's output size (after a resize).
    void UpdateFrameSize();
    // Full screen on the desktop's own resolution, or back to the window (F11).
    void ToggleFullscreen();
    bool IsFullscreen() const;
    // What will be remembered: the last windowed size and whether the window is full screen.
    const WindowState& GetWindowState() const { return windowState_; }

    // The window size for a design size on a display: the display's usable height less a
    // margin, at the design's aspect ratio, narrowed further when the display is narrow.
    static Size FitWindowToDisplay(Size design, Size usableDisplay);
    // True when there is no display to open a window on (no DISPLAY or WAYLAND_DISPLAY),
    // or the video driver is already set to one that shows nothing.
    static bool NoDisplayAvailable();

  private:
    bool OpenWindow(const ApplicationConfig& config);
    bool OpenHeadless(const ApplicationConfig& config);
    void SetWindowIcon(const std::string& path);
    void HandleWindowEvent(const SDL_WindowEvent& event);
    void HandleKey(const SDL_KeyboardEvent& event);
    void HandleMouseButton(const SDL_MouseButtonEvent& event);
    void HandleMouseMotion(const SDL_MouseMotionEvent& event);
    void HandleFinger(const SDL_TouchFingerEvent& event);
    void HandleWheel(const SDL_MouseWheelEvent& event);
    // Lifts the finger (mouse or touch screen) the window can no longer see lift.
    void CancelPointer();
    void RememberWindowSize(int width, int height);
    void SaveWindowState();
    bool IsLiveInput(const SDL_Event& event) const;

    bool headless_ = false;
    bool sdlStarted_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    SceneFactory firstScene_;
    std::function<void()> onBackground_, onForeground_, onCloseRequested_;
    bool inBackground_ = false;
    bool quitRequested_ = false;
    // The one finger the game sees: the left mouse button or the first touch-screen finger.
    enum class Pointer { None, Mouse, Finger } pointer_ = Pointer::None;
    SDL_FingerID finger_ = 0;
    WindowState windowState_;
    bool windowStateChanged_ = false;
    bool firstFrameLogged_ = false;
    InputRecorder* recorder_ = nullptr;
    bool liveInput_ = true;
};

}  // namespace engine
