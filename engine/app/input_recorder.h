#pragma once
// Writes a recording (engine/app/RECORDING.md) while the game runs: the header first,
// then each frame's length and each input as it enters the engine, then the end line.
//
//     InputRecorder recorder;
//     if (!recorder.Open(path, header, error)) ...
//     recorder.Attach(app);   // before the first scene: the wall clock follows the frames
//     app.Run();
//     recorder.Finish();
//
// Lines reach the file as they are written, an input at once, runs of frames at least
// every second of play, so a run that dies leaves a recording of all but its last moments
// (SetWriteEveryFrame leaves all of it, for a run that is expected to crash).
#include <SDL.h>

#include <cstdio>
#include <string>

#include "engine/app/frame_clock.h"
#include "engine/app/recording_format.h"
#include "engine/core/director.h"

namespace engine {

class Application;

class InputRecorder : public InputObserver {
  public:
    InputRecorder() = default;
    ~InputRecorder() override;
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    // Creates (or replaces) the file and writes the header. False with `error` set.
    bool Open(const std::string& path, const RecordingHeader& header, std::string& error);
    bool IsOpen() const { return file_ != nullptr; }
    // Hears the director and `app` (null: the director alone), and installs the wall clock
    // that follows the frames from the header's start time.
    void Attach(Application* app);
    // Writes the frames not yet written and the end line, closes the file, stops hearing
    // and gives the system clock back. False when a write failed. Safe to call twice.
    bool Finish();

    void SetWriteEveryFrame(bool every) { writeEveryFrame_ = every; }
    uint64_t GetFrameCount() const { return frames_; }

    // ---- what the engine tells it
    void OnFrameStarted(float dt) override;
    void OnInputQueued(const InputEvent& event) override;
    // An SDL event the text field with the keyboard took.
    void NoteTextEvent(const SDL_Event& event);
    void NoteLifecycle(bool background);
    void NoteFrameSize(Size size);

  private:
    void Note(RecordedInput input);
    void WritePendingFrames();
    void Write(const std::string& line);

    std::FILE* file_ = nullptr;
    bool failed_ = false;
    bool writeEveryFrame_ = false;
    uint64_t frames_ = 0;
    FrameRun pending_;
    FrameClock clock_;
    int64_t clockStart_ = 0;
    Application* app_ = nullptr;
    bool attached_ = false;
};

}  // namespace engine
