#include "platform/engine_bindings.h"

#include "content/game_setting.h"
#include "content/sprite_sheet_hooks.h"
#include "engine/app/device_language.h"
#include "engine/render/sprite_frame_cache.h"
#include "state/random.h"

void BindGameToEngine(const engine::LaunchOptions& options) {
    SetSpriteSheetHooks([](const std::string& path) { engine::SpriteFrameCache::Get().LoadSheet(path); },
                        [](const std::string& path) { engine::SpriteFrameCache::Get().UnloadSheet(path); });
    GameSetting::SetDeviceLocaleSource([] { return engine::DeviceLocale(); });
    if (options.hasSeed) SeedRandom(options.seed);
}
