#include "engine/render/font_lookup.h"

#include <fontconfig/fontconfig.h>

#include "engine/base/log.h"

namespace engine {
namespace {

const char* FontconfigLanguage(const std::string& language) {
    if (language == "KOR") return "ko";
    if (language == "JPN") return "ja";
    return "en";
}

bool FaceOf(FcPattern* match, FontFace& face) {
    FcChar8* file = nullptr;
    if (FcPatternGetString(match, FC_FILE, 0, &file) != FcResultMatch || file == nullptr) return false;
    face.path = reinterpret_cast<const char*>(file);
    int index = 0;
    face.index = FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch ? index : 0;
    return true;
}

// The best match for a pattern written in fontconfig's own syntax; `colourOnly` keeps only a
// face whose glyphs are in colour.
FontFace Match(const std::string& query, bool colourOnly = false) {
    FontFace face;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(query.c_str()));
    if (pattern == nullptr) return face;
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
        FcBool colour = FcFalse;
        bool isColour = FcPatternGetBool(match, FC_COLOR, 0, &colour) == FcResultMatch && colour;
        if (!colourOnly || isColour) FaceOf(match, face);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return face;
}

}  // namespace

FontFace FindLanguageFace(const std::string& language) {
    std::string query = std::string("sans-serif:lang=") + FontconfigLanguage(language);
    FontFace face = Match(query);
    if (face.path.empty()) Log("No system font for %s", query.c_str());
    return face;
}

FontFace FindEmojiFace() {
    // Without a colour emoji font fontconfig still answers "emoji" with some face; the
    // characters a plain face holds are found through FindFacesWith instead.
    return Match("emoji", true);
}

std::vector<FontFace> FindFacesWith(uint32_t codePoint, const std::string& language) {
    constexpr size_t kKept = 3;
    std::vector<FontFace> faces;
    std::string query = std::string("sans-serif:lang=") + FontconfigLanguage(language);
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(query.c_str()));
    if (pattern == nullptr) return faces;
    FcCharSet* wanted = FcCharSetCreate();
    FcCharSetAddChar(wanted, codePoint);
    FcPatternAddCharSet(pattern, FC_CHARSET, wanted);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    // Sorted by how well each font matches; only those that really hold the character count.
    if (FcFontSet* sorted = FcFontSort(nullptr, pattern, FcFalse, nullptr, &result)) {
        for (int i = 0; i < sorted->nfont && faces.size() < kKept; ++i) {
            FcCharSet* has = nullptr;
            if (FcPatternGetCharSet(sorted->fonts[i], FC_CHARSET, 0, &has) != FcResultMatch ||
                !FcCharSetHasChar(has, codePoint))
                continue;
            FontFace face;
            if (FaceOf(sorted->fonts[i], face)) faces.push_back(face);
        }
        FcFontSetDestroy(sorted);
    }
    FcCharSetDestroy(wanted);
    FcPatternDestroy(pattern);
    return faces;
}

}  // namespace engine
