#pragma once
// Reading UTF-8 text one character at a time, for the fonts and the layout of labels.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace engine {

// The code point that starts at byte `i`, moving `i` past it; malformed bytes count as
// U+FFFD and move on by one.
uint32_t NextCodePoint(std::string_view text, size_t& i);

// Characters that draw nothing of their own and belong with the one before them: joiners,
// variation selectors (the emoji and text presentations), emoji modifiers and tags,
// combining marks, soft hyphens.
bool JoinsPrevious(uint32_t code);

// Characters a colour emoji face should draw rather than a text face that also has them
// (a plain face may hold a monochrome smiley; the game shows the same emoji in every
// language).
bool IsEmoji(uint32_t code);

}  // namespace engine
