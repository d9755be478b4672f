#pragma once
// The events' rules without a window: the shipped content's catalogue in English, a new run,
// and a RecordingHost as its main screen.
#include "engine/base/files.h"
#include "support/catalogue_fixture.h"
#include "support/recording_host.h"

class RulesTest : public CatalogueTest {
  protected:
    void SetUp() override {
        CatalogueTest::SetUp();
        engine::FileSystem::Get().SetContentRoot(KALVEXA_CONTENT_DIR);
        Load(GameSetting::LANGUAGE_ENG);
        game_ = &NewRun();
        game_->SetGameMain(&host);
    }
    void TearDown() override {
        game_->SetGameMain(nullptr);
        CatalogueTest::TearDown();
    }

    GameData& Game() { return *game_; }
    int Asset(int id) const { return game_->GetPlayerAsset(id); }
    void SetAsset(int id, int value) { game_->SetPlayerAsset(id, value); }
    static std::string Text(const char* key) { return GameState::getInstance().GetSystemString(key); }

    kalvexa_test::RecordingHost host;
    GameData* game_ = nullptr;
};
