#pragma once
// The fonts labels are drawn with. The language's sans-serif face comes first (fontconfig
// names the face of the CJK collection that fits the language); a character it lacks is
// drawn by the first of the other faces that has it: the Korean face of the collection
// (Hangul, kana, kanji and Latin), the Japanese one, the colour emoji face, then whatever
// fontconfig finds for that character. Emoji go to the emoji face first, so a smiley looks
// the same in every language.
//
// One FreeType face serves every size of a font: each face is opened once, from the font
// file mapped into memory, and set to the size asked for at each use.
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/font_lookup.h"

namespace engine {

class FontProvider {
  public:
    static FontProvider& Get();

    using Face = FontFace;

    // "KOR", "ENG" or "JPN"; anything else counts as English.
    static void SetLanguage(const std::string& language);
    static const std::string& GetLanguage();

    // The face for the current language; an empty path when fontconfig finds nothing.
    const Face& GetFace();
    // The face that draws `code`, or null when no font has it (it would show as a box).
    // The pointer stays valid until Reset.
    const Face* FaceFor(uint32_t code);
    // Whether every character of `text` has a font to draw it (line breaks, joiners and
    // variation selectors need none).
    bool CanDraw(const std::string& text);
    // Whether `face` has a glyph for `code`.
    bool Provides(const Face& face, uint32_t code);

    // The face opened and set to `pixelSize`, or null when it cannot be opened. A face
    // with bitmaps only (the colour emoji) keeps its one size whatever is asked: see
    // IsScalable. The font stays open until Reset, at the size last asked for, so a caller
    // uses it before asking for the same face at another size.
    TTF_Font* Sized(const Face& face, int pixelSize);
    // False for a face of bitmaps at fixed sizes, which a caller scales itself.
    bool IsScalable(const Face& face);

    // The font at `pixelSize` that shows all of `text` on its own: the language's face,
    // or else the first other face that does; the language's face when none does.
    TTF_Font* GetFont(int pixelSize, const std::string& text = "");

    // How many faces are open (each serving every size).
    size_t OpenFaceCount() const;
    // Closes every font (tests, shutdown).
    void Reset();
    ~FontProvider();

  private:
    struct OpenFace {
        TTF_Font* font = nullptr;  // null: it could not be opened (remembered, not retried)
        int pixelSize = 0;
        bool scalable = true;
    };
    struct FontFile {
        void* data = nullptr;
        size_t size = 0;
    };

    const Face& FaceForLanguage(const std::string& language);
    // The faces tried after the language's own, in order.
    const std::vector<Face>& Fallbacks();
    TTF_Font* Open(const Face& face);
    // The face as kept among the open ones, whose address lasts until Reset.
    const Face* Kept(const Face& face);
    bool Covers(TTF_Font* font, const std::string& text);
    const FontFile* Map(const std::string& path);

    std::map<std::string, Face> languageFaces_;
    std::map<std::string, std::vector<Face>> fallbacks_;  // by language
    // Faces fontconfig found for single characters, by language and character.
    std::map<std::string, std::unordered_map<uint32_t, std::vector<Face>>> foundFor_;
    // The face chosen for each character in the language of chosenLanguage_.
    std::string chosenLanguage_;
    std::unordered_map<uint32_t, const Face*> chosen_;
    const Face* Choose(uint32_t code);
    std::map<Face, OpenFace> open_;
    std::map<std::string, FontFile> files_;
};

}  // namespace engine
