#include "content/game_setting.h"

#include <cctype>
#include <cstdlib>

#include "content/json_io.h"
#include "engine/base/files.h"

namespace {

std::unique_ptr<GameSetting>& Instance() {
    static std::unique_ptr<GameSetting> instance;
    return instance;
}

GameSetting::LocaleSource& DeviceLocale() {
    static GameSetting::LocaleSource source;
    return source;
}

// The order in which the C library itself settles the message language.
std::string EnvironmentLocale() {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && value[0] != '\0') return value;
    }
    return std::string();
}

const char* const kSettingFile = "setting.json";

}  // namespace

GameSetting& GameSetting::getInstance() {
    if (!Instance()) Instance().reset(new GameSetting());
    return *Instance();
}

void GameSetting::Reset() {
    Instance().reset();
}

GameSetting::GameSetting() {
    Json::Value root;
    ParseJson("data/language.json", root);
    for (const Json::Value& element : AsArray(root)) {
        LanguageData& data = languages[JsonString(element, "ID")];
        data.name = JsonString(element, "NAME");
        data.path = JsonString(element, "PATH");
        data.uiPlist = JsonString(element, "UI_PLIST");
        data.uiPng = JsonString(element, "UI_PNG");
    }
}

void GameSetting::SetDeviceLocaleSource(LocaleSource source) {
    DeviceLocale() = std::move(source);
}

// Only the language part counts, whole: "kok" (Konkani) is not Korean. ':' ends it too,
// for a LANGUAGE variable that lists several ("ja:en").
GameSetting::Language GameSetting::LanguageFromLocale(const std::string& locale) {
    std::string language;
    for (char c : locale) {
        if (c == '_' || c == '-' || c == '.' || c == '@' || c == ':') break;
        language += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (language == "ko") return LANGUAGE_KOR;
    if (language == "ja") return LANGUAGE_JPN;
    return LANGUAGE_ENG;
}

void GameSetting::Init() {
    std::string locale = DeviceLocale() ? DeviceLocale()() : EnvironmentLocale();
    language = savedLanguage = LanguageFromLocale(locale);
}

bool GameSetting::IsLoadable() {
    std::string text;
    return engine::FileSystem::Get().ReadText(GetWritablePath() + kSettingFile, text);
}

void GameSetting::Load() {
    // No file keeps what is in force; a damaged one reads as zeros, as one without the keys.
    if (!IsLoadable()) return;
    Json::Value root;
    ReadJson(kSettingFile, root);
    language = savedLanguage = static_cast<Language>(JsonInt(root, "LANGUAGE"));
    musicVolume = JsonInt(root, "MUSIC_VOL");
    effectVolume = JsonInt(root, "EFFECT_VOL");
}

void GameSetting::Save() const {
    Json::Value root(Json::objectValue);
    root["LANGUAGE"] = static_cast<int>(savedLanguage);
    root["MUSIC_VOL"] = musicVolume;
    root["EFFECT_VOL"] = effectVolume;
    WriteJson(kSettingFile, root);
}

std::string GameSetting::GetLanguageID(int value) {
    switch (value) {
        case LANGUAGE_ENG:
            return "ENG";
        case LANGUAGE_JPN:
            return "JPN";
        default:
            return "KOR";
    }
}
