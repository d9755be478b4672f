/*
 * Feeds a recording back through the director, the text field and the application, one recorded
 * frame at a time. PlayFrame puts in the inputs stamped with the current count of started frames,
 * then runs the application's frame. The count, the clock and the place in the frame runs move
 * only in OnFrameStarted, so a frame that never starts is noticed. Attach has to come first, since
 * PlayFrame does nothing without an application.
 */
#include "engine/app/input_player.h"

#include <algorithm>
#include <cstring>

#include "engine/app/application.h"
#include "engine/base/log.h"
#include "engine/render/text_field.h"

namespace engine {
namespace {

// Ten minutes of play: a replay this long takes a while even headless.
constexpr uint64_t kLongReplayFrames = 60 * 60 * 10;

// Where a text may be cut: not before a continuation byte.
size_t CutBefore(const std::string& text, size_t start, size_t longest) {
    // With 31 bytes of room, twelve three-byte characters (36 bytes) are cut at 30: byte 31
    // continues a character, byte 30 starts one.
    size_t end = std::min(text.size(), start + longest);
    while (end > start && end < text.size() && (static_cast<unsigned char>(text[end]) & 0xc0) == 0x80) --end;
    // A piece of nothing but continuation bytes backs up to its start; cutting it at full length
    // instead keeps TextInputEvents from looping forever.
    return end > start ? end : std::min(text.size(), start + longest);
}

}  // namespace

std::vector<SDL_Event> TextInputEvents(const std::string& text) {
    std::vector<SDL_Event> events;
    // The byte left over stays zero from the event's initialisation and ends the string.
    const size_t longest = SDL_TEXTINPUTEVENT_TEXT_SIZE - 1;
    for (size_t start = 0; start < text.size();) {
        size_t end = CutBefore(text, start, longest);
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        std::memcpy(event.text.text, text.data() + start, end - start);
        events.push_back(event);
        start = end;
    }
    return events;
}

SDL_Event CompositionEvent(const std::string& text) {
    SDL_Event event{};
    event.type = SDL_TEXTEDITING;
    // A composition is one event, so text past the first cut is dropped rather than sent on.
    size_t end = CutBefore(text, 0, SDL_TEXTEDITINGEVENT_TEXT_SIZE - 1);
    std::memcpy(event.edit.text, text.data(), end);
    event.edit.start = 0;
    event.edit.length = 0;
    return event;
}

SDL_Event EditKeyEvent(bool backspace) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = backspace ? SDLK_BACKSPACE : SDLK_RETURN;
    event.key.keysym.scancode = backspace ? SDL_SCANCODE_BACKSPACE : SDL_SCANCODE_RETURN;
    return event;
}

InputPlayer::InputPlayer(Recording recording) : recording_(std::move(recording)) {}

InputPlayer::~InputPlayer() {
    Detach();
}

void InputPlayer::Attach(Application& app) {
    app_ = &app;
    app.SetLiveInputEnabled(false);
    Director::Get().SetInputObserver(this);
    Director::Get().SetFrameSize(recording_.header.frameSize);
    clock_.Install(recording_.header.clockStartMicros);
}

void InputPlayer::Detach() {
    if (!app_) return;
    // Another observer may have taken the place since Attach; that one stays.
    if (Director::Get().GetInputObserver() == this) Director::Get().SetInputObserver(nullptr);
    app_->SetLiveInputEnabled(true);
    clock_.Uninstall();
    app_ = nullptr;
}

bool InputPlayer::IsFinished() const {
    return framesStarted_ == recording_.frameCount && nextInput_ == recording_.inputs.size();
}

// Only looks at the current run; OnFrameStarted is what uses a frame up.
bool InputPlayer::NextFrameLength(float& dt) const {
    if (run_ >= recording_.frames.size()) return false;
    dt = recording_.frames[run_].dt;
    return true;
}

void InputPlayer::OnFrameStarted(float dt) {
    clock_.Advance(dt);
    ++framesStarted_;
    // Equal frames are stored as one run: with a count of 3, the third start moves on to the next
    // run's length.
    if (run_ < recording_.frames.size() && ++usedOfRun_ == recording_.frames[run_].count) {
        ++run_;
        usedOfRun_ = 0;
    }
}

void InputPlayer::ApplyInputsOfThisFrame() {
    // Inputs must be in frame order, as the loop stops at the first one for another frame. One
    // stamped 5 goes in after five frames have started, ahead of the sixth.
    while (nextInput_ < recording_.inputs.size() && recording_.inputs[nextInput_].frame == framesStarted_) {
        Apply(recording_.inputs[nextInput_++]);
    }
}

void InputPlayer::Apply(const RecordedInput& input) {
    Director& director = Director::Get();
    using Kind = RecordedInput::Kind;
    switch (input.kind) {
        case Kind::Touch:
            director.QueueTouch(input.phase, input.location, input.touchId);
            break;
        case Kind::Scroll:
            director.QueueScroll(input.location, input.delta);
            break;
        case Kind::KeyPressed:
            director.QueueKeyPressed(input.key);
            break;
        case Kind::KeyReleased:
            director.QueueKeyReleased(input.key);
            break;
        case Kind::Text:
            for (const SDL_Event& event : TextInputEvents(input.text)) TextField::HandleSdlEvent(event);
            break;
        case Kind::Composition:
            TextField::HandleSdlEvent(CompositionEvent(input.text));
            break;
        case Kind::Backspace:
        case Kind::Enter:
            TextField::HandleSdlEvent(EditKeyEvent(input.kind == Kind::Backspace));
            break;
        case Kind::Background:
            if (app_) app_->EnterBackground();
            break;
        case Kind::Foreground:
            if (app_) app_->EnterForeground();
            break;
        case Kind::FrameSize:
            director.SetFrameSize(input.size);
            break;
    }
}

bool InputPlayer::PlayFrame() {
    if (!app_ || !error_.empty()) return false;
    ApplyInputsOfThisFrame();
    float dt = 0;
    if (!NextFrameLength(dt)) return false;
    uint64_t before = framesStarted_;
    app_->RunFrame(dt);
    // RunFrame reaches OnFrameStarted when the game takes the frame; an unchanged count means it
    // did not, and the error kept here makes later calls return false.
    if (framesStarted_ == before) {
        error_ = "the replay went another way: the game stopped its frames where the recording ran frame " +
                 std::to_string(before);
        return false;
    }
    return true;
}

uint64_t InputPlayer::Play(int64_t maxFrames, bool paced) {
    uint64_t played = 0;
    // A long replay says how far it has come, every tenth of the way.
    const uint64_t total = recording_.frameCount;
    // 11 lies past the last tenth and so turns the progress lines off; in a replay of 36000 frames
    // the first comes at frame 3600.
    uint64_t nextTenth = total >= kLongReplayFrames ? 1 : 11;
    while ((maxFrames < 0 || played < static_cast<uint64_t>(maxFrames)) && app_ && !app_->IsQuitRequested()) {
        uint64_t start = SDL_GetPerformanceCounter();
        float dt = 0;
        // Read before PlayFrame, which may move on to the next run and its different length.
        bool hasFrame = NextFrameLength(dt);
        if (!PlayFrame()) break;
        ++played;
        if (nextTenth <= 10 && framesStarted_ * 10 >= nextTenth * total) {
            Log("Replay: %d%% played (%llu of %llu frames)", static_cast<int>(nextTenth * 10),
                static_cast<unsigned long long>(framesStarted_), static_cast<unsigned long long>(total));
            ++nextTenth;
        }
        if (paced && hasFrame) {
            double spent = static_cast<double>(SDL_GetPerformanceCounter() - start) /
                           static_cast<double>(SDL_GetPerformanceFrequency());
            // Only the rest of the frame is waited out: 4 ms spent of 16.67 leaves a delay of 12
            // whole milliseconds, and a late frame gets none.
            if (spent < dt) SDL_Delay(static_cast<uint32_t>((dt - spent) * 1000.0));
        }
    }
    // Inputs recorded after the last frame (the keys of a closing window) still go in.
    if (framesStarted_ == recording_.frameCount) ApplyInputsOfThisFrame();
    return played;
}

}  // namespace engine
