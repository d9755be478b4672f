#include "content/game_setting.h"

#include <cctype>
#include <cstdlib>

#include "content/json_io.h"
#include "content/kept_files.h"
#include "engine/base/files.h"

namespace {

// A function-local static is built on first use, so the order in which static objects of different
// files are initialised does not matter.
std::unique_ptr<GameSetting>& Instance() {
    static std::unique_ptr<GameSetting> instance;
    return instance;
}

// Kept outside the instance, so a source can be set before the instance exists and survives Reset.
GameSetting::LocaleSource& DeviceLocale() {
    static GameSetting::LocaleSource source;
    return source;
}

// The order in which the C library itself settles the message language.
std::string EnvironmentLocale() {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // A variable that is set but empty counts as unset, and the next name is tried.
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

// References obtained from getInstance() dangle after this, and choices not yet saved are lost.
void GameSetting::Reset() {
    Instance().reset();
}

GameSetting::GameSetting() {
    Json::Value root;
    // The result can be ignored: after a failure root is still null, AsArray turns it into an
    // empty array, and the language table stays empty.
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
        // "ja_JP.UTF-8" stops at '_' and leaves "ja"; "KO" becomes "ko". The cast is needed
        // because std::tolower is undefined for negative char values.
        language += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (language == "ko") return LANGUAGE_KOR;
    if (language == "ja") return LANGUAGE_JPN;
    return LANGUAGE_ENG;
}

void GameSetting::Init() {
    // A source that is set is final: if it returns an empty text the result is English, and the
    // environment is not consulted.
    std::string locale = DeviceLocale() ? DeviceLocale()() : EnvironmentLocale();
    language = savedLanguage = LanguageFromLocale(locale);
}

bool GameSetting::IsLoadable() {
    return engine::FileSystem::Get().Exists(GetWritablePath() + kSettingFile);
}

// No file keeps what is in force (the device's language, full volumes); so does a damaged
// one, which is moved aside and told of, and so does a key the file lacks.
void GameSetting::Load() {
    Json::Value root;
    kept_file::Found found = kept_file::ReadJsonObject(kSettingFile, false, root);
    if (found == kept_file::Found::Damaged) kept_file::AddNotice("SETTINGS_RESET");
    if (found != kept_file::Found::Read) return;
    if (root.isMember("LANGUAGE"))
        language = savedLanguage = static_cast<Language>(JsonInt(root, "LANGUAGE"));
    if (root.isMember("MUSIC_VOL")) musicVolume = JsonInt(root, "MUSIC_VOL");
    if (root.isMember("EFFECT_VOL")) effectVolume = JsonInt(root, "EFFECT_VOL");
    difficulty = DifficultyFromInt(JsonInt(root, "DIFFICULTY"));
}

void GameSetting::Save() const {
    Json::Value root(Json::objectValue);
    root["LANGUAGE"] = static_cast<int>(savedLanguage);
    root["MUSIC_VOL"] = musicVolume;
    root["EFFECT_VOL"] = effectVolume;
    // Absent means Normal: the file of a player who never chose stays as it always was.
    if (difficulty != Difficulty::Normal) root["DIFFICULTY"] = ToInt(difficulty);
    kept_file::WriteJsonObject(kSettingFile, root, false);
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
