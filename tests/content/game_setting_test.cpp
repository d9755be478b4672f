#include "content/game_setting.h"

#include <gtest/gtest.h>

#include "support/catalogue_fixture.h"

namespace {

using GameSettingTest = CatalogueTest;

TEST_F(GameSettingTest, DeviceLanguageMapsToKoreanJapaneseOrEnglish) {
    const struct {
        const char* locale;
        const char* id;
    } cases[] = {
        {"ko", "KOR"},    {"ko_KR.UTF-8", "KOR"}, {"ja_JP", "JPN"}, {"ja", "JPN"}, {"fr_FR", "ENG"},
        {"en_GB", "ENG"}, {"C", "ENG"},           {"", "ENG"},      {"k", "ENG"},  {"kok_IN", "ENG"},
        {"jam", "ENG"},   {"KO-KR", "KOR"},       {"ja:en", "JPN"},
    };
    for (const auto& c : cases) {
        locale_ = c.locale;
        GameSetting& setting = GameSetting::getInstance();
        setting.Init();
        EXPECT_EQ(setting.GetLanguageID(), c.id) << c.locale;
    }
}

TEST_F(GameSettingTest, LanguageIDsOfEveryValue) {
    const struct {
        int value;
        const char* id;
    } cases[] = {{0, "KOR"}, {1, "ENG"}, {2, "JPN"}, {7, "KOR"}, {-1, "KOR"}};
    for (const auto& c : cases) EXPECT_EQ(GameSetting::GetLanguageID(c.value), c.id) << c.value;
}

TEST_F(GameSettingTest, LanguageListComesFromTheContentAndUnknownIDsAreEmpty) {
    GameSetting& setting = GameSetting::getInstance();
    EXPECT_EQ(setting.GetLanguageName("KOR"), "한국어");
    EXPECT_EQ(setting.GetLanguagePath("JPN"), "jpn");
    EXPECT_EQ(setting.GetUIPath("ENG"), "ui/ui_eng.json");
    EXPECT_EQ(setting.GetUIPngPath("ENG"), "ui/ui_eng.png");
    EXPECT_EQ(setting.GetLanguageName("FRA"), "");
    EXPECT_EQ(setting.GetUIPath("FRA"), "");
}

TEST_F(GameSettingTest, WithoutASettingFileTheDeviceLanguageAndFullVolumesStay) {
    locale_ = "ja_JP.UTF-8";
    GameSetting& setting = GameSetting::getInstance();
    setting.Init();
    EXPECT_FALSE(GameSetting::IsLoadable());
    setting.Load();
    EXPECT_EQ(setting.GetLanguageID(), "JPN");
    EXPECT_EQ(setting.musicVolume, 10);
    EXPECT_EQ(setting.effectVolume, 10);
}

TEST_F(GameSettingTest, SavedChoicesOverrideTheDeviceAfterARestart) {
    {
        GameSetting& setting = GameSetting::getInstance();
        setting.Init();
        setting.SetLanguage(GameSetting::LANGUAGE_JPN);
        setting.musicVolume = 4;
        setting.effectVolume = 6;
        setting.Save();
    }
    Json::Value stored;
    ASSERT_TRUE(ReadJson("setting.json", stored));
    EXPECT_EQ(stored["LANGUAGE"].asInt(), 2);
    EXPECT_EQ(stored["MUSIC_VOL"].asInt(), 4);
    EXPECT_EQ(stored["EFFECT_VOL"].asInt(), 6);

    GameSetting::Reset();
    locale_ = "ko_KR";
    GameSetting& restarted = GameSetting::getInstance();
    restarted.Init();
    ASSERT_TRUE(GameSetting::IsLoadable());
    restarted.Load();
    EXPECT_EQ(restarted.GetLanguage(), GameSetting::LANGUAGE_JPN);
    EXPECT_EQ(restarted.musicVolume, 4);
    EXPECT_EQ(restarted.effectVolume, 6);
}

TEST_F(GameSettingTest, DamagedOrPartialSettingFileReadsZeros) {
    const struct {
        const char* text;
        int language, music, effect;
    } cases[] = {
        {"{\"LANGUAGE\": 2, \"MUSIC_VOL\"", 0, 0, 0},
        {"{\"MUSIC_VOL\": 8}", 0, 8, 0},
        {"[1, 2, 3]", 0, 0, 0},
        // A language the game does not have reads as Korean texts without breaking the value.
        {"{\"LANGUAGE\": 7, \"MUSIC_VOL\": 2, \"EFFECT_VOL\": 4}", 7, 2, 4},
        {"{\"LANGUAGE\": -1}", -1, 0, 0},
    };
    for (const auto& c : cases) {
        WriteFile(writable_ + "setting.json", c.text);
        GameSetting& setting = GameSetting::getInstance();
        setting.Init();
        ASSERT_TRUE(GameSetting::IsLoadable());
        setting.Load();
        EXPECT_EQ(setting.GetLanguage(), c.language) << c.text;
        EXPECT_EQ(setting.musicVolume, c.music) << c.text;
        EXPECT_EQ(setting.effectVolume, c.effect) << c.text;
        if (c.language < 0 || c.language > 2) {
            EXPECT_EQ(setting.GetLanguageID(), "KOR") << c.text;
        }
        GameSetting::Reset();
    }
}

}  // namespace
