#pragma once
// The languages the game ships and the player's choices of language, volume and the next
// game's difficulty, kept in "setting.json" of the writable directory.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "content/difficulty.h"

class GameSetting {
  public:
    // Any int is a valid value: a "setting.json" edited by hand may hold one the game does
    // not have, which reads Korean texts (GetLanguageID) and must not be undefined.
    enum Language : int {
        LANGUAGE_KOR = 0,
        LANGUAGE_ENG = 1,
        LANGUAGE_JPN = 2,
    };

    struct LanguageData {
        std::string name;  // shown on the language's button
        std::string path;
        std::string uiPlist;  // description file of the language's interface sprite sheet
        std::string uiPng;
    };

    // Reads "data/language.json" when first created.
    static GameSetting& getInstance();
    // Drops the instance so that the next getInstance() reads the language list again (tests).
    static void Reset();

    // The device's language: Korean and Japanese as such, anything else English.
    void Init();
    static bool IsLoadable();
    void Load();
    void Save() const;

    Language GetLanguage() const { return language; }
    // The player's choice: in force, and what Save writes.
    void SetLanguage(Language value) { language = savedLanguage = value; }
    // In force for this run only (--lang): Save still writes the player's own choice.
    void SetLanguageForRun(Language value) { language = value; }
    std::string GetLanguageID() const { return GetLanguageID(language); }
    static std::string GetLanguageID(int value);
    std::string GetLanguageName(const std::string& id) { return languages[id].name; }
    std::string GetLanguagePath(const std::string& id) { return languages[id].path; }
    std::string GetUIPath(const std::string& id) { return languages[id].uiPlist; }
    std::string GetUIPngPath(const std::string& id) { return languages[id].uiPng; }

    // The device's locale as "ko", "ja_JP.UTF-8" and the like. The platform sets the
    // source; without one the usual locale variables of the environment are read.
    using LocaleSource = std::function<std::string()>;
    static void SetDeviceLocaleSource(LocaleSource source);
    static Language LanguageFromLocale(const std::string& locale);

    // The difficulty the next new game is played on; a run in progress keeps its own.
    Difficulty GetDifficulty() const { return difficulty; }
    void SetDifficulty(Difficulty value) { difficulty = value; }

    // Read and written directly by the system screen and by sound: 0 to 10.
    int musicVolume = 10;
    int effectVolume = 10;

  private:
    GameSetting();

    Language language = LANGUAGE_KOR;
    Language savedLanguage = LANGUAGE_KOR;
    Difficulty difficulty = Difficulty::Normal;
    std::map<std::string, LanguageData> languages;
};
