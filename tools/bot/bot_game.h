#pragma once
// One game played by the bot, in this process: the game booted headless as `kalvexa
// --headless` boots it, recorded as it goes, played by a policy from the first scene to a
// death, an ending or the end of the year, watched by the soft-lock detector. Frames are
// not drawn, except every Nth when screenshots are asked for.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "game_result.h"
#include "soft_lock_detector.h"

namespace bot {

struct GameSpec {
    uint32_t seed = 1;
    std::string policy = "random";
    // The difficulty the bot chooses on the settings page before its new game ("normal" or
    // "relaxed"); the random player only goes there when asked for "relaxed".
    std::string difficulty = "normal";
    // The ending the steady player aims at (0, the year's end, to 10), or -1 for none.
    int target = -1;
    std::string contentRoot;
    // The content's digest, when the caller has it ("" computes it: a few tens of ms).
    std::string contentDigest;
    std::string language = "KOR";
    // The recording written as the game goes ("" for none).
    std::string recording;
    // Every frame reaches the file at once (a game rerun to catch its crash).
    bool writeEveryFrame = false;
    // Every `screenshotEvery` frames, the frame is drawn and written into this directory.
    std::string screenshots;
    int screenshotEvery = 300;
    // The frame length: the longest the window loop makes, so a year passes in few frames.
    float frameSeconds = 0.1f;
    // The bot gives up (an unfinished game, not a failure) after this much game time.
    double maxSeconds = 6 * 3600;
    // Once the run has ended, the screens that follow (death, ending pages, title) get
    // this long to come back to the title.
    double afterEndSeconds = 120;
    SoftLockDetector::Limits limits;
    // Every action, with what the bot saw, goes to the log (stderr).
    bool trace = false;
    // The bot's own tests: at frame `faultFrame` the game process aborts ("abort"), gets a
    // segmentation fault ("segv") or an exception is thrown ("throw"); or the process aborts
    // once its games are over ("abort-at-exit", as a leak found at exit ends it), as a fault of the
    // game would; so the detectors can be shown to catch each.
    std::string fault;
    int64_t faultFrame = -1;
    // The writable directory: "" for a fresh temporary one, removed after the game; a
    // directory given is kept (and a replay needs it empty).
    std::string writableDirectory;
    // Where fresh writable directories are made ("" for /dev/shm, else the temporary one).
    std::string scratchRoot;
    // The last frame, drawn and written here when the game ends ("" for none).
    std::string lastFrame;
    // The scene to start with instead of the game's own (the detector's test screen).
    std::function<std::shared_ptr<engine::Scene>()> firstScene;
};

// Where a game's fresh writable directory goes (the root given, or /dev/shm then the
// temporary directory), the start of the names a process gives them, and the removal of
// those a process left behind when it died.
std::vector<std::string> ScratchRoots(const std::string& root);
std::string ScratchPrefix(long pid);
void RemoveScratchOf(const std::string& root, long pid);

// Plays the game. Exceptions thrown by the game are caught and reported as a failure.
GameResult PlayGame(const GameSpec& spec);

// Plays a recording of PlayGame back, booted the same way, to its end; `inspect` then sees
// the game before it is shut down, and `spec.lastFrame` gets the last frame. False with `error` set when the
// recording cannot be played or the replay went another way.
bool ReplayGame(const std::string& recording, const GameSpec& spec, const std::function<void()>& inspect,
                std::string& error);

}  // namespace bot
