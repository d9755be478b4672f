#pragma once
// The language the player's device is set to, as the game names its languages.
#include <string>

namespace engine {

// The device's first preferred locale ("ko_KR", "ja", "en_US"), or "" when the system
// names none (LANG=C).
std::string DeviceLocale();

// "KOR" for Korean, "JPN" for Japanese, "ENG" for everything else (and for no locale).
std::string DeviceLanguage();

// The same rule for a given locale; only the language part before '_' or '-' counts.
std::string LanguageForLocale(const std::string& locale);

}  // namespace engine
