// The browser's fonts: no fontconfig there, so the build bundles subsets of the CJK face
// (web/fonts.py) in the content, under fonts/. The Japanese face draws Japanese; the
// Korean one draws Korean and English and is the fallback for any text, since its subset
// holds Latin, Hangul, kana and the JIS X 0208 kanji.
#include "engine/app/files.h"
#include "engine/render/font_provider.h"

namespace engine {

FontProvider::Face FontProvider::FindSystemFace(const std::string& language) {
    const char* file = language == "JPN" ? "fonts/sans-jp.otf" : "fonts/sans-kr.otf";
    if (!FileSystem::Get().Exists(file)) return {};
    return {FileSystem::Get().FullPath(file), 0};
}

}  // namespace engine
