// Where the fonts are in the browser: no fontconfig there, so the build bundles one subset of
// the CJK collection (web/fonts.py) in the content, under fonts/. It holds Latin, Hangul,
// kana and the JIS X 0208 kanji, so the one face draws every language and any name a player
// types; there is no emoji face.
#include "engine/base/files.h"
#include "engine/render/font_lookup.h"

namespace engine {
namespace {

FontFace BundledFace() {
    constexpr const char* kBundledFace = "fonts/sans.otf";
    if (!FileSystem::Get().Exists(kBundledFace)) return {};
    return {FileSystem::Get().FullPath(kBundledFace), 0};
}

}  // namespace

FontFace FindLanguageFace(const std::string&) {
    return BundledFace();
}

FontFace FindEmojiFace() {
    return {};
}

std::vector<FontFace> FindFacesWith(uint32_t, const std::string&) {
    return {};
}

}  // namespace engine
