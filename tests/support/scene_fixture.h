#pragma once
// The game as the player starts it, headless: the launch's settings and language, the logo
// scene, the loading, and the title, on the shipped content in a fresh save directory.
//
//     SceneTest: Launch("KOR");          // logo → title
//                PutSave("seeds/week-three.sav");
//                Driver().TapText(Text("GAME_LOAD"));
//                Active<GameMain>();      // the main screen's layer, or null
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "content/game_setting.h"
#include "content/game_state.h"
#include "content/sprite_sheet_hooks.h"
#include "engine/app/launch_options.h"
#include "engine/base/log.h"
#include "engine/core/director.h"
#include "engine/render/sprite_frame_cache.h"
#include "platform/game_launch.h"
#include "scenes/logo_scene.h"
#include "scenes/scene_manager.h"
#include "scenes/tomb_scene.h"
#include "sound/game_sound.h"
#include "state/random.h"
#include "support/driver.h"

class SceneTest : public ::testing::Test {
  protected:
    void TearDown() override {
        engine::SetLogSink(nullptr);
        // The scenes go first: leaving a scene may still write progress or settings.
        driver_.reset();
        SceneManager::Reset();
        GameState::Reset();
        GameSetting::Reset();
        GameSound::Reset();
        SetSpriteSheetHooks(nullptr, nullptr);
        SetRandomSource(nullptr);
        Tomb::SetPage(0);
    }

    // Boots the engine in a fresh save directory; nothing of the game runs yet.
    void Boot(const std::string& language = "KOR") {
        driver_.reset();
        SceneManager::Reset();
        GameState::Reset();
        GameSetting::Reset();
        GameSound::Reset();
        Tomb::SetPage(0);
        kalvexa_test::TestDriver::Options options;
        options.language = language;
        driver_ = std::make_unique<kalvexa_test::TestDriver>(options);
        SetSpriteSheetHooks(
            [](const std::string& path) { engine::SpriteFrameCache::Get().LoadSheet(path); },
            [](const std::string& path) { engine::SpriteFrameCache::Get().UnloadSheet(path); });
        engine::SetLogSink([this](const std::string& line) { log_.push_back(line); });
    }

    // From the logo to the title, as `kalvexa` starts: files put in the save directory
    // before this are what the game finds.
    void Launch(const std::string& language = "KOR") {
        if (!driver_) Boot(language);
        engine::LaunchOptions options = engine::GetLaunchOptions();
        options.language = language;
        PrepareGameLaunch(options);
        StartGame(driver_->App());
        driver_->Run(Logo::scene());
        driver_->StepSeconds(0.2f);
    }

    kalvexa_test::TestDriver& Driver() { return *driver_; }
    std::string Dir() const { return driver_->WritableDirectory(); }
    static std::string Text(const std::string& key) { return GameState::getInstance().GetSystemString(key); }

    // The scene's layer of type T, or null when another scene is in front.
    template <class T>
    T* Active() const {
        engine::Scene* scene = engine::Director::Get().GetActiveScene();
        if (!scene) return nullptr;
        for (const auto& child : scene->GetChildren()) {
            if (auto* layer = dynamic_cast<T*>(child.get())) return layer;
        }
        return nullptr;
    }

    // Labels showing `text` that the player can see.
    int VisibleCount(const std::string& text) const {
        int n = 0;
        for (engine::Node* node : driver_->FindAll(text)) n += driver_->Visible(node) ? 1 : 0;
        return n;
    }

    static std::string Fixture(const std::string& name) {
        return std::string(KALVEXA_TEST_FIXTURES) + "/saves/" + name;
    }
    static std::string ReadFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    void WriteFile(const std::string& name, const std::string& bytes) {
        std::ofstream(Dir() + name, std::ios::binary) << bytes;
    }
    // A save from the corpus as the slot (or as another file of the save directory).
    void PutSave(const std::string& fixture, const std::string& as = "game0.sav") {
        WriteFile(as, ReadFile(Fixture(fixture)));
    }
    bool Exists(const std::string& name) const { return std::ifstream(Dir() + name).good(); }

    // Writes a screenshot where KALVEXA_KEEP_SCREENSHOTS says, or into the save directory.
    void Screenshot(const std::string& name) {
        const char* keep = std::getenv("KALVEXA_KEEP_SCREENSHOTS");
        std::string path = (keep ? std::string(keep) + "/" : Dir()) + name + ".png";
        EXPECT_TRUE(driver_->Screenshot(path)) << path;
    }

    std::vector<std::string> log_;

  private:
    std::unique_ptr<kalvexa_test::TestDriver> driver_;
};
