/*
 * Runs share requests and pause changes against the real game singletons and checks what a player
 * or another program would notice. Shares are observed through the log: the fixture's sink keeps
 * each line that starts with "Share:" and notes at that moment whether the screenshot file exists.
 * A share with a picture needs a main screen set on the game and some frames to finish, while the
 * others finish inside the call. The pause tests compare the director's animation, the music's
 * state and the game's own paused flag as the game goes to the background and returns.
 */
#include "platform/share_and_pause.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "content/game_setting.h"
#include "content/game_state.h"
#include "engine/app/application.h"
#include "engine/audio/audio_engine.h"
#include "engine/base/log.h"
#include "engine/core/director.h"
#include "engine/core/scene.h"
#include "platform/share_notice.h"
#include "sound/game_sound.h"
#include "state/game_data.h"
#include "support/driver.h"
#include "support/recording_host.h"

namespace {

class ShareAndPauseTest : public ::testing::Test {
  protected:
    void SetUp() override {
        driver_ = std::make_unique<kalvexa_test::TestDriver>();
        ASSERT_TRUE(driver_->IsReady());
        // The singletons outlive a test, so they are reset before use. The language is chosen
        // before the game state is initialised and a game created, and the expected share text
        // below is the Korean one.
        GameState::Reset();
        GameSetting::Reset();
        GameSound::Reset();
        GameSetting::getInstance().SetLanguage(GameSetting::LANGUAGE_KOR);
        GameState::getInstance().Init();
        GameSound::getInstance().Init();
        GameState::getInstance().CreateGame();
        scene_ = engine::Scene::Create();
        layer_ = engine::Layer::Create();
        scene_->AddChild(layer_);
        driver_->Run(scene_);
        // Installed last, so lines logged during the setup are not collected. It captures this
        // fixture, which is why TearDown removes it first.
        engine::SetLogSink([this](const std::string& line) {
            if (line.rfind("Share:", 0) == 0) {
                shares_.push_back(line);
                // Recorded while the line is being logged: checking after the test's steps could
                // not tell a picture written in time from one written late. Both vectors grow
                // together, so an index means the same share in each.
                screenshotAtShare_.push_back(std::filesystem::exists(ScreenshotPath()));
            }
        });
    }
    void TearDown() override {
        engine::SetLogSink(nullptr);
        // The nodes are released while the driver is still there, and the singletons are reset
        // only after it has gone.
        layer_.reset();
        scene_.reset();
        driver_.reset();
        GameSound::Reset();
        GameState::Reset();
        GameSetting::Reset();
    }

    std::string ScreenshotPath() const { return driver_->WritableDirectory() + "screenshot.jpg"; }
    engine::Node* Notice() const { return layer_->GetChildByName(kShareNoticeName); }
    // Everything on the layer except the notice counts as a blocker. This holds because the layer
    // starts empty and the tests add their own nodes to the scene instead.
    int Blockers() const { return static_cast<int>(layer_->GetChildren().size()) - (Notice() ? 1 : 0); }

    std::unique_ptr<kalvexa_test::TestDriver> driver_;
    std::shared_ptr<engine::Scene> scene_;
    std::shared_ptr<engine::Layer> layer_;
    std::vector<std::string> shares_;
    std::vector<bool> screenshotAtShare_;
};

TEST_F(ShareAndPauseTest, TheTitleSharesTheTextOnceWithoutAPictureAndLeavesNoBlocker) {
    GameState::getInstance().ShareChooser(layer_.get(), false);

    ASSERT_EQ(shares_.size(), 1u);
    const std::string expected = std::string("Share: [칼벡사] | 칼벡사 ") + StoreLink() + " | no picture";
    // Searching backwards from position 0 can only match at the start, so this is a prefix test;
    // whatever follows the picture field is left open.
    EXPECT_EQ(shares_[0].rfind(expected, 0), 0u) << shares_[0];
    EXPECT_FALSE(GameState::getInstance().IsSharing());
    EXPECT_EQ(Blockers(), 0);
    // The notice says where the text went, and goes away by itself.
    ASSERT_NE(Notice(), nullptr);
    EXPECT_TRUE(driver_->Visible(Notice()));
    driver_->StepSeconds(4);
    EXPECT_EQ(Notice(), nullptr);
}

TEST_F(ShareAndPauseTest, ThePictureIsWrittenBeforeItIsSharedAndTouchesWaitForIt) {
    kalvexa_test::RecordingHost host;
    auto screen = engine::LayerColor::Create({200, 40, 40, 255});
    // Order -1 puts the screen behind the layer, and as a child of the scene it does not disturb
    // the blocker count.
    scene_->AddChild(screen, -1);
    host.screenNode = screen.get();
    GameState::getGame()->SetGameMain(&host);
    // The temporary stream closes at the end of this statement, so the old file is on disk before
    // the share starts. It holds 16 bytes, so the size check of more than 100 below passes only
    // once it has been replaced.
    std::ofstream(ScreenshotPath()) << "an older picture";

    GameState::getInstance().ShareChooser(layer_.get(), true);
    EXPECT_TRUE(GameState::getInstance().IsSharing());
    EXPECT_EQ(Blockers(), 1);
    // Nothing may be logged yet: the call only starts the work, and the picture is finished during
    // the two frames that follow.
    EXPECT_TRUE(shares_.empty());
    driver_->Step(2);

    ASSERT_EQ(shares_.size(), 1u);
    EXPECT_NE(shares_[0].find("picture " + ScreenshotPath()), std::string::npos) << shares_[0];
    EXPECT_EQ(shares_[0].find("(missing)"), std::string::npos);
    EXPECT_TRUE(screenshotAtShare_[0]);
    EXPECT_GT(std::filesystem::file_size(ScreenshotPath()), 100u);
    EXPECT_EQ(Blockers(), 0);
    // The host is a local object, so the game has to let go of its pointer before the test
    // returns.
    GameState::getGame()->SetGameMain(nullptr);
}

TEST_F(ShareAndPauseTest, APictureThatCannotBeWrittenIsNotSharedNorAnOlderOne) {
    kalvexa_test::RecordingHost host;
    auto screen = engine::LayerColor::Create({200, 40, 40, 255});
    scene_->AddChild(screen, -1);
    host.screenNode = screen.get();
    GameState::getGame()->SetGameMain(&host);
    // A folder where the picture should go: nothing can be written there.
    std::filesystem::create_directory(ScreenshotPath());
    // A file inside makes the folder non-empty, so a plain delete of the path fails too and the
    // way stays blocked.
    std::ofstream(ScreenshotPath() + "/keep") << "x";

    GameState::getInstance().ShareChooser(layer_.get(), true);
    driver_->Step(2);

    ASSERT_EQ(shares_.size(), 1u);
    EXPECT_NE(shares_[0].find("| no picture |"), std::string::npos) << shares_[0];
    EXPECT_EQ(Blockers(), 0);
    GameState::getGame()->SetGameMain(nullptr);
}

TEST_F(ShareAndPauseTest, AShareWithAPictureButNoMainScreenSharesTheText) {
    // No main screen has been set, so there is nothing to wait for: the text is logged within this
    // call, without a frame being stepped.
    GameState::getInstance().ShareChooser(layer_.get(), true);
    ASSERT_EQ(shares_.size(), 1u);
    EXPECT_NE(shares_[0].find("| no picture |"), std::string::npos);
    EXPECT_EQ(Blockers(), 0);
}

TEST_F(ShareAndPauseTest, ASecondRequestWhileAShareIsPreparedIsIgnored) {
    kalvexa_test::RecordingHost host;
    auto screen = engine::LayerColor::Create({0, 0, 0, 255});
    scene_->AddChild(screen, -1);
    host.screenNode = screen.get();
    GameState::getGame()->SetGameMain(&host);
    GameState::getInstance().ShareChooser(layer_.get(), true);
    GameState::getInstance().ShareChooser(layer_.get(), true);
    // The last request wants no picture and could finish at once, yet it has to be dropped as well
    // while the first is under way.
    GameState::getInstance().ShareChooser(layer_.get(), false);
    driver_->Step(3);
    EXPECT_EQ(shares_.size(), 1u);
    GameState::getGame()->SetGameMain(nullptr);
}

TEST_F(ShareAndPauseTest, PauseIsKeptThroughBackgroundAndForeground) {
    engine::Director& director = engine::Director::Get();
    GameSound& sound = GameSound::getInstance();
    GameState& state = GameState::getInstance();
    sound.PlayMusic("BGM_TITLE", true);
    // Asks for the music id on each call instead of keeping one, so it follows whatever the sound
    // object currently plays.
    auto musicState = [&] { return engine::AudioEngine::Get().GetState(sound.GetMusicId()); };

    state.PauseGame();
    EXPECT_TRUE(state.IsPaused());
    EXPECT_FALSE(director.IsAnimating());
    // The round trip must not act as a resume: the player's pause outlasts it and only ResumeGame
    // ends it.
    GameEnterBackground();
    GameEnterForeground();
    EXPECT_FALSE(director.IsAnimating());
    EXPECT_TRUE(state.IsPaused());
    EXPECT_EQ(musicState(), engine::AudioState::Paused);

    state.ResumeGame();
    EXPECT_FALSE(state.IsPaused());
    EXPECT_TRUE(director.IsAnimating());
    EXPECT_EQ(musicState(), engine::AudioState::Playing);
}

TEST_F(ShareAndPauseTest, BackgroundStopsAnUnpausedGameAndTheForegroundRestartsIt) {
    engine::Director& director = engine::Director::Get();
    GameSound& sound = GameSound::getInstance();
    sound.PlayMusic("BGM_TITLE", true);
    GameEnterBackground();
    EXPECT_FALSE(director.IsAnimating());
    // Going to the background stops the director without setting the paused flag. That difference
    // is what lets the foreground restart this game but not one the player paused.
    EXPECT_FALSE(GameState::getInstance().IsPaused());
    uint64_t frames = director.GetFrameCount();
    // Five steps are asked for while the director is stopped, and the frame count must not move.
    // After the return one step adds exactly one frame.
    driver_->Step(5);
    EXPECT_EQ(director.GetFrameCount(), frames);
    EXPECT_EQ(engine::AudioEngine::Get().GetState(sound.GetMusicId()), engine::AudioState::Paused);
    GameEnterForeground();
    EXPECT_TRUE(director.IsAnimating());
    driver_->Step(1);
    EXPECT_EQ(director.GetFrameCount(), frames + 1);
}

}  // namespace
