#pragma once
// The game booted for a benchmark as the scene flow leaves it on entering the main screen:
// the engine (headless with the software renderer, or a real window when asked for), the
// shipped content of the build, a new run with its tutorial done, and the main screen
// running. Shared by the main-screen benchmarks.
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "content/game_setting.h"
#include "content/game_state.h"
#include "engine/app/application.h"
#include "engine/app/launch_options.h"
#include "engine/base/files.h"
#include "engine/core/director.h"
#include "engine/render/font_provider.h"
#include "engine/render/sprite_frame_cache.h"
#include "game/game_main.h"
#include "platform/engine_bindings.h"
#include "sound/game_sound.h"
#include "state/game_data.h"

struct GameBenchBoot {
    engine::Application app;
    std::string writable;
    GameMain* main = nullptr;

    // The content directory beside the benchmarks' own (build/content for build/bench).
    static std::string ContentRoot() {
        std::error_code error;
        std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
        return (self.parent_path().parent_path() / "content").string();
    }

    bool Open(bool window) {
        char pattern[] = "/tmp/kalvexa-bench-XXXXXX";
        writable = std::string(mkdtemp(pattern)) + "/";
        engine::LaunchOptions options;
        options.headless = !window;
        options.hasSeed = true;
        options.seed = 1;
        options.contentRoot = ContentRoot();
        options.saveDirectory = writable;
        options.language = "KOR";
        engine::SetLaunchOptions(options);
        BindGameToEngine(options);
        engine::FileSystem::Get().SetContentRoot(options.contentRoot);
        engine::FileSystem::Get().SetWritablePath(writable);
        engine::FontProvider::SetLanguage(options.language);
        engine::ApplicationConfig config;
        config.headless = !window;
        if (!app.Init(config)) return false;

        GameSetting& setting = GameSetting::getInstance();
        setting.Init();
        setting.SetLanguage(GameSetting::LANGUAGE_KOR);
        GameState& state = GameState::getInstance();
        state.Init();
        engine::SpriteFrameCache::Get().LoadSheet(state.GetResourcePath("UI_PLIST"));
        state.SetSaveSlot(0);
        GameSound::getInstance().Init();
        state.CreateGame();
        GameData& game = *GameState::getGame();
        game.NewGame();
        for (int step = 0; step < GameData::kTutorialCount; ++step) game.TutorialDone(step);

        auto scene = GameMain::scene();
        for (const auto& child : scene->GetChildren()) {
            if (auto* screen = dynamic_cast<GameMain*>(child.get())) main = screen;
        }
        engine::Director::Get().RunWithScene(scene);
        app.RunFrame(1.0f / 60);
        return main != nullptr;
    }

    void Close() {
        main = nullptr;
        app.Shutdown();
        GameState::Reset();
        GameSetting::Reset();
        GameSound::Reset();
        std::filesystem::remove_all(writable);
    }
};
