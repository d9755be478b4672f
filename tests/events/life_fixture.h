#pragma once
// The real game's content booted headless, with a fresh run whose main screen is a
// RecordingHost: what the weekend, the chance events, the shop and the endings are tested
// on. The sheets the main screen loads are loaded too, so every picture is there.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>

#include "content/game_setting.h"
#include "content/game_state.h"
#include "content/sprite_sheet_hooks.h"
#include "engine/core/director.h"
#include "engine/core/scene.h"
#include "platform/engine_bindings.h"
#include "sound/game_sound.h"
#include "state/game_data.h"
#include "state/random.h"
#include "support/driver.h"
#include "support/recording_host.h"

class LifeTest : public ::testing::Test {
  protected:
    void SetUp() override { Boot(GameSetting::LANGUAGE_KOR); }

    void TearDown() override { ShutDown(); }

    // Starts over in another language (screenshots in all three).
    void Boot(GameSetting::Language language) {
        ShutDown();
        static const char* const kIDs[] = {"KOR", "ENG", "JPN"};
        kalvexa_test::TestDriver::Options options;
        options.language = kIDs[language];
        driver_ = std::make_unique<kalvexa_test::TestDriver>(options);
        ASSERT_TRUE(driver_->IsReady());
        BindGameToEngine(engine::GetLaunchOptions());
        GameSetting::Reset();
        GameSetting::getInstance().Init();
        GameSetting::getInstance().SetLanguage(language);
        GameState::Reset();
        GameState& state = GameState::getInstance();
        state.Init();
        LoadSpriteSheet(state.GetResourcePath("UI_PLIST"));
        LoadSpriteSheet(state.GetResourcePath("GAME_PLIST"));
        LoadSpriteSheet(state.GetResourcePath("GAME_UI_PLIST"));
        GameSound::Reset();
        GameSound::getInstance().Init();
        state.CreateGame();
        game_ = GameState::getGame();
        game_->NewGame();
        game_->SetGameMain(&host_);
        scene_ = engine::Scene::Create();
        driver_->Run(scene_);
    }

    void ShutDown() {
        if (!driver_) return;
        SetRandomSource(nullptr);
        ResetRandom();
        scene_.reset();
        driver_->Step(1);
        GameState::Reset();
        GameSound::Reset();
        GameSetting::Reset();
        SetSpriteSheetHooks(nullptr, nullptr);
        GameSetting::SetDeviceLocaleSource(nullptr);
        driver_.reset();
        host_ = kalvexa_test::RecordingHost();
    }

    // Every GameRand answers the next of these (and fails the test when they run out).
    void ScriptDraws(std::deque<int> draws) {
        draws_ = std::move(draws);
        SetRandomSource([this](int n) {
            if (draws_.empty()) {
                ADD_FAILURE() << "one draw more than scripted (of " << n << ")";
                return 0;
            }
            int d = draws_.front();
            draws_.pop_front();
            EXPECT_LT(d, n);
            return d;
        });
    }

    void SetMoney(int money) { game_->SetPlayerAsset(GameData::ASSET_MONEY, money); }
    int Money() const { return game_->GetPlayerAsset(GameData::ASSET_MONEY); }
    void SetSkill(const char* id, int level) {
        Skill* skill = game_->FindSkill(id);
        ASSERT_NE(skill, nullptr) << id;
        skill->SetLevel(level);
    }
    const char* Text(const char* key) { return GameState::getInstance().GetSystemString(key); }

    // Where the test keeps a screenshot (KALVEXA_KEEP_SCREENSHOTS keeps it after the run).
    void Shot(const std::string& name) {
        const char* keep = std::getenv("KALVEXA_KEEP_SCREENSHOTS");
        std::string path = keep != nullptr ? std::string(keep) + "/" + name + ".png" : name + ".png";
        EXPECT_TRUE(driver_->Screenshot(path)) << path;
    }

    kalvexa_test::TestDriver& Driver() { return *driver_; }
    engine::Scene& Scene() { return *scene_; }
    engine::Size Screen() const { return engine::Director::Get().GetVisibleSize(); }

    std::unique_ptr<kalvexa_test::TestDriver> driver_;
    std::shared_ptr<engine::Scene> scene_;
    GameData* game_ = nullptr;
    kalvexa_test::RecordingHost host_;
    std::deque<int> draws_;
};
