/*
 * Picks a font face for each character and hands out opened fonts, remembering the result of
 * nearly every step in maps. FaceFor answers from a per-character cache and falls to Choose, which
 * tries the language's face, the fallbacks and then a search for that one character. Whatever
 * needs a real font goes through Open, which reads the file through Map and keeps one font per
 * face. Pointers given out lead into those maps, so they end with Reset.
 */
#include "engine/render/font_provider.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/base/log.h"
#include "engine/render/utf8.h"

namespace engine {
namespace {

// The language lives outside the provider, so the static setters work before any provider exists,
// and Reset leaves it as it was.
std::string& Language() {
    static std::string language = "ENG";
    return language;
}

// The size a face is opened at; every use sets its own.
constexpr int kOpeningSize = 16;

}  // namespace

FontProvider& FontProvider::Get() {
    static FontProvider provider;
    return provider;
}

FontProvider::~FontProvider() {
    Reset();
}

void FontProvider::SetLanguage(const std::string& language) {
    Language() = (language == "KOR" || language == "JPN") ? language : "ENG";
}

const std::string& FontProvider::GetLanguage() {
    return Language();
}

const FontProvider::Face& FontProvider::GetFace() {
    return FaceForLanguage(Language());
}

// A face with an empty path is stored like any other, so a failed lookup is not repeated before
// Reset. The reference stays good while other languages are added, because std::map does not move
// its entries.
const FontProvider::Face& FontProvider::FaceForLanguage(const std::string& language) {
    auto found = languageFaces_.find(language);
    if (found != languageFaces_.end()) return found->second;
    return languageFaces_[language] = FindLanguageFace(language);
}

const std::vector<FontProvider::Face>& FontProvider::Fallbacks() {
    const std::string& language = Language();
    auto found = fallbacks_.find(language);
    if (found != fallbacks_.end()) return found->second;
    std::vector<Face> faces;
    Face own = FaceForLanguage(language);
    // Duplicates are dropped so no face is tried twice: with "KOR" set, the Korean face equals
    // `own` and is skipped, leaving at most the Japanese and emoji faces.
    for (const Face& face : {Face(FaceForLanguage("KOR")), Face(FaceForLanguage("JPN")), FindEmojiFace()}) {
        if (face.path.empty() || face == own) continue;
        bool known = false;
        for (const Face& kept : faces) known |= kept == face;
        if (!known) faces.push_back(face);
    }
    return fallbacks_[language] = faces;
}

TTF_Font* FontProvider::Open(const Face& face) {
    if (face.path.empty()) return nullptr;
    auto found = open_.find(face);
    if (found != open_.end()) return found->second.font;
    // Failing here leaves no entry in `open_`, so unlike a font that will not open, this is tried
    // again at the next call.
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log("Cannot start the font engine: %s", TTF_GetError());
        return nullptr;
    }
    OpenFace opened;
    if (const FontFile* file = Map(face.path)) {
        // The 1 makes SDL_ttf free the reader along with the font, but not the bytes under it: the
        // mapping has to outlive the font.
        opened.font = TTF_OpenFontIndexRW(SDL_RWFromConstMem(file->data, static_cast<int>(file->size)), 1,
                                          kOpeningSize, face.index);
    } else {
        opened.font = TTF_OpenFontIndex(face.path.c_str(), kOpeningSize, face.index);
    }
    if (opened.font == nullptr) {
        Log("Cannot open font %s (face %d): %s", face.path.c_str(), face.index, TTF_GetError());
    } else {
        // A face of fixed bitmaps answers every size with its own.
        int small = TTF_FontHeight(opened.font);
        // Opened at 16, the face is set to 64 and its height compared: a changed height means it
        // scales. It is left at 64, which `pixelSize` records so that Sized knows the current
        // state.
        TTF_SetFontSize(opened.font, 4 * kOpeningSize);
        opened.scalable = TTF_FontHeight(opened.font) != small;
        opened.pixelSize = 4 * kOpeningSize;
    }
    // A failure is remembered too, so a missing font is not looked for every frame.
    open_[face] = opened;
    return opened.font;
}

// Returns the key inside `open_` rather than the caller's object, which may be a temporary. Null
// only when Open stored nothing: an empty path, or a font engine that did not start.
const FontProvider::Face* FontProvider::Kept(const Face& face) {
    Open(face);
    auto found = open_.find(face);
    return found == open_.end() ? nullptr : &found->first;
}

TTF_Font* FontProvider::Sized(const Face& face, int pixelSize) {
    TTF_Font* font = Open(face);
    if (font == nullptr || pixelSize <= 0) return nullptr;
    OpenFace& opened = open_[face];
    if (opened.scalable && opened.pixelSize != pixelSize) {
        if (TTF_SetFontSize(font, pixelSize) != 0) {
            Log("Cannot set font %s to %d pixels: %s", face.path.c_str(), pixelSize, TTF_GetError());
            return nullptr;
        }
        // Recorded only after success, so a failed change of size is tried again at the next call.
        opened.pixelSize = pixelSize;
    }
    return font;
}

bool FontProvider::IsScalable(const Face& face) {
    Open(face);
    auto found = open_.find(face);
    // A face that is not open, or failed to open, counts as scalable.
    return found == open_.end() || found->second.scalable;
}

bool FontProvider::Provides(const Face& face, uint32_t code) {
    TTF_Font* font = Open(face);
    return font != nullptr && TTF_GlyphIsProvided32(font, code);
}

const FontProvider::Face* FontProvider::FaceFor(uint32_t code) {
    // The cache holds one language at a time; a null answer is cached too.
    if (chosenLanguage_ != Language()) {
        chosen_.clear();
        chosenLanguage_ = Language();
    }
    auto known = chosen_.find(code);
    if (known != chosen_.end()) return known->second;
    return chosen_[code] = Choose(code);
}

const FontProvider::Face* FontProvider::Choose(uint32_t code) {
    const Face& own = GetFace();
    const std::vector<Face>& others = Fallbacks();
    // Only faces of fixed bitmaps are tried first; a scalable emoji face waits its turn among the
    // fallbacks, after the language's own.
    if (IsEmoji(code)) {
        for (const Face& face : others) {
            if (!IsScalable(face) && Provides(face, code)) return Kept(face);
        }
    }
    if (Provides(own, code)) return Kept(own);
    for (const Face& face : others) {
        if (Provides(face, code)) return Kept(face);
    }
    // Kept by language and not cleared on a switch, so going back to a language does not repeat
    // its searches. An empty result is kept as well.
    auto& found = foundFor_[Language()];
    auto known = found.find(code);
    if (known == found.end()) known = found.emplace(code, FindFacesWith(code, Language())).first;
    for (const Face& face : known->second) {
        if (Provides(face, code)) return Kept(face);
    }
    return nullptr;
}

bool FontProvider::CanDraw(const std::string& text) {
    // NextCodePoint moves `i` forward, which is why the loop has no step of its own.
    for (size_t i = 0; i < text.size();) {
        uint32_t code = NextCodePoint(text, i);
        if (code < 0x20 || JoinsPrevious(code)) continue;
        if (FaceFor(code) == nullptr) return false;
    }
    return true;
}

bool FontProvider::Covers(TTF_Font* font, const std::string& text) {
    for (size_t i = 0; i < text.size();) {
        uint32_t code = NextCodePoint(text, i);
        if (code < 0x20) continue;  // line breaks and tabs are layout, not glyphs
        if (!TTF_GlyphIsProvided32(font, code)) return false;
    }
    return true;
}

TTF_Font* FontProvider::GetFont(int pixelSize, const std::string& text) {
    const Face& own = GetFace();
    TTF_Font* font = Sized(own, pixelSize);
    if (font && Covers(font, text)) return font;
    for (const Face& face : Fallbacks()) {
        if (!IsScalable(face)) continue;
        TTF_Font* other = Sized(face, pixelSize);
        // When the language's face could not be opened, the first scalable fallback that opens is
        // taken, whether or not it covers the text.
        if (other && (font == nullptr || Covers(other, text))) return other;
    }
    return font;
}

size_t FontProvider::OpenFaceCount() const {
    size_t count = 0;
    for (const auto& entry : open_) count += entry.second.font != nullptr ? 1 : 0;
    return count;
}

// The font file mapped into memory: glyphs are read straight from the page cache instead
// of through a seek and a read each, which made a new CJK label several times slower.
const FontProvider::FontFile* FontProvider::Map(const std::string& path) {
    auto found = files_.find(path);
    // Failures are remembered as entries without data, and Open then falls back to opening by
    // path. Faces of one collection file share a single mapping.
    if (found != files_.end()) return found->second.data ? &found->second : nullptr;
    FontFile file;
    int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat info {};
    if (descriptor >= 0 && fstat(descriptor, &info) == 0 && info.st_size > 0) {
        void* data = mmap(nullptr, static_cast<size_t>(info.st_size), PROT_READ, MAP_SHARED, descriptor, 0);
        if (data != MAP_FAILED) {
            file.data = data;
            file.size = static_cast<size_t>(info.st_size);
        }
    }
    // The mapping stays valid after its descriptor is closed.
    if (descriptor >= 0) close(descriptor);
    files_[path] = file;
    return file.data ? &files_[path] : nullptr;
}

// Fonts are closed before their files are unmapped, since they read from that memory. `chosen_`
// points at keys of `open_`, so the two are emptied together.
void FontProvider::Reset() {
    for (auto& entry : open_) {
        if (entry.second.font) TTF_CloseFont(entry.second.font);
    }
    open_.clear();
    chosen_.clear();
    chosenLanguage_.clear();
    languageFaces_.clear();
    fallbacks_.clear();
    foundFor_.clear();
    for (auto& entry : files_) {
        if (entry.second.data) munmap(entry.second.data, entry.second.size);
    }
    files_.clear();
}

}  // namespace engine
