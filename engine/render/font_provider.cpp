#include "engine/render/font_provider.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/base/log.h"

namespace engine {
namespace {

std::string& Language() {
    static std::string language = "ENG";
    return language;
}

// The next code point of UTF-8 text; malformed bytes count as U+FFFD and move on by one.
uint32_t NextCodePoint(const std::string& text, size_t& i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char lead = byte(i);
    int length = lead < 0x80           ? 1
                 : (lead >> 5) == 0x6  ? 2
                 : (lead >> 4) == 0xE  ? 3
                 : (lead >> 3) == 0x1E ? 4
                                       : 0;
    if (length == 0 || i + length > text.size()) {
        ++i;
        return 0xFFFD;
    }
    uint32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    i += length;
    return code;
}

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

FontProvider::Face FontProvider::GetFace() {
    return FaceFor(Language());
}

FontProvider::Face FontProvider::FaceFor(const std::string& language) {
    auto found = faces_.find(language);
    if (found != faces_.end()) return found->second;
    Face face = FindSystemFace(language);
    if (face.path.empty()) Log("No system font for %s", language.c_str());
    faces_[language] = face;
    return face;
}

TTF_Font* FontProvider::Open(const Face& face, int pixelSize) {
    if (face.path.empty() || pixelSize <= 0) return nullptr;
    auto key = std::make_pair(face, pixelSize);
    auto found = fonts_.find(key);
    if (found != fonts_.end()) return found->second;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log("Cannot start the font engine: %s", TTF_GetError());
        return nullptr;
    }
    TTF_Font* font = nullptr;
    if (const FontFile* file = Map(face.path)) {
        font = TTF_OpenFontIndexRW(SDL_RWFromConstMem(file->data, static_cast<int>(file->size)), 1, pixelSize,
                                   face.index);
    } else {
        font = TTF_OpenFontIndex(face.path.c_str(), pixelSize, face.index);
    }
    if (font == nullptr)
        Log("Cannot open font %s (face %d): %s", face.path.c_str(), face.index, TTF_GetError());
    // A failure is remembered too, so a missing font is not looked for every frame.
    fonts_[key] = font;
    return font;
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
    TTF_Font* font = Open(GetFace(), pixelSize);
    if (font && Covers(font, text)) return font;
    // The Korean face of the CJK collection shows Hangul, kana, kanji and Latin alike.
    if (Language() != "KOR") {
        TTF_Font* wide = Open(FaceFor("KOR"), pixelSize);
        if (wide && (font == nullptr || Covers(wide, text))) return wide;
    }
    return font;
}

// The font file mapped into memory: glyphs are read straight from the page cache instead
// of through a seek and a read each, which made a new CJK label several times slower.
const FontProvider::FontFile* FontProvider::Map(const std::string& path) {
    auto found = files_.find(path);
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
    if (descriptor >= 0) close(descriptor);
    files_[path] = file;
    return file.data ? &files_[path] : nullptr;
}

void FontProvider::Reset() {
    for (auto& entry : fonts_) {
        if (entry.second) TTF_CloseFont(entry.second);
    }
    fonts_.clear();
    faces_.clear();
    for (auto& entry : files_) {
        if (entry.second.data) munmap(entry.second.data, entry.second.size);
    }
    files_.clear();
}

}  // namespace engine
