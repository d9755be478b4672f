#pragma once
// A text cut into runs of characters that one face draws, for labels whose characters no
// single font holds (a Hangul name in the English game, an emoji in any).
#include <cstddef>
#include <string>
#include <vector>

#include "engine/render/font_provider.h"

namespace engine {

struct TextRun {
    const FontFace* face = nullptr;  // as kept by the provider, never null
    size_t begin = 0, end = 0;       // bytes of the text
};

struct TextRuns {
    std::vector<TextRun> runs;
    // Characters no font has: each is drawn by the language's face as its missing-glyph box.
    int missing = 0;
};

// The runs of `text`, each as long as one face can draw it: a run goes on while its face
// has the next character. Line breaks and joining marks stay in the run they are in; an
// empty text has no run.
TextRuns SplitIntoRuns(const std::string& text, FontProvider& fonts);

}  // namespace engine
