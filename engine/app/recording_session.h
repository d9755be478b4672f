#pragma once
// What --record FILE and --replay FILE add to a launch.
//
// Recording: the run gets a seed when none was given and a definite language, and the
// file starts with them, the content's digest, the wall clock and the writable files the
// run starts from; then every frame and input follows (InputRecorder).
//
// Replay: the file is read and checked, refused when it was made on other content, and
// the launch is set up as the recorded one was: its seeds and language, and a writable
// directory holding exactly the files the recorded run started from (a new temporary
// directory, or the --save-dir given, which must be empty: a replay never overwrites a
// player's files). Then the frames play back (InputPlayer) and the program stops.
#include <memory>
#include <string>

#include "engine/app/launch_options.h"
#include "engine/app/recording_format.h"

namespace engine {

class Application;

class RecordingSession {
  public:
    // Before the engine starts (and before the options are handed to the game): reads the
    // replay or readies the recording, and fixes `options` to match. False with `error`
    // set when the launch must stop.
    bool Prepare(LaunchOptions& options, std::string& error);
    // Runs the application's frames, recorded, replayed or plain. Returns 0, or 1 when the
    // recording could not be written or the replay went another way (logged).
    int Run(Application& app, const LaunchOptions& options);

    bool IsReplay() const { return replay_ != nullptr; }

  private:
    int RunRecorded(Application& app, const LaunchOptions& options);
    int RunReplay(Application& app, const LaunchOptions& options);

    std::unique_ptr<Recording> replay_;
    RecordingHeader header_;
};

// The files directly in `directory` (not its folders), for a recording's header. False
// with `error` set when there are more or larger ones than a recording may carry.
bool SnapshotWritableFiles(const std::string& directory, std::vector<RecordedFile>& out, std::string& error);
// Writes the files into `directory`, which must hold no file yet. False with `error` set.
bool RestoreWritableFiles(const std::string& directory, const std::vector<RecordedFile>& files,
                          std::string& error);

}  // namespace engine
