// kalvexa [--headless] [--seed N] [--save-dir DIR] [--content DIR] [--lang KOR|ENG|JPN]
//         [--frames N] [--screenshot FILE] [--engine-gallery] [--record FILE | --replay FILE]
//         [--version] [--help]
#include <SDL.h>

#include <CLI/CLI.hpp>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <string>

#include "content/kept_files.h"
#include "engine/app/application.h"
#include "engine/app/launch_options.h"
#include "engine/app/recording_session.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/render/gallery.h"
#include "engine/render/texture_cache.h"
#include "platform/content_validation.h"
#include "platform/game_launch.h"

namespace {

// Unknown options and bad values are the caller's mistake: usage, and exit code 2.
constexpr int kUsageError = 2;

// The build keeps the content in content/ next to the executable; an installed game keeps
// it in the installed content root, found by the same relative path from any prefix.
std::string DefaultContentRoot() {
    std::string base;
    if (char* path = SDL_GetBasePath()) {
        base = path;
        SDL_free(path);
    }
    std::string built = base + "content";
    std::string installed = base + KALVEXA_CONTENT_FROM_BINDIR;
    if (!std::filesystem::is_directory(built) && std::filesystem::is_directory(installed)) return installed;
    return built;
}

// The picture is written in the format its name says, so the name must say one; and it
// replaces a file, never a device or a FIFO of that name.
std::string ScreenshotFault(const std::string& path) {
    std::string extension = std::filesystem::path(path).extension().string();
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (extension != ".png" && extension != ".jpg" && extension != ".jpeg")
        return "the name must end in .png, .jpg or .jpeg";
    std::error_code failure;
    auto status = std::filesystem::symlink_status(path, failure);
    if (!failure && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status) &&
        !std::filesystem::is_symlink(status))
        return "something other than a file is there";
    return "";
}

// Returns -1 when the program should go on, or the exit code when it should stop here.
int ParseCommandLine(int argc, char** argv, engine::LaunchOptions& options) {
    CLI::App cli{"Kalvexa: a worker, a boss who withholds his wages, and a year to get them back.",
                 "kalvexa"};
    cli.add_flag("--headless", options.headless, "No window: dummy video and audio, software renderer");
    cli.add_option("--seed", options.seed, "Seed every random draw, so a run can be replayed");
    cli.add_option("--save-dir", options.saveDirectory, "Directory for settings, progress and saves");
    cli.add_option("--content", options.contentRoot,
                   "Content directory (default: content next to the program)");
    cli.add_option("--lang", options.language, "Language instead of the device's")
        ->check(CLI::IsMember({"KOR", "ENG", "JPN"}));
    cli.add_option("--frames", options.frames, "Run this many frames, then exit")
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--screenshot", options.screenshot, "Write the last frame to FILE (.png or .jpg) on exit")
        ->check(CLI::Validator(ScreenshotFault, "FILE"));
    cli.add_flag("--engine-gallery", options.engineGallery, "Show the engine gallery instead of the game");
    auto* record = cli.add_option("--record", options.record, "Record what decides the run into FILE");
    cli.add_option("--replay", options.replay, "Play the run recorded in FILE back, then stop")
        ->check(CLI::ExistingFile)
        ->excludes(record);
    cli.set_version_flag("--version", std::string("kalvexa ") + KALVEXA_VERSION,
                         "Print the version and exit");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << cli.help();
        return 0;
    } catch (const CLI::CallForVersion& version) {
        std::cout << version.what() << "\n";
        return 0;
    } catch (const CLI::ParseError& error) {
        std::cerr << "kalvexa: " << error.what() << "\n\n" << cli.help();
        return kUsageError;
    }
    options.hasSeed = cli.count("--seed") > 0;
    if (options.contentRoot.empty()) options.contentRoot = DefaultContentRoot();
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    engine::LaunchOptions options;
    int stop = ParseCommandLine(argc, argv, options);
    if (stop >= 0) return stop;
    engine::RecordingSession session;
    std::string refusal;
    if (!session.Prepare(options, refusal)) {
        std::cerr << "kalvexa: " << refusal << "\n";
        return 1;
    }

    std::srand(options.hasSeed ? options.seed : static_cast<unsigned>(std::time(nullptr)));
    // Without its content the game could only show an empty title: say so and stop.
    if (!HasGameContent(options.contentRoot)) {
        std::cerr << "kalvexa: no game content in " << options.contentRoot
                  << " (the build puts it in content/ beside the program; --content DIR names another)\n";
        return 1;
    }
    // Broken content would start a game that cannot be played: name the fault and stop.
    engine::FileSystem::Get().SetContentRoot(options.contentRoot);
    std::string contentFault = ContentFault();
    if (!contentFault.empty()) {
        std::cerr << "kalvexa: the content in " << options.contentRoot
                  << " cannot be played: " << contentFault << "\n";
        return 1;
    }
    PrepareLaunch(options);
    // Progress that cannot be kept is said at once: a directory asked for on the command
    // line stops the launch; the player's own is told of on the title.
    std::string unwritable;
    if (!engine::FileSystem::Get().PrepareWritableDirectory(unwritable)) {
        if (!options.saveDirectory.empty()) {
            std::cerr << "kalvexa: --save-dir: " << unwritable << "\n";
            return 1;
        }
        engine::Log("Progress will not be saved: %s", unwritable.c_str());
        kept_file::AddNotice("SAVE_DIR_UNUSABLE");
    }
    // Read while the window and its renderer open, which take the most of a start.
    if (!options.engineGallery) engine::TextureCache::Get().Prefetch(StartupPictures());

    engine::Application app;
    engine::ApplicationConfig config;
    config.headless = options.headless;
    config.iconPath = "images/icon.png";
    if (!app.Init(config)) return 1;

    if (options.engineGallery) {
        app.SetFirstScene(engine::CreateEngineGalleryScene);
    } else {
        StartGame(app);
    }

    int status = session.Run(app, options);
    if (!options.screenshot.empty() && !app.SaveLastFrame(options.screenshot)) {
        engine::Log("Screenshot: could not write %s", options.screenshot.c_str());
        status = 1;
    }
    app.Shutdown();
    return status;
}
