#pragma once
// The system font: the sans-serif face fontconfig gives for the current language, opened
// at the face index fontconfig names (the CJK collection holds one face per language) and
// kept open per pixel size. Text the language's face cannot show (Hangul in an English
// face) falls back to the Korean face, which covers Hangul, kana, kanji and Latin.
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <tuple>
#include <utility>

namespace engine {

class FontProvider {
  public:
    static FontProvider& Get();

    struct Face {
        std::string path;
        int index = 0;
        bool operator<(const Face& o) const { return std::tie(path, index) < std::tie(o.path, o.index); }
    };

    // "KOR", "ENG" or "JPN"; anything else counts as English.
    static void SetLanguage(const std::string& language);
    static const std::string& GetLanguage();

    // The face for the current language; an empty path when fontconfig finds nothing.
    Face GetFace();
    // The open font at `pixelSize` able to show every character of `text`, or null.
    TTF_Font* GetFont(int pixelSize, const std::string& text = "");
    // Closes every font (tests, shutdown).
    void Reset();
    ~FontProvider();

  private:
    Face FaceFor(const std::string& language);
    // Where the platform keeps the sans-serif face for a language: fontconfig's answer on
    // the desktop (system_font_desktop.cpp), the bundled subsets in the browser
    // (system_font_browser.cpp). An empty path when there is none.
    static Face FindSystemFace(const std::string& language);
    TTF_Font* Open(const Face& face, int pixelSize);
    static bool Covers(TTF_Font* font, const std::string& text);
    struct FontFile {
        void* data = nullptr;
        size_t size = 0;
    };
    const FontFile* Map(const std::string& path);

    std::map<std::string, Face> faces_;
    std::map<std::pair<Face, int>, TTF_Font*> fonts_;
    std::map<std::string, FontFile> files_;
};

}  // namespace engine
