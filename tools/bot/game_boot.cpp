#include "game_boot.h"

#include "content/game_setting.h"
#include "content/game_state.h"
#include "content/sprite_sheet_hooks.h"
#include "engine/app/clock.h"
#include "engine/app/files.h"
#include "engine/audio/audio_engine.h"
#include "engine/core/director.h"
#include "engine/core/notification_center.h"
#include "engine/render/font_provider.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture.h"
#include "engine/render/texture_cache.h"
#include "game/game_main.h"
#include "platform/engine_bindings.h"
#include "scenes/scene_manager.h"
#include "sound/game_sound.h"
#include "state/game_data.h"
#include "state/random.h"

namespace bot {

bool BootGame(engine::Application& app, const BootOptions& options) {
    engine::LaunchOptions launch;
    launch.headless = true;
    launch.hasSeed = launch.hasShuffleSeed = true;
    launch.seed = launch.shuffleSeed = options.seed;
    launch.language = options.language;
    launch.contentRoot = options.contentRoot;
    launch.saveDirectory = options.writableDirectory;
    engine::SetLaunchOptions(launch);
    BindGameToEngine(launch);
    engine::FileSystem& files = engine::FileSystem::Get();
    files.SetContentRoot(options.contentRoot);
    files.SetWritablePath(options.writableDirectory);
    engine::FontProvider::SetLanguage(options.language);
    // The bot draws a frame in hundreds, if any: pictures are read when first drawn.
    engine::Texture::SetDeferredDecoding(true);
    engine::ApplicationConfig config;
    config.headless = true;
    return app.Init(config);
}

namespace {

std::shared_ptr<engine::Scene> MainScreenOnANewRun() {
    GameSetting& setting = GameSetting::getInstance();
    setting.Init();
    setting.Load();
    GameState& state = GameState::getInstance();
    state.Init();
    engine::SpriteFrameCache::Get().LoadSheet(state.GetResourcePath("UI_PLIST"));
    state.SetSaveSlot(0);
    GameSound::getInstance().Init();
    state.CreateGame();
    GameState::getGame()->NewGame();
    return GameMain::scene();
}

}  // namespace

void StartFirstScene(engine::Application& app, const BootOptions& options) {
    if (options.firstScene) {
        engine::Director::Get().RunWithScene(options.firstScene());
    } else if (app.HasFirstScene()) {
        app.StartFirstScene();
    } else {
        engine::Director::Get().RunWithScene(MainScreenOnANewRun());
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
}

}  // namespace bot
