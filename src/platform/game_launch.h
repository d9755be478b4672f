#pragma once
// The launch of the game, around the engine's own start: the settings and the language
// before the window opens; then the design area, the frame interval, the life cycle and
// the window's close button, and the logo as the first scene.
#include <string>
#include <vector>

#include "engine/app/application.h"
#include "engine/app/launch_options.h"
#include "engine/core/director.h"

// Whether `contentRoot` holds the game's content (its data folder): without it the game
// could only show an empty title.
bool HasGameContent(const std::string& contentRoot);
// Reads the language list and the stored settings; --lang chooses the language for this
// run; the font follows the language.
void PrepareGameLaunch(const engine::LaunchOptions& options);
// Everything a launch sets before the engine starts, for `kalvexa` and for the programs
// that launch the game as it does (the bot, the benchmarks): the launch options, the
// game's bindings to the engine, where the content and the saves are, then
// PrepareGameLaunch.
void PrepareLaunch(const engine::LaunchOptions& options);
// The pictures the logo and the title show first (the logo, both interface sheets, the
// title's backdrop), which can be read while the window opens.
std::vector<std::string> StartupPictures();
// Everything the game sets on the started application before its first frame, the scene
// manager as the screens' way between scenes among it.
void StartGame(engine::Application& app);

struct DesignArea {
    engine::Size size;
    engine::ResolutionPolicy policy;
};
// The wide design area covering the screen, unless the screen is a phone's shape or
// taller: then the whole portrait design, with bars where the shape differs.
DesignArea ChooseDesignArea(engine::Size frame);
