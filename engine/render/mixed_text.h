#pragma once
// Text whose characters come from several faces, laid out by hand on one baseline. SDL_ttf
// lays out a text in one face only; a label whose text needs more (a Hangul name in the
// English game, an emoji in any) comes here. Lines break as SDL_ttf breaks them: at line
// breaks, and within the wrap width after spaces, or between CJK characters and emoji.
// Colour emoji keep their colours and are scaled to the text's size.
#include <SDL.h>

#include <string>
#include <vector>

#include "engine/render/text_runs.h"

namespace engine {

struct MixedTextPicture {
    int width = 0, height = 0;
    SDL_Surface* surface = nullptr;  // owned by the caller; null unless drawn
    bool colour = false;             // holds colour glyphs: drawn in `colour`, not tinted
};

// Lays out `text` in its runs at `pixelSize`, wrapped at `wrap` pixels (0: only at line
// breaks) with `align` (TTF_WRAPPED_ALIGN_*). With `draw` it also makes the picture: text
// in `colour` when the text holds colour glyphs, white otherwise (the label tints it).
// False when it cannot be laid out.
bool LayOutMixedText(const std::string& text, const std::vector<TextRun>& runs, int pixelSize, int wrap,
                     int align, SDL_Color colour, bool draw, MixedTextPicture& out);

}  // namespace engine
