// The browser's fonts: no fontconfig there, so the build bundles a subset of the CJK face
// (web/fonts.py) in the content, under fonts/. It holds Latin, Hangul, kana and the JIS X
// 0208 kanji, so the one face draws every language and any name a player types.
#include "engine/base/files.h"
#include "engine/render/font_provider.h"

namespace engine {

FontProvider::Face FontProvider::FindSystemFace(const std::string&) {
    constexpr const char* kBundledFace = "fonts/sans.otf";
    if (!FileSystem::Get().Exists(kBundledFace)) return {};
    return {FileSystem::Get().FullPath(kBundledFace), 0};
}

}  // namespace engine
