#pragma once
// The one rule for every name the player types. A name is written for good into the save,
// the progress file and every tomb, so it is cleaned once, here: control characters and
// broken UTF-8 are dropped, surrounding spaces trimmed, and at most kPlayerNameMaxLength
// characters (code points, not bytes) are kept. A name that comes out empty is refused.
#include <cstddef>
#include <string>
#include <string_view>

constexpr size_t kPlayerNameMaxLength = 16;

// What is left of `typed` after the rule; empty means the name is refused.
std::string CleanPlayerName(std::string_view typed);

// What may still be typed while the name is being edited: control characters and broken
// UTF-8 dropped, and only as many characters as fit after `current` (nothing is trimmed,
// since a space between two words is typed before the second word).
std::string TypablePart(std::string_view current, std::string_view inserted);

// The number of characters (code points) of well-formed UTF-8 text.
size_t CountCharacters(std::string_view text);
