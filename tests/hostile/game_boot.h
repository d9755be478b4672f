#pragma once
// The game booted the way kalvexa boots it, headless, over a content root: the engine, the
// sprite sheets, the settings and the language, the design area; the caller runs the logo.
// And every singleton of the game put back, for the next boot.
#include <memory>
#include <string>

#include "content/game_setting.h"
#include "content/game_state.h"
#include "content/sprite_sheet_hooks.h"
#include "engine/app/launch_options.h"
#include "engine/render/sprite_frame_cache.h"
#include "platform/game_launch.h"
#include "scenes/scene_manager.h"
#include "sound/game_sound.h"
#include "support/driver.h"

namespace kalvexa_hostile {

inline void ResetGame() {
    SceneManager::Reset();
    GameState::Reset();
    GameSetting::Reset();
    GameSound::Reset();
    SetSpriteSheetHooks(nullptr, nullptr);
}

inline std::unique_ptr<kalvexa_test::TestDriver> BootGame(const std::string& contentRoot,
                                                          const std::string& language = "KOR") {
    ResetGame();
    auto driver = std::make_unique<kalvexa_test::TestDriver>(
        kalvexa_test::TestDriver::Options{20240101, contentRoot, language});
    SetSpriteSheetHooks([](const std::string& path) { engine::SpriteFrameCache::Get().LoadSheet(path); },
                        [](const std::string& path) { engine::SpriteFrameCache::Get().UnloadSheet(path); });
    PrepareGameLaunch(engine::GetLaunchOptions());
    StartGame(driver->App());
    return driver;
}

}  // namespace kalvexa_hostile
