#pragma once
// Where the fonts are: fontconfig's answers on the desktop (font_lookup_desktop.cpp), the
// bundled subset in the browser (font_lookup_browser.cpp). The provider asks each question
// once and remembers the answer; nothing here opens a font.
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

namespace engine {

// One face of a font file (a collection such as Noto Sans CJK holds one face per language).
struct FontFace {
    std::string path;
    int index = 0;
    bool operator<(const FontFace& o) const { return std::tie(path, index) < std::tie(o.path, o.index); }
    bool operator==(const FontFace& o) const { return path == o.path && index == o.index; }
    bool operator!=(const FontFace& o) const { return !(*this == o); }
};

// The sans-serif face for "KOR", "ENG" or "JPN"; an empty path when there is none.
FontFace FindLanguageFace(const std::string& language);
// The colour emoji face (fontconfig's "emoji" family); an empty path when there is none.
FontFace FindEmojiFace();
// The faces fontconfig says hold `codePoint`, best first for the language (at most a few).
std::vector<FontFace> FindFacesWith(uint32_t codePoint, const std::string& language);

}  // namespace engine
