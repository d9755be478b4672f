#include "engine/render/text_runs.h"

#include "engine/render/utf8.h"

namespace engine {

TextRuns SplitIntoRuns(const std::string& text, FontProvider& fonts) {
    TextRuns split;
    const FontFace* own = fonts.FaceFor('A');
    if (own == nullptr || text.empty()) return split;
    // Characters before the first that needs a face (line breaks) go with the language's.
    const FontFace* current = nullptr;
    for (size_t i = 0; i < text.size();) {
        size_t begin = i;
        uint32_t code = NextCodePoint(text, i);
        const FontFace* face = current;
        // A character the run's face has stays in the run (the spaces and digits of a
        // Korean sentence in the English game keep its face); but emoji go to the emoji
        // face, and only emoji stay in it (it has digits too, drawn as pictures).
        bool stays = current != nullptr && fonts.Provides(*current, code) &&
                     IsEmoji(code) != fonts.IsScalable(*current);
        if (code >= 0x20 && !JoinsPrevious(code) && !stays) {
            face = fonts.FaceFor(code);
            if (face == nullptr) {
                ++split.missing;
                face = own;
            }
        }
        if (face == nullptr) face = own;
        if (split.runs.empty() || face != current) {
            split.runs.push_back({face, begin, i});
            current = face;
        } else {
            split.runs.back().end = i;
        }
    }
    return split;
}

}  // namespace engine
