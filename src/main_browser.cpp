// The game in the browser. The page (web/shell) has preloaded the content at /content and
// restored the writable directory from IndexedDB at /saves before this runs; then the
// browser's animation frames drive the game, and this never returns.
#include <cstdlib>
#include <ctime>
#include <iostream>

#include "engine/app/application.h"
#include "engine/app/browser.h"
#include "engine/app/launch_options.h"
#include "engine/render/texture_cache.h"
#include "platform/game_launch.h"

namespace {

constexpr const char* kContentRoot = "/content";
constexpr const char* kSaveDirectory = "/saves";

}  // namespace

int main() {
    // The application outlives main: the browser keeps calling its frames.
    static engine::Application app;
    engine::LaunchOptions options;
    options.contentRoot = kContentRoot;
    options.saveDirectory = kSaveDirectory;
    std::srand(static_cast<unsigned>(std::time(nullptr)));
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
