#pragma once
// How the catalogue loads and drops the interface sprite sheet of the language in force.
// The renderer installs both; with none installed (no window, tests) nothing is loaded.
#include <functional>
#include <string>

using SpriteSheetAction = std::function<void(const std::string& descriptionPath)>;

void SetSpriteSheetHooks(SpriteSheetAction load, SpriteSheetAction unload);
void LoadSpriteSheet(const std::string& descriptionPath);
void UnloadSpriteSheet(const std::string& descriptionPath);
