#pragma once
// Plays a recording back: before each recorded frame, the inputs recorded for it go in
// the way they first came (touches and keys into the director's queue, typed text to the
// field with the keyboard, trips to the background to the application), then the frame
// runs with its recorded length. The wall clock follows the frames from the recorded
// start, the window's own input is ignored, and the replay ends where the recording did.
//
//     InputPlayer player(std::move(recording));
//     player.Attach(app);     // before the first scene, as the recorder was
//     app.StartFirstScene();
//     player.Play(app);
#include <SDL.h>

#include <string>
#include <vector>

#include "engine/app/frame_clock.h"
#include "engine/app/recording_format.h"
#include "engine/core/director.h"

namespace engine {

class Application;

class InputPlayer : public InputObserver {
  public:
    explicit InputPlayer(Recording recording);
    ~InputPlayer() override;
    InputPlayer(const InputPlayer&) = delete;
    InputPlayer& operator=(const InputPlayer&) = delete;

    // Hears the director, installs the frame-following wall clock, sets the recorded
    // window size and turns the application's live input off.
    void Attach(Application& app);
    // Undoes Attach. Safe to call twice.
    void Detach();

    // Plays the next recorded frame with the inputs before it. False when nothing is left
    // or the replay cannot go on (GetError says why).
    bool PlayFrame();
    // Plays until the recording ends, the application quits or `maxFrames` frames have
    // run (negative: no limit); paced to the recorded frame lengths when `paced`.
    // Returns the frames played.
    uint64_t Play(int64_t maxFrames = -1, bool paced = false);
    // Every recorded frame and input has been played.
    bool IsFinished() const;
    uint64_t GetFramesPlayed() const { return framesStarted_; }
    const Recording& GetRecording() const { return recording_; }
    // Empty unless the game stopped taking frames where the recording ran them.
    const std::string& GetError() const { return error_; }

    void OnFrameStarted(float dt) override;
    void OnInputQueued(const InputEvent& event) override {}

  private:
    void ApplyInputsOfThisFrame();
    void Apply(const RecordedInput& input);
    bool NextFrameLength(float& dt) const;

    Recording recording_;
    Application* app_ = nullptr;
    FrameClock clock_;
    size_t nextInput_ = 0;
    size_t run_ = 0;
    uint64_t usedOfRun_ = 0;
    uint64_t framesStarted_ = 0;
    std::string error_;
};

// The SDL events that type `text` into the field with the keyboard (SDL carries at most
// 31 bytes an event; longer texts are cut between characters), what an input method
// composing `text` sends, and the field's backspace and enter keys.
std::vector<SDL_Event> TextInputEvents(const std::string& text);
SDL_Event CompositionEvent(const std::string& text);
SDL_Event EditKeyEvent(bool backspace);

}  // namespace engine
