#pragma once
// The shipped content on the headless engine, as the main screen sees it: the catalogue of
// one language with every sprite sheet loaded, a new run, and a recording host standing
// for the main screen. For the management screens' tests, driven by real taps.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "content/game_setting.h"
#include "content/game_state.h"
#include "content/sprite_sheet_hooks.h"
#include "engine/core/director.h"
#include "engine/core/scene.h"
#include "engine/render/sprite_frame_cache.h"
#include "sound/game_sound.h"
#include "state/game_data.h"
#include "state/random.h"
#include "support/driver.h"
#include "support/recording_host.h"

class ScreenTest : public ::testing::Test {
  protected:
    void SetUp() override { Boot(GameSetting::LANGUAGE_KOR); }

    void TearDown() override {
        scene_.reset();
        if (GameData* game = GameState::getGame()) game->SetGameMain(nullptr);
        driver_.reset();
        GameState::Reset();
        GameSetting::Reset();
        GameSound::Reset();
        SetSpriteSheetHooks(nullptr, nullptr);
        SetRandomSource(nullptr);
    }

    // Starts over in another language (the tests that take screenshots in all three).
    void Boot(GameSetting::Language language) {
        scene_.reset();
        driver_.reset();
        GameState::Reset();
        GameSetting::Reset();
        GameSound::Reset();
        kalvexa_test::TestDriver::Options options;
        options.language = GameSetting::GetLanguageID(language);
        driver_ = std::make_unique<kalvexa_test::TestDriver>(options);
        ASSERT_TRUE(driver_->IsReady());
        SetSpriteSheetHooks(
            [](const std::string& path) { engine::SpriteFrameCache::Get().LoadSheet(path); },
            [](const std::string& path) { engine::SpriteFrameCache::Get().UnloadSheet(path); });
        GameSetting::getInstance().Init();
        GameSetting::getInstance().SetLanguage(language);
        GameState& state = GameState::getInstance();
        state.Init();
        for (const char* sheet : {"UI_PLIST", "GAME_PLIST", "GAME_UI_PLIST"})
            engine::SpriteFrameCache::Get().LoadSheet(state.GetResourcePath(sheet));
        GameSound::getInstance().Init();
        state.CreateGame();
        Game().NewGame();
        Game().SetGameMain(&host);
        scene_ = engine::Scene::Create();
        driver_->Run(scene_);
    }

    // Keeps the last frame under KALVEXA_KEEP_SCREENSHOTS (or the test's own directory).
    void Screenshot(const std::string& name) {
        Driver().Step();
        const char* keep = std::getenv("KALVEXA_KEEP_SCREENSHOTS");
        std::string path = (keep ? std::string(keep) + "/" : Driver().WritableDirectory()) + name + ".png";
        EXPECT_TRUE(Driver().Screenshot(path)) << path;
    }

    static const char* Text(const char* key) { return GameState::getInstance().GetSystemString(key); }
    GameData& Game() { return *GameState::getGame(); }
    kalvexa_test::TestDriver& Driver() { return *driver_; }
    engine::Scene& Scene() { return *scene_; }
    engine::Size Screen() const { return engine::Director::Get().GetVisibleSize(); }

    kalvexa_test::RecordingHost host;

  private:
    std::unique_ptr<kalvexa_test::TestDriver> driver_;
    std::shared_ptr<engine::Scene> scene_;
};
