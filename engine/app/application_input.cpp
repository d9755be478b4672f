// The application's SDL events turned into the game's input: the mouse, the touch screen
// and the wheel as the one finger, the back, Enter and menu keys, the window's life cycle.
#include <SDL.h>

#include "engine/app/application.h"
#include "engine/app/input_recorder.h"
#include "engine/core/director.h"
#include "engine/render/text_field.h"

namespace engine {
namespace {

// How far one notch of the wheel drags the content, in design units.
constexpr float kWheelStep = 100.0f;

bool IsBackKey(SDL_Scancode code) {
    return code == SDL_SCANCODE_ESCAPE || code == SDL_SCANCODE_AC_BACK;
}

bool IsEnterKey(SDL_Scancode code) {
    return code == SDL_SCANCODE_RETURN || code == SDL_SCANCODE_KP_ENTER || code == SDL_SCANCODE_RETURN2;
}

}  // namespace

// The player's own hands, as opposed to the window's size, its closing and the audio.
bool Application::IsLiveInput(const SDL_Event& event) const {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEWHEEL:
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
        case SDL_KEYDOWN:
        case SDL_KEYUP:
        case SDL_TEXTINPUT:
        case SDL_TEXTEDITING:
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERFOREGROUND:
            return true;
        case SDL_WINDOWEVENT:
            return event.window.event == SDL_WINDOWEVENT_MINIMIZED ||
                   event.window.event == SDL_WINDOWEVENT_RESTORED;
        default:
            return false;
    }
}

void Application::ProcessEvent(const SDL_Event& event) {
    if (!liveInput_ && IsLiveInput(event)) return;
    if (!liveInput_ && event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE) {
        // Closing the window stops a replay; it is not the recorded run's back key.
        quitRequested_ = true;
        return;
    }
    if (TextField::HandleSdlEvent(event)) {
        if (recorder_) recorder_->NoteTextEvent(event);
        return;
    }
    switch (event.type) {
        case SDL_QUIT:
            quitRequested_ = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            HandleMouseButton(event.button);
            break;
        case SDL_MOUSEMOTION:
            HandleMouseMotion(event.motion);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            HandleFinger(event.tfinger);
            break;
        case SDL_MOUSEWHEEL:
            HandleWheel(event.wheel);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            HandleKey(event.key);
            break;
        case SDL_WINDOWEVENT:
            HandleWindowEvent(event.window);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            EnterBackground();
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            EnterForeground();
            break;
        default:
            break;
    }
}

// The mouse and the touch screen share the one finger: whichever goes down first holds it
// until it lifts. SDL also reports touches as mouse events; those are ignored here.
void Application::HandleMouseButton(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT || event.which == SDL_TOUCH_MOUSEID) return;
    bool down = event.type == SDL_MOUSEBUTTONDOWN;
    if (down ? pointer_ != Pointer::None : pointer_ != Pointer::Mouse) return;
    pointer_ = down ? Pointer::Mouse : Pointer::None;
    Vec2 at{static_cast<float>(event.x), static_cast<float>(event.y)};
    Director::Get().QueueTouch(down ? TouchPhase::Began : TouchPhase::Ended, WindowPointToDesign(at));
}

void Application::HandleMouseMotion(const SDL_MouseMotionEvent& event) {
    if (pointer_ != Pointer::Mouse || event.which == SDL_TOUCH_MOUSEID) return;
    Vec2 at{static_cast<float>(event.x), static_cast<float>(event.y)};
    Director::Get().QueueTouch(TouchPhase::Moved, WindowPointToDesign(at));
}

// A second finger is ignored until the first lifts, as on the phone.
void Application::HandleFinger(const SDL_TouchFingerEvent& event) {
    if (event.type == SDL_FINGERDOWN) {
        if (pointer_ != Pointer::None) return;
        pointer_ = Pointer::Finger;
        finger_ = event.fingerId;
    } else if (pointer_ != Pointer::Finger || event.fingerId != finger_) {
        return;
    }
    TouchPhase phase = TouchPhase::Moved;
    if (event.type == SDL_FINGERDOWN) phase = TouchPhase::Began;
    if (event.type == SDL_FINGERUP) {
        phase = TouchPhase::Ended;
        pointer_ = Pointer::None;
    }
    // Finger positions are fractions of the window.
    int w = 0, h = 0;
    if (window_) SDL_GetWindowSize(window_, &w, &h);
    Vec2 at{event.x * static_cast<float>(w), event.y * static_cast<float>(h)};
    Director::Get().QueueTouch(phase, WindowPointToDesign(at));
}

void Application::HandleWheel(const SDL_MouseWheelEvent& event) {
    if (event.which == SDL_TOUCH_MOUSEID) return;
    float x = event.preciseX != 0 ? event.preciseX : static_cast<float>(event.x);
    float y = event.preciseY != 0 ? event.preciseY : static_cast<float>(event.y);
    if (event.direction == SDL_MOUSEWHEEL_FLIPPED) {
        x = -x;
        y = -y;
    }
    if (x == 0 && y == 0) return;
    // Turned away from the player the wheel shows what is above: the content moves down,
    // as under a finger dragged downwards (design y points up).
    Vec2 at{static_cast<float>(event.mouseX), static_cast<float>(event.mouseY)};
    Director::Get().QueueScroll(WindowPointToDesign(at), {-x * kWheelStep, -y * kWheelStep});
}

void Application::CancelPointer() {
    if (pointer_ == Pointer::None) return;
    pointer_ = Pointer::None;
    Director::Get().QueueTouch(TouchPhase::Cancelled, {});
}

void Application::HandleKey(const SDL_KeyboardEvent& event) {
    if (event.repeat) return;
    if (event.keysym.scancode == SDL_SCANCODE_F11) {
        if (event.type == SDL_KEYDOWN) ToggleFullscreen();
        return;
    }
    KeyCode key = KeyCode::Other;
    if (IsBackKey(event.keysym.scancode)) {
        key = KeyCode::Back;
    } else if (IsEnterKey(event.keysym.scancode)) {
        key = KeyCode::Enter;
    } else if (event.keysym.scancode == SDL_SCANCODE_MENU ||
               event.keysym.scancode == SDL_SCANCODE_APPLICATION) {
        key = KeyCode::Menu;
    } else {
        return;
    }
    if (event.type == SDL_KEYDOWN) {
        Director::Get().QueueKeyPressed(key);
    } else {
        Director::Get().QueueKeyReleased(key);
    }
}

void Application::HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            UpdateFrameSize();
            RememberWindowSize(event.data1, event.data2);
            break;
        case SDL_WINDOWEVENT_CLOSE:
            if (onCloseRequested_) {
                onCloseRequested_();
            } else {
                quitRequested_ = true;
            }
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            EnterBackground();
            break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
            // Also sent when a maximised window is restored; only a minimised one returns.
            EnterForeground();
            break;
        default:
            break;
    }
}

void Application::EnterBackground() {
    if (inBackground_) return;
    inBackground_ = true;
    if (recorder_) recorder_->NoteLifecycle(true);
    // The finger cannot lift in a window that is gone.
    CancelPointer();
    // A phone may end an app in the background without warning.
    SaveWindowState();
    if (onBackground_) {
        onBackground_();
    } else {
        Director::Get().StopAnimation();
    }
}

void Application::EnterForeground() {
    if (!inBackground_) return;
    inBackground_ = false;
    if (recorder_) recorder_->NoteLifecycle(false);
    if (onForeground_) {
        onForeground_();
    } else {
        Director::Get().StartAnimation();
    }
}

}  // namespace engine
