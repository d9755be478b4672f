// The desktop's fonts: the sans-serif face fontconfig gives for the language.
#include <fontconfig/fontconfig.h>

#include "engine/render/font_provider.h"

namespace engine {
namespace {

// Any other code, the empty string included, falls to "en"; "JPN" makes the query
// "sans-serif:lang=ja".
const char* FontconfigLanguage(const std::string& language) {
    if (language == "KOR") return "ko";
    if (language == "JPN") return "ja";
    return "en";
}

}  // namespace

FontProvider::Face FontProvider::FindSystemFace(const std::string& language) {
    Face face;
    std::string query = std::string("sans-serif:lang=") + FontconfigLanguage(language);
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(query.c_str()));
    if (pattern == nullptr) return face;
    // FcFontMatch expects both substitutions to have been made on the pattern first: the
    // configuration's rules, then the defaults for what is still unset.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcChar8* file = nullptr;
    int index = 0;
    if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        // The string belongs to `match`, so it must be taken before the pattern is destroyed
        // below.
        face.path = reinterpret_cast<const char*>(file);
        // One file can hold several faces; without an index the Face keeps its initial one.
        if (FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch) face.index = index;
    }
    // The match is a pattern of its own, freed apart from the query.
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return face;
}

}  // namespace engine
