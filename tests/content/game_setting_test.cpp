/*
 * Checks how the player's settings come about: Init takes the language from the device's locale,
 * which the fixture supplies through locale_, and Load then lays the choices kept in setting.json
 * over it. Save writes that file, and Reset drops the singleton, which stands for a restart of the
 * game. A file that can't be read as settings is moved aside, leaves the values in force and
 * queues a notice that kept_file::TakeNotices hands over.
 */
#include "content/game_setting.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "content/kept_files.h"
#include "support/catalogue_fixture.h"

namespace {

using GameSettingTest = CatalogueTest;

// The language part of the locale has to match as a whole, in either case, up to a separator or
// the end. "ko_KR.UTF-8", "KO-KR" and "ja:en" match; "kok_IN" and "jam" merely begin with the same
// letters and fall to English, as does "k", which is too short. Init works the language out anew
// on each call, so the loop needs no Reset.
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

// Numbers outside 0 to 2 answer "KOR", which lets a language number from a strange setting file be
// used without a check by the caller.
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
    // IsLoadable tells whether there is a file to load. Calling Load regardless must do no harm:
    // the Japanese that Init chose and the volumes of 10 stay.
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
    // The language is stored as its enum number, here 2 for Japanese, so renumbering the enum
    // would change the meaning of files already written.
    EXPECT_EQ(stored["LANGUAGE"].asInt(), 2);
    EXPECT_EQ(stored["MUSIC_VOL"].asInt(), 4);
    EXPECT_EQ(stored["EFFECT_VOL"].asInt(), 6);

    // Reset ends the first instance, so the reference to it is confined to the block above. The
    // device now says Korean, which means that Japanese after Load can have come only from the
    // file.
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

// The next game's difficulty: written only once Relaxed is chosen, so the file of a player
// who never chose stays as it was; a file without it, or with a number the game does not
// know, reads Normal.
TEST_F(GameSettingTest, TheDifficultyIsKeptOnlyWhenRelaxed) {
    GameSetting& setting = GameSetting::getInstance();
    setting.Init();
    setting.Save();
    Json::Value stored;
    ASSERT_TRUE(ReadJson("setting.json", stored));
    EXPECT_FALSE(stored.isMember("DIFFICULTY"));
    setting.SetDifficulty(Difficulty::Relaxed);
    setting.Save();
    ASSERT_TRUE(ReadJson("setting.json", stored));
    EXPECT_EQ(stored["DIFFICULTY"].asInt(), 1);

    GameSetting::Reset();
    GameSetting::getInstance().Load();
    EXPECT_EQ(GameSetting::getInstance().GetDifficulty(), Difficulty::Relaxed);
    // Relaxed is set before each Load, so Normal has to come from Load itself and is no leftover.
    // This differs from the language and the volumes, where an absent key keeps the value in
    // force: a save with Normal leaves the key out, so its absence must read as Normal. The text
    // "1" is not taken for the number 1.
    for (const char* text : {"{\"LANGUAGE\": 1}", "{\"DIFFICULTY\": 5}", "{\"DIFFICULTY\": \"1\"}"}) {
        WriteFile(writable_ + "setting.json", text);
        GameSetting::getInstance().SetDifficulty(Difficulty::Relaxed);
        GameSetting::getInstance().Load();
        EXPECT_EQ(GameSetting::getInstance().GetDifficulty(), Difficulty::Normal) << text;
    }
}

// A damaged file keeps what is in force (the device's language, full volumes) and is moved
// aside with a word to the player; a key the file lacks keeps its default too.
TEST_F(GameSettingTest, DamagedOrPartialSettingFileKeepsTheDefaults) {
    // An empty file counts as damaged, and so does "[1, 2, 3]", which is valid JSON but no object
    // with keys. Language 1 in the expectations is the English that Init chose, and 10 is the full
    // volume.
    const struct {
        const char* text;
        int language, music, effect;
        bool damaged;
    } cases[] = {
        {"{\"LANGUAGE\": 2, \"MUSIC_VOL\"", 1, 10, 10, true},
        {"", 1, 10, 10, true},
        {"\x01\x02garbage", 1, 10, 10, true},
        {"[1, 2, 3]", 1, 10, 10, true},
        {"{\"MUSIC_VOL\": 8}", 1, 8, 10, false},
        // A language the game does not have reads as Korean texts without breaking the value.
        {"{\"LANGUAGE\": 7, \"MUSIC_VOL\": 2, \"EFFECT_VOL\": 4}", 7, 2, 4, false},
        {"{\"LANGUAGE\": -1}", -1, 10, 10, false},
    };
    for (const auto& c : cases) {
        // The file moved aside in an earlier pass would otherwise still be there and make an
        // undamaged case look damaged.
        std::remove((writable_ + "setting.damaged.json").c_str());
        WriteFile(writable_ + "setting.json", c.text);
        GameSetting& setting = GameSetting::getInstance();
        setting.Init();
        setting.Load();
        EXPECT_EQ(setting.GetLanguage(), c.language) << c.text;
        EXPECT_EQ(setting.musicVolume, c.music) << c.text;
        EXPECT_EQ(setting.effectVolume, c.effect) << c.text;
        // The number from the file is kept as it is, 7 or -1; only the ID derived from it turns to
        // Korean.
        if (c.language < 0 || c.language > 2) {
            EXPECT_EQ(setting.GetLanguageID(), "KOR") << c.text;
        }
        EXPECT_EQ(WritableExists("setting.damaged.json"), c.damaged) << c.text;
        EXPECT_EQ(WritableExists("setting.json"), !c.damaged) << c.text;
        // Taking the notices also empties the list, or the undamaged cases would still see the
        // notice of the damaged ones before them.
        EXPECT_EQ(kept_file::TakeNotices(),
                  c.damaged ? std::vector<std::string>{"SETTINGS_RESET"} : std::vector<std::string>{})
            << c.text;
        GameSetting::Reset();
    }
}

}  // namespace
