/*
 * Runs the game on its shipped content through the engine bindings and checks what reaches the
 * engine: frames in the shared cache, shuffle seeds that repeat, and a message box that can be
 * seen and tapped. The fixture starts the driver first, empties the singletons and then binds, so
 * a test has no catalogue until it calls LoadCatalogue. Singletons, hooks and random state outlive
 * a test object, so teardown puts them back for the next one.
 */
#include "platform/engine_bindings.h"

#include <gtest/gtest.h>

#include "content/game_setting.h"
#include "content/game_state.h"
#include "content/sprite_sheet_hooks.h"
#include "engine/render/sprite_frame_cache.h"
#include "state/random.h"
#include "support/driver.h"
#include "ui/custom_message_box.h"

namespace {

// The shipped content, loaded the way the game starts, with the game bound to the engine.
class EngineBindingsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        driver_ = std::make_unique<kalvexa_test::TestDriver>();
        ASSERT_TRUE(driver_->IsReady());
        GameState::Reset();
        GameSetting::Reset();
        engine::LaunchOptions options;
        BindGameToEngine(options);
    }
    void TearDown() override {
        GameState::Reset();
        GameSetting::Reset();
        SetSpriteSheetHooks(nullptr, nullptr);
        GameSetting::SetDeviceLocaleSource(nullptr);
        ResetRandom();
        driver_.reset();
    }
    void LoadCatalogue(GameSetting::Language language) {
        GameSetting::getInstance().Init();
        // The language has to be set before GameState's Init, which loads the pictures for the
        // language in force. A later change takes a Release and a second call.
        GameSetting::getInstance().SetLanguage(language);
        GameState::getInstance().Init();
    }
    std::unique_ptr<kalvexa_test::TestDriver> driver_;
};

TEST_F(EngineBindingsTest, CatalogueLoadsAndDropsTheLanguageSheetThroughTheFrameCache) {
    auto& frames = engine::SpriteFrameCache::Get();
    LoadCatalogue(GameSetting::LANGUAGE_KOR);
    ASSERT_FALSE(GameState::getInstance().GetResource("TITLE").path.empty());
    auto korean = frames.GetFrame(GameState::getInstance().GetResource("TITLE").path);
    ASSERT_NE(korean, nullptr);

    // A change of language at the title: the Korean sheet goes, the English one comes.
    GameState::getInstance().Release();
    // With this null the cache holds nothing under the title's path, so a frame found after the
    // next load must come from that load.
    EXPECT_EQ(frames.GetFrame(GameState::getInstance().GetResource("TITLE").path), nullptr);
    LoadCatalogue(GameSetting::LANGUAGE_ENG);
    auto english = frames.GetFrame(GameState::getInstance().GetResource("TITLE").path);
    ASSERT_NE(english, nullptr);
    EXPECT_NE(english->GetTexture(), korean->GetTexture());
}

TEST_F(EngineBindingsTest, SeededRunRepeatsItsShuffleSeeds) {
    engine::LaunchOptions options;
    options.hasSeed = true;
    options.seed = 77;
    BindGameToEngine(options);
    uint32_t first = ShuffleSeed();
    // Binding again with the same seed puts the sequence back at its start. Without it the second
    // call would go on from where the first one left off.
    BindGameToEngine(options);
    EXPECT_EQ(ShuffleSeed(), first);
}

TEST_F(EngineBindingsTest, KoreanMessageBoxWithTheShippedPictures) {
    LoadCatalogue(GameSetting::LANGUAGE_KOR);
    LoadSpriteSheet(GameState::getInstance().GetResourcePath("UI_PLIST"));
    auto scene = engine::Scene::Create();
    scene->AddChild(engine::LayerColor::Create({255, 255, 255, 255}), -1);
    auto box = CustomMessageBox::create(BOX_YES_NO, GameState::getInstance().GetSystemString("QUIT"), "QUIT");
    ASSERT_NE(box, nullptr);
    scene->AddChild(box, 1000);
    driver_->Run(scene);
    driver_->Step(2);
    EXPECT_TRUE(driver_->Visible(driver_->Find(GameState::getInstance().GetSystemString("YES"))));
    EXPECT_TRUE(driver_->Visible(driver_->Find(GameState::getInstance().GetSystemString("NO"))));
    const char* keep = std::getenv("KALVEXA_KEEP_SCREENSHOTS");
    // With the variable set to /tmp/shots the picture goes to
    // /tmp/shots/message_box_shipped_kor.png; unset, it is plain box.png.
    EXPECT_TRUE(driver_->Screenshot(keep ? std::string(keep) + "/message_box_shipped_kor.png" : "box.png"));
    ASSERT_TRUE(driver_->TapText(GameState::getInstance().GetSystemString("NO")));
    // The other button is looked for, since its absence shows that the whole box went and not just
    // the button tapped.
    EXPECT_EQ(driver_->Find(GameState::getInstance().GetSystemString("YES")), nullptr);
}

}  // namespace
