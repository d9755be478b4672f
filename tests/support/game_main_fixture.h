#pragma once
// The real main screen on the shipped content, headless: the catalogue loaded as the logo
// scene loads it (settings, texts, the interface sheets, sound), a new run, and the screen
// entered through GameMain::scene() the way the scene flow enters it.
//
//     GameMainTest: Start();            // a first game, tutorial steps all done
//                   GameMain& main = Main();
//                   PassHours(8);       // real frames until eight game hours have passed
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "content/game_setting.h"
#include "content/game_state.h"
#include "content/sprite_sheet_hooks.h"
#include "engine/core/director.h"
#include "engine/render/sprite_frame_cache.h"
#include "events/event_layer.h"
#include "game/digital_clock.h"
#include "game/game_main.h"
#include "sound/game_sound.h"
#include "state/game_data.h"
#include "state/random.h"
#include "support/driver.h"

struct StartOptions {
    std::string language = "KOR";
    unsigned seed = 20240101;
    // Marks every tutorial step done, so no tip interrupts the day.
    bool skipTutorial = true;
};

class GameMainTest : public ::testing::Test {
  protected:
    void TearDown() override {
        built_.reset();
        driver_.reset();
        SetRandomSource(nullptr);
        GameState::Reset();
        GameSetting::Reset();
        GameSound::Reset();
        SetSpriteSheetHooks(nullptr, nullptr);
    }

    // Boots the engine and the catalogue and starts a new run, without entering the screen.
    GameData& Boot(const StartOptions& options = StartOptions()) {
        // One driver at a time: a test that starts several runs ends the last one first.
        main_ = nullptr;
        built_.reset();
        driver_.reset();
        SetRandomSource(nullptr);
        kalvexa_test::TestDriver::Options driverOptions;
        driverOptions.language = options.language;
        driverOptions.seed = options.seed;
        driver_ = std::make_unique<kalvexa_test::TestDriver>(driverOptions);
        SetSpriteSheetHooks(
            [](const std::string& path) { engine::SpriteFrameCache::Get().LoadSheet(path); },
            [](const std::string& path) { engine::SpriteFrameCache::Get().UnloadSheet(path); });
        GameState::Reset();
        GameSetting::Reset();
        GameSound::Reset();
        GameSetting& setting = GameSetting::getInstance();
        setting.Init();
        setting.SetLanguage(LanguageOf(options.language));
        GameState& state = GameState::getInstance();
        state.Init();
        engine::SpriteFrameCache::Get().LoadSheet(state.GetResourcePath("UI_PLIST"));
        state.SetSaveSlot(0);
        GameSound::getInstance().Init();
        state.CreateGame();
        GameData& game = *GameState::getGame();
        game.NewGame();
        if (options.skipTutorial) {
            for (int step = 0; step < GameData::kTutorialCount; ++step) game.TutorialDone(step);
        }
        return game;
    }

    // A new run on the engine and catalogue already booted (booting them first if need
    // be), for tables of cases that need no fresh engine. The old main screen's step stops
    // first; it goes when Enter replaces its scene, after the new screen is built, so the
    // sprite sheets the two share stay loaded.
    GameData& Fresh(bool skipTutorial = true) {
        if (!driver_) {
            StartOptions options;
            options.skipTutorial = skipTutorial;
            return Boot(options);
        }
        if (main_ != nullptr) main_->Unschedule();
        main_ = nullptr;
        SetRandomSource(nullptr);
        GameState::getInstance().CreateGame();
        GameData& game = *GameState::getGame();
        game.NewGame();
        if (skipTutorial) {
            for (int step = 0; step < GameData::kTutorialCount; ++step) game.TutorialDone(step);
        }
        return game;
    }

    // Builds the main screen on the run Boot started, without running a frame of it.
    GameMain& Build() {
        built_ = GameMain::scene();
        main_ = nullptr;
        for (const auto& child : built_->GetChildren()) {
            if (auto* main = dynamic_cast<GameMain*>(child.get())) main_ = main;
        }
        EXPECT_NE(main_, nullptr) << "the main screen was not built";
        return *main_;
    }

    // Enters the main screen: the one Build made, or a new one.
    GameMain& Enter() {
        if (!built_) Build();
        driver_->Run(std::move(built_));
        built_.reset();
        return *main_;
    }

    GameMain& Start(const StartOptions& options = StartOptions()) {
        Boot(options);
        return Enter();
    }

    GameMain& Main() { return *main_; }
    GameData& Game() { return *GameState::getGame(); }
    kalvexa_test::TestDriver& Driver() { return *driver_; }

    // Hours since the run began: the day counter and the clock together.
    int Clock() const { return GameState::getGame()->GetDay() * 24 + main_->GetClock()->GetHour(); }

    // Steps frames until `hours` game hours have passed (or 400 frames an hour have not
    // been enough, which fails the test).
    void PassHours(int hours) {
        int target = Clock() + hours;
        for (int frames = 0; Clock() < target; ++frames) {
            if (frames > 400 * hours) {
                ADD_FAILURE() << "the clock stood still at hour " << Clock() << ", wanted " << target;
                return;
            }
            driver_->Step(1);
        }
    }

    // Frames until the event screen shows a record or `frames` have passed.
    bool WaitForEvent(int frames = 5) {
        for (int i = 0; i < frames; ++i) {
            if (main_->GetEventLayer()->IsVisible()) return true;
            driver_->Step(1);
        }
        return main_->GetEventLayer()->IsVisible();
    }

    // Closes the event in front as its answer without consequence would, and lets its
    // callbacks run.
    void CloseEvent() {
        main_->GetEventLayer()->Close();
        driver_->Step(1);
    }

    bool HasQueued(EventType type) const {
        for (const EventData& record : main_->GetEventQueue()) {
            if (record.type == ToInt(type)) return true;
        }
        return false;
    }

    static GameSetting::Language LanguageOf(const std::string& id) {
        if (id == "ENG") return GameSetting::LANGUAGE_ENG;
        if (id == "JPN") return GameSetting::LANGUAGE_JPN;
        return GameSetting::LANGUAGE_KOR;
    }

  private:
    std::shared_ptr<engine::Scene> built_;
    std::unique_ptr<kalvexa_test::TestDriver> driver_;
    GameMain* main_ = nullptr;
};
