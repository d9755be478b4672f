/*
 * Hands the engine's services to the game's code as callbacks, so that code need not call the
 * engine itself. PrepareLaunch runs this before the settings are initialised and loaded.
 */
#include "platform/engine_bindings.h"

#include <string>

#include "content/game_setting.h"
#include "content/sprite_sheet_hooks.h"
#include "engine/app/device_language.h"
#include "engine/render/sprite_frame_cache.h"
#include "state/random.h"

void BindGameToEngine(const engine::LaunchOptions& options) {
    SetSpriteSheetHooks([](const std::string& path) { engine::SpriteFrameCache::Get().LoadSheet(path); },
                        [](const std::string& path) { engine::SpriteFrameCache::Get().UnloadSheet(path); });
    if (options.language.empty()) {
        GameSetting::SetDeviceLocaleSource([] { return engine::DeviceLocale(); });
    } else {
        // --lang, and a replay's recorded language, stand for the device's.
        std::string locale = options.language == "KOR"   ? "ko_KR"
                             : options.language == "JPN" ? "ja_JP"
                                                         : "en_US";
        // Captured by copy, because the callback outlives this local string.
        GameSetting::SetDeviceLocaleSource([locale] { return locale; });
    }
    // Without a shuffle seed of its own, the run uses one seed for both.
    if (options.hasSeed)
        SeedRandom(options.seed, options.hasShuffleSeed ? options.shuffleSeed : options.seed);
}
