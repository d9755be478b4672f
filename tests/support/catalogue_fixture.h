#pragma once
// A test over the fixture catalogue: a fresh writable directory, the fixture content root,
// a device that speaks English, and every singleton and seam back to its start.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "content/game_setting.h"
#include "content/game_state.h"
#include "content/json_io.h"
#include "content/sprite_sheet_hooks.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "state/game_data.h"
#include "state/random.h"

class CatalogueTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/kalvexa-core-XXXXXX";
        root_ = mkdtemp(pattern);
        writable_ = root_ + "/save/";
        engine::FileSystem::Get().SetContentRoot(FixtureRoot());
        engine::FileSystem::Get().SetWritablePath(writable_);
        GameState::Reset();
        GameSetting::Reset();
        GameSetting::SetDeviceLocaleSource([this] { return locale_; });
        SetSpriteSheetHooks(nullptr, nullptr);
        ResetRandom();
        engine::SetLogSink([this](const std::string& line) { log_.push_back(line); });
    }

    void TearDown() override {
        GameState::Reset();
        GameSetting::Reset();
        GameSetting::SetDeviceLocaleSource(nullptr);
        SetSpriteSheetHooks(nullptr, nullptr);
        ResetRandom();
        engine::SetLogSink(nullptr);
        engine::FileSystem::Get().Reset();
        std::system(("rm -rf '" + root_ + "'").c_str());
    }

    static std::string FixtureRoot() { return std::string(KALVEXA_TEST_FIXTURES) + "/catalogue"; }

    // Loads the catalogue the way the game starts: settings first, then the content.
    GameState& Load(GameSetting::Language language = GameSetting::LANGUAGE_ENG) {
        GameSetting& setting = GameSetting::getInstance();
        setting.Init();
        setting.SetLanguage(language);
        GameState::getInstance().Init();
        return GameState::getInstance();
    }

    // A fresh run on the loaded catalogue, as the title starts one.
    GameData& NewRun() {
        GameState::getInstance().CreateGame();
        GameData& game = *GameState::getGame();
        game.NewGame();
        return game;
    }

    // A content root of the fixture files with one of them replaced.
    void UseContentWith(const std::string& file, const std::string& text) {
        std::string content = root_ + "/content/";
        std::system(
            ("mkdir -p '" + content + "' && cp -r '" + FixtureRoot() + "/data' '" + content + "'").c_str());
        WriteFile(content + "data/" + file, text);
        engine::FileSystem::Get().SetContentRoot(content);
    }

    static void WriteFile(const std::string& path, const std::string& text) {
        ASSERT_TRUE(engine::AtomicReplace(path, "tmp.write", text.data(), text.size())) << path;
    }

    std::string ReadWritable(const std::string& name) const {
        std::string text;
        engine::FileSystem::Get().ReadText(writable_ + name, text, engine::FileKind::Progress);
        return text;
    }

    bool WritableExists(const std::string& name) const {
        return engine::FileSystem::Get().Exists(writable_ + name);
    }

    std::string root_;
    std::string writable_;
    std::string locale_ = "en_US.UTF-8";
    std::vector<std::string> log_;
};
