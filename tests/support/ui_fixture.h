#pragma once
// A headless game screen over a tiny catalogue (a message box, two buttons, three texts in
// three languages), for testing the building blocks with real touches on real nodes.
#include <gtest/gtest.h>

#include <string>

#include "content/game_setting.h"
#include "content/game_state.h"
#include "engine/app/clock.h"
#include "engine/core/director.h"
#include "engine/core/notification_center.h"
#include "engine/core/scene.h"
#include "support/driver.h"

class UiTest : public ::testing::Test {
  protected:
    void SetUp() override {
        kalvexa_test::TestDriver::Options options;
        options.contentRoot = std::string(KALVEXA_TEST_FIXTURES) + "/ui";
        options.language = "KOR";
        driver_ = std::make_unique<kalvexa_test::TestDriver>(options);
        ASSERT_TRUE(driver_->IsReady());
        GameState::Reset();
        GameSetting::Reset();
        GameSetting::getInstance().Init();
        GameSetting::getInstance().SetLanguage(GameSetting::LANGUAGE_KOR);
        GameState::getInstance().Init();
        scene_ = engine::Scene::Create();
        driver_->Run(scene_);
    }

    void TearDown() override {
        engine::SetWallClock(nullptr);
        scene_.reset();
        driver_.reset();
        GameState::Reset();
        GameSetting::Reset();
    }

    // A wall clock the test moves by hand, in milliseconds.
    void UseManualClock() {
        engine::SetWallClock([this] { return nowMs_ * 1000; });
    }
    void AdvanceClock(int64_t ms) { nowMs_ += ms; }

    kalvexa_test::TestDriver& Driver() { return *driver_; }
    engine::Scene& Scene() { return *scene_; }

  private:
    std::unique_ptr<kalvexa_test::TestDriver> driver_;
    std::shared_ptr<engine::Scene> scene_;
    int64_t nowMs_ = 1'700'000'000'000;
};
