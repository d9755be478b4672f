// The game in the browser. The page (web/shell) has preloaded the content at /content and
// restored the writable directory from IndexedDB at /saves before this runs; then the
// browser's animation frames drive the game, and this never returns.
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <string>

#include "engine/app/application.h"
#include "engine/app/browser.h"
#include "engine/app/launch_options.h"
#include "engine/render/texture_cache.h"
#include "platform/game_launch.h"

namespace {

constexpr const char* kContentRoot = "/content";
constexpr const char* kSaveDirectory = "/saves";

// The page passes the address's ?seed=N as "--seed N": a reproducible run, as on the
// desktop's command line (the browser test plays one).
void ReadSeed(int argc, char** argv, engine::LaunchOptions& options) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string(argv[i]) != "--seed") continue;
        char* end = nullptr;
        unsigned long seed = std::strtoul(argv[i + 1], &end, 10);
        if (end == argv[i + 1] || *end != '\0') continue;
        options.hasSeed = true;
        options.seed = static_cast<unsigned>(seed);
    }
}

}  // namespace

int main(int argc, char** argv) {
    // The application outlives main: the browser keeps calling its frames.
    static engine::Application app;
    engine::LaunchOptions options;
    options.contentRoot = kContentRoot;
    options.saveDirectory = kSaveDirectory;
    ReadSeed(argc, argv, options);
    std::srand(options.hasSeed ? options.seed : static_cast<unsigned>(std::time(nullptr)));
    if (!HasGameContent(options.contentRoot)) {
        std::cerr << "kalvexa: no game content in " << options.contentRoot << "\n";
        return 1;
    }
    PrepareLaunch(options);
    engine::TextureCache::Get().Prefetch(StartupPictures());

    engine::ApplicationConfig config;
    config.iconPath = "images/icon.png";
    if (!app.Init(config)) return 1;
    StartGame(app);
    engine::browser::RunMainLoop(app);
    return 0;
}
