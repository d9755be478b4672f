#pragma once
// The event screen over the shipped content, headless, on a fresh run whose main screen is a
// RecordingHost. A test shows a record with Show() and answers it as a player would.
//
//     class MyTest : public EventTest {};
//     TEST_F(MyTest, Something) {
//         Show(EventType::Dung);
//         ASSERT_TRUE(Driver().TapText(Text("DAMN")));
//         EXPECT_FALSE(Layer().IsVisible());
//     }
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/game_setting.h"
#include "content/game_state.h"
#include "content/sprite_sheet_hooks.h"
#include "engine/core/director.h"
#include "engine/core/scene.h"
#include "engine/render/sprite_frame_cache.h"
#include "events/event_layer.h"
#include "sound/game_sound.h"
#include "state/game_data.h"
#include "state/random.h"
#include "support/driver.h"
#include "support/recording_host.h"
#include "ui/item_layer.h"

class EventTest : public ::testing::Test {
  protected:
    // The language the test plays in; derived fixtures may override before SetUp.
    virtual GameSetting::Language TestLanguage() const { return GameSetting::LANGUAGE_KOR; }

    void SetUp() override { Boot(TestLanguage()); }

    // Starts over from nothing in a language (the tests that go through all three).
    void Boot(GameSetting::Language language) {
        ShutDown();
        language_ = language;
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
        GameSound::getInstance().Init();
        // The sheets the logo scene and the main screen load.
        for (const char* sheet : {"UI_PLIST", "GAME_PLIST", "GAME_UI_PLIST"})
            engine::SpriteFrameCache::Get().LoadSheet(state.GetResourcePath(sheet));
        state.CreateGame();
        Game().NewGame();
        Game().SetGameMain(&host);

        scene_ = engine::Scene::Create();
        layer_ = EventLayer::create();
        ASSERT_NE(layer_, nullptr);
        layer_->SetVisible(false);
        scene_->AddChild(layer_, 100);
        host.eventLayer = layer_.get();
        // The main screen's item list, which an event opens for an item excuse.
        items_ = ItemLayer::create();
        ASSERT_NE(items_, nullptr);
        items_->SetVisible(false);
        scene_->AddChild(items_, 101);
        host.itemLayer = items_.get();
        driver_->Run(scene_);
    }

    void TearDown() override { ShutDown(); }

    void ShutDown() {
        SetRandomSource(nullptr);
        host.eventLayer = nullptr;
        host.itemLayer = nullptr;
        layer_.reset();
        items_.reset();
        scene_.reset();
        driver_.reset();
        GameState::Reset();
        GameSetting::Reset();
        GameSound::Reset();
        SetSpriteSheetHooks(nullptr, nullptr);
    }

    kalvexa_test::TestDriver& Driver() { return *driver_; }
    engine::Scene& Scene() { return *scene_; }
    EventLayer& Layer() { return *layer_; }
    ItemLayer& Items() { return *items_; }
    GameData& Game() { return *GameState::getGame(); }
    static std::string Text(const char* key) { return GameState::getInstance().GetSystemString(key); }

    // Keeps a screenshot when KALVEXA_KEEP_SCREENSHOTS names a folder (the name gets the
    // language); false only when writing fails.
    bool Shot(const std::string& name) {
        const char* keep = std::getenv("KALVEXA_KEEP_SCREENSHOTS");
        if (keep == nullptr) return true;
        static const char* const kIDs[] = {"kor", "eng", "jpn"};
        // The driver reads a relative path inside its own writable folder; a folder named
        // on the command line is the shell's.
        std::string folder = std::filesystem::absolute(keep).string();
        return driver_->Screenshot(folder + "/" + name + "_" + kIDs[language_] + ".png");
    }

    // Shows a record on the screen and lets one frame draw it.
    void Show(const EventData& record) {
        layer_->SetEvent(record);
        driver_->Step();
    }
    void Show(EventType type, int value = -1) { Show(EventData(ToInt(type), value)); }
    // A record whose three callbacks write their names into `order`.
    EventData Recorded(EventType type, int value = -1) {
        EventData record(ToInt(type), value);
        record.onSuccess = [this] { order.push_back("success"); };
        record.onFailure = [this] { order.push_back("failure"); };
        record.onClose = [this] { order.push_back("close"); };
        return record;
    }
    // Every draw answers from the list in turn (then the last one again): draw % n.
    void ScriptDraws(std::vector<int> draws) {
        auto shared = std::make_shared<std::vector<int>>(std::move(draws));
        auto next = std::make_shared<size_t>(0);
        SetRandomSource([shared, next](int n) {
            int value = shared->empty() ? 0 : (*shared)[std::min(*next, shared->size() - 1)];
            ++*next;
            return n > 0 ? value % n : 0;
        });
    }

    kalvexa_test::RecordingHost host;
    std::vector<std::string> order;

  private:
    GameSetting::Language language_ = GameSetting::LANGUAGE_KOR;
    std::unique_ptr<kalvexa_test::TestDriver> driver_;
    std::shared_ptr<engine::Scene> scene_;
    std::shared_ptr<EventLayer> layer_;
    std::shared_ptr<ItemLayer> items_;
};
