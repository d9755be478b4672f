// The browser's frame loop: the page's animation frame calls one frame, which must never
// block. The game's own time per frame is kept for the page's benchmark (web/test).
#include <SDL.h>
#include <emscripten.h>

#include <algorithm>

#include "engine/app/application.h"
#include "engine/app/browser.h"
#include "engine/app/page_calls.h"
#include "engine/core/director.h"
#include "engine/core/scene.h"

namespace engine::browser {
namespace {

// A hidden tab gets no frames; coming back must not jump the game by the time away.
constexpr double kLongestFrameMs = 100.0;

struct LoopState {
    Application* app = nullptr;
    double previous = 0;
    bool textInput = false;
    bool sceneSeen = false;
};

LoopState& Loop() {
    static LoopState state;
    return state;
}

// The phone's keyboard belongs to a text field: the page focuses its hidden input while
// one has the keyboard, and gives the focus back to the canvas when none has.
void FollowTextInput(LoopState& loop) {
    bool active = SDL_IsTextInputActive() == SDL_TRUE;
    if (active == loop.textInput) return;
    loop.textInput = active;
    kalvexa_js_text_input(active ? 1 : 0);
}

void Frame(void*) {
    LoopState& loop = Loop();
    double now = emscripten_get_now();
    double dt = loop.previous > 0 ? std::min(now - loop.previous, kLongestFrameMs) : 1000.0 / 60.0;
    loop.previous = now;
    DeliverPickedFile();
    loop.app->RunFrame(static_cast<float>(dt / 1000.0));
    FollowTextInput(loop);
    // The page's benchmark reads the game's own time per frame and the running scene.
    double spent = emscripten_get_now() - now;
    Scene* scene = ShownScene();
    kalvexa_js_frame(spent, scene != nullptr ? scene->GetName().c_str() : "");
    if (loop.app->IsQuitRequested()) {
        emscripten_cancel_main_loop();
        kalvexa_js_quit();
    }
}

}  // namespace

void RunMainLoop(Application& app) {
    Loop().app = &app;
    app.StartFirstScene();
    // 0 frames per second: the browser's own animation frame paces the loop.
    emscripten_set_main_loop_arg(Frame, nullptr, 0, 1);
}

}  // namespace engine::browser
