#include "game_boot.h"

#include "content/game_setting.h"
#include "content/game_state.h"
#include "content/sprite_sheet_hooks.h"
#include "engine/app/clock.h"
#include "engine/app/local_time_zone.h"
#include "engine/base/files.h"
#include "engine/core/director.h"
#include "engine/core/notification_center.h"
#include "engine/render/label.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture.h"
#include "engine/render/texture_cache.h"
#include "platform/game_launch.h"
#include "scenes/scene_manager.h"
#include "sound/game_sound.h"
#include "state/random.h"

namespace bot {

bool BootGame(engine::Application& app, const BootOptions& options) {
    // Save dates in UTC: a bot game is the same game on every machine.
    engine::UseFixedUtcOffset(0);
    engine::LaunchOptions launch;
    launch.headless = true;
    launch.hasSeed = launch.hasShuffleSeed = true;
    launch.seed = launch.shuffleSeed = options.seed;
    launch.language = options.language;
    launch.contentRoot = options.contentRoot;
    launch.saveDirectory = options.writableDirectory;
    PrepareLaunch(launch);
    // The bot draws a frame in hundreds, if any: pictures are read when first drawn.
    engine::Texture::SetDeferredDecoding(true);
    // Nothing is drawn: a shared screenshot stays blank and labels are only measured until
    // a frame is drawn. The writable directory is scratch,
    // so its files need not wait for the disk.
    engine::RenderTexture::SetContentDrawing(false);
    engine::Label::SetDeferredDrawing(true);
    engine::SetDurableWrites(false);
    engine::ApplicationConfig config;
    config.headless = true;
    config.audio = false;
    if (!app.Init(config)) return false;
    StartGame(app);
    return true;
}

void StartFirstScene(engine::Application& app, const BootOptions& options) {
    if (options.firstScene) {
        engine::Director::Get().RunWithScene(options.firstScene());
    } else {
        app.StartFirstScene();
    }
}

void ShutDownGame(engine::Application& app) {
    app.Shutdown();
    GameState::Reset();
    GameSetting::Reset();
    GameSound::Reset();
    SceneManager::Reset();
    SetSpriteSheetHooks(nullptr, nullptr);
    ResetRandom();
    engine::Director::Reset();
    engine::NotificationCenter::Get().Reset();
    engine::SpriteFrameCache::Get().Clear();
    engine::TextureCache::Get().Clear();
    engine::FileSystem::Get().Reset();
    engine::SetLaunchOptions({});
    engine::SetWallClock(nullptr);
    engine::Texture::SetDeferredDecoding(false);
    engine::RenderTexture::SetContentDrawing(true);
    engine::Label::SetDeferredDrawing(false);
    engine::SetDurableWrites(true);
}

}  // namespace bot
