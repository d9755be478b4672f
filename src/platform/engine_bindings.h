#pragma once
// Where the game's rules meet the platform at start-up: the catalogue loads its sprite
// sheets through the renderer's frame cache, the settings ask the device for its language
// (or take the one --lang names), and a reproducible run (--seed) seeds the game's draws
// and its weekly shuffle.
#include "engine/app/launch_options.h"

void BindGameToEngine(const engine::LaunchOptions& options);
