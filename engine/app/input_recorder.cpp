/*
 * Writes a session to a file line by line: a header, runs of equal frames, inputs, and an end line
 * with the frame total. Open comes before Attach, which does nothing without a file; the director
 * then reports frames and queued inputs, while text, lifecycle and window-size events have their
 * own entry points. Inputs of every kind end in Note, which keeps the lines in the order things
 * happened.
 */
#include "engine/app/input_recorder.h"

#include <cerrno>
#include <cstring>

#include "engine/app/application.h"

namespace engine {
namespace {
// A second of play at 60 frames: what a crash can take from the end of a recording.
constexpr uint64_t kFramesPerWrite = 60;
}  // namespace

InputRecorder::~InputRecorder() {
    Finish();
}

bool InputRecorder::Open(const std::string& path, const RecordingHeader& header, std::string& error) {
    Finish();
    file_ = std::fopen(path.c_str(), "wb");
    if (file_ == nullptr) {
        error = "cannot write the recording " + path + ": " + std::strerror(errno);
        return false;
    }
    failed_ = false;
    frames_ = 0;
    pending_ = FrameRun();
    clockStart_ = header.clockStartMicros;
    Write(HeaderLine(header));
    if (failed_) {
        error = "cannot write the recording " + path;
        // Closes the file; the end line is skipped because failed_ is already set.
        Finish();
        return false;
    }
    return true;
}

void InputRecorder::Attach(Application* app) {
    if (!file_) return;
    app_ = app;
    if (app_) app_->SetInputRecorder(this);
    Director::Get().SetInputObserver(this);
    clock_.Install(clockStart_);
    attached_ = true;
}

// Detaches, writes the frames still pending and the end line, then closes. With no file open it
// only returns the outcome of the last recording, so it can be called again.
bool InputRecorder::Finish() {
    if (attached_) {
        if (Director::Get().GetInputObserver() == this) Director::Get().SetInputObserver(nullptr);
        if (app_) app_->SetInputRecorder(nullptr);
        clock_.Uninstall();
        attached_ = false;
        app_ = nullptr;
    }
    if (!file_) return !failed_;
    WritePendingFrames();
    Write(EndLine(frames_));
    if (std::fclose(file_) != 0) failed_ = true;
    file_ = nullptr;
    return !failed_;
}

void InputRecorder::OnFrameStarted(float dt) {
    clock_.Advance(dt);
    // Lengths 1/60, 1/60, 1/30 become a run of 2, written when the third frame arrives, and a new
    // run of 1. The comparison is exact, so only identical lengths share a run.
    if (pending_.count > 0 && pending_.dt != dt) WritePendingFrames();
    pending_.dt = dt;
    ++pending_.count;
    ++frames_;
    if (writeEveryFrame_ || pending_.count >= kFramesPerWrite) WritePendingFrames();
}

void InputRecorder::OnInputQueued(const InputEvent& event) {
    RecordedInput input;
    switch (event.kind) {
        case InputEvent::Kind::Touch:
            input.kind = RecordedInput::Kind::Touch;
            input.phase = event.phase;
            input.touchId = event.touchId;
            input.location = event.location;
            break;
        case InputEvent::Kind::Scroll:
            input.kind = RecordedInput::Kind::Scroll;
            input.location = event.location;
            input.delta = event.delta;
            break;
        case InputEvent::Kind::KeyPressed:
            input.kind = RecordedInput::Kind::KeyPressed;
            input.key = event.key;
            break;
        case InputEvent::Kind::KeyReleased:
            input.kind = RecordedInput::Kind::KeyReleased;
            input.key = event.key;
            break;
    }
    Note(input);
}

void InputRecorder::NoteTextEvent(const SDL_Event& event) {
    RecordedInput input;
    switch (event.type) {
        case SDL_TEXTINPUT:
            input.kind = RecordedInput::Kind::Text;
            input.text = event.text.text;
            // Empty typed text adds nothing, but an empty composition is kept below, since SDL
            // sends one when the composition is cleared.
            if (input.text.empty()) return;
            break;
        case SDL_TEXTEDITING:
            input.kind = RecordedInput::Kind::Composition;
            input.text = event.edit.text;
            break;
        case SDL_KEYDOWN:
            // Any key other than backspace is taken as enter, so callers must pass only these two.
            input.kind = event.key.keysym.sym == SDLK_BACKSPACE ? RecordedInput::Kind::Backspace
                                                                : RecordedInput::Kind::Enter;
            break;
        default:
            return;
    }
    Note(input);
}

void InputRecorder::NoteLifecycle(bool background) {
    RecordedInput input;
    input.kind = background ? RecordedInput::Kind::Background : RecordedInput::Kind::Foreground;
    Note(input);
}

void InputRecorder::NoteFrameSize(Size size) {
    RecordedInput input;
    input.kind = RecordedInput::Kind::FrameSize;
    input.size = size;
    Note(input);
}

// An input reaches the game at the start of the next frame: frames_ is that frame's number.
void InputRecorder::Note(RecordedInput input) {
    if (!file_) return;
    // Frames go out first, so the input's line follows the frames that ran before it. After two
    // frames it is marked 2, which the player applies before the third.
    WritePendingFrames();
    input.frame = frames_;
    Write(InputLine(input));
}

void InputRecorder::WritePendingFrames() {
    if (pending_.count == 0) return;
    Write(FramesLine(pending_));
    pending_.count = 0;
}

void InputRecorder::Write(const std::string& line) {
    // After one failure nothing more is written, and Finish reports it. Flushing each line hands
    // it to the system, so a crash of the game loses only the pending frames.
    if (!file_ || failed_) return;
    if (std::fwrite(line.data(), 1, line.size(), file_) != line.size() || std::fflush(file_) != 0)
        failed_ = true;
}

}  // namespace engine
