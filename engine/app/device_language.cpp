/*
 * Asks SDL for the preferred locales, joins the first one's language and country, and reduces a
 * locale to one of three language codes.
 */
#include "engine/app/device_language.h"

#include <SDL.h>

#include <cctype>

namespace engine {

std::string DeviceLocale() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (locales == nullptr) return "";
    std::string locale;
    if (locales[0].language != nullptr) {
        locale = locales[0].language;
        if (locales[0].country != nullptr) locale += std::string("_") + locales[0].country;
    }
    SDL_free(locales);
    return locale;
}

std::string DeviceLanguage() {
    return LanguageForLocale(DeviceLocale());
}

// "ko_KR" is cut at '_' to "ko" and gives "KOR"; "JA-jp" is lowercased to "ja" and gives "JPN". An
// empty locale falls through to "ENG".
std::string LanguageForLocale(const std::string& locale) {
    std::string language;
    for (char c : locale) {
        if (c == '_' || c == '-' || c == '.' || c == '@') break;
        language += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (language == "ko") return "KOR";
    if (language == "ja") return "JPN";
    return "ENG";
}

}  // namespace engine
