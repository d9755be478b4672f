#pragma once
// What the command line asked for, kept where the game can read it after start-up.
// main() fills it before the first scene; nothing else writes it (tests may).
#include <string>

namespace engine {

struct LaunchOptions {
    bool headless = false;
    // --seed N: rand() is seeded with it, and the weekly mini-event shuffle derives its
    // own seed from it instead of /dev/urandom, so a whole run can be replayed.
    bool hasSeed = false;
    unsigned seed = 0;
    // The seed of the weekly shuffle's own sequence, when it differs from `seed` (a replay
    // gives both as they were recorded).
    bool hasShuffleSeed = false;
    unsigned shuffleSeed = 0;
    std::string saveDirectory;  // --save-dir, "" for the per-user directory
    std::string contentRoot;    // --content, or the content folder next to the executable
    std::string language;       // --lang: "KOR", "ENG", "JPN", or "" for the device's
    int frames = -1;            // --frames N: stop after N frames; -1 runs until quit
    std::string screenshot;     // --screenshot FILE: the last frame, PNG or JPEG by extension
    bool engineGallery = false;
    std::string record;  // --record FILE: write what decides the run (engine/app/RECORDING.md)
    std::string replay;  // --replay FILE: play a recording back, then stop
};

const LaunchOptions& GetLaunchOptions();
void SetLaunchOptions(const LaunchOptions& options);

}  // namespace engine
