#pragma once
// Starts the game the way `kalvexa --headless` starts it (the same launch options, the same
// binding of the game to the engine, the same first scene), so that a game the bot plays
// is a game a player could play, and its recording replays with `kalvexa --replay`.
#include <functional>
#include <memory>
#include <string>

#include "engine/app/application.h"
#include "engine/app/launch_options.h"

namespace bot {

struct BootOptions {
    uint32_t seed = 1;
    std::string language = "KOR";
    std::string contentRoot;
    std::string writableDirectory;
    // The scene to start with instead of the game's own (the tests' screens).
    std::function<std::shared_ptr<engine::Scene>()> firstScene;
};

// Fills and publishes the launch options, binds the game, points the files at the content
// and the writable directory, prepares the launch, starts the application headless and
// sets what the game sets on it (StartGame). False (logged) when the engine cannot start.
bool BootGame(engine::Application& app, const BootOptions& options);

// Runs the first scene: the options' own, else the game's (the logo).
void StartFirstScene(engine::Application& app, const BootOptions& options);

// Drops the game's and the engine's singletons, so the next game in this process starts
// from nothing (the bot's own tests play several).
void ShutDownGame(engine::Application& app);

}  // namespace bot
