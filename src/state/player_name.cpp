#include "state/player_name.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// One decoded character: its code point and its bytes in the text.
struct Character {
    uint32_t codePoint;
    std::string_view bytes;
};

// The next well-formed character at or after `i`, skipping every byte that does not begin
// one (stray continuations, overlong forms, surrogates, cut-off sequences); false at the end.
bool NextCharacter(std::string_view text, size_t& i, Character& out) {
    while (i < text.size()) {
        auto lead = static_cast<unsigned char>(text[i]);
        size_t length = lead < 0x80           ? 1
                        : (lead >> 5) == 0x6  ? 2
                        : (lead >> 4) == 0xE  ? 3
                        : (lead >> 3) == 0x1E ? 4
                                              : 0;
        if (length == 0 || i + length > text.size()) {
            ++i;
            continue;
        }
        uint32_t code = length == 1   ? lead
                        : length == 2 ? lead & 0x1F
                        : length == 3 ? lead & 0x0F
                                      : lead & 0x07;
        bool wellFormed = true;
        for (size_t k = 1; k < length; ++k) {
            auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                wellFormed = false;
                break;
            }
            code = (code << 6) | (next & 0x3F);
        }
        static const uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (wellFormed && (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)))
            wellFormed = false;
        if (!wellFormed) {
            ++i;
            continue;
        }
        out = {code, text.substr(i, length)};
        i += length;
        return true;
    }
    return false;
}

// C0, DEL and C1 controls, and the line and paragraph separators: none of them can be
// drawn on one line, and a line break would split a tomb's entry.
bool IsControl(uint32_t code) {
    return code < 0x20 || (code >= 0x7F && code <= 0x9F) || code == 0x2028 || code == 0x2029;
}

// The spaces a phone keyboard types: ASCII, no-break and the ideographic space of the
// Korean and Japanese keyboards.
bool IsSpace(uint32_t code) {
    return code == 0x20 || code == 0xA0 || code == 0x3000;
}

// The printable characters of `text`, at most `most` of them: a name read from a damaged
// file may run to megabytes, and only its start is ever kept.
std::vector<Character> Printable(std::string_view text, size_t most, bool skipLeadingSpaces = false) {
    std::vector<Character> kept;
    Character c{};
    for (size_t i = 0; kept.size() < most && NextCharacter(text, i, c);) {
        if (IsControl(c.codePoint) || (skipLeadingSpaces && kept.empty() && IsSpace(c.codePoint))) continue;
        kept.push_back(c);
    }
    return kept;
}

std::string Join(const std::vector<Character>& characters, size_t first, size_t end) {
    std::string text;
    for (size_t i = first; i < end; ++i) text.append(characters[i].bytes);
    return text;
}

}  // namespace

size_t CountCharacters(std::string_view text) {
    size_t count = 0;
    Character c{};
    for (size_t i = 0; NextCharacter(text, i, c);) ++count;
    return count;
}

std::string CleanPlayerName(std::string_view typed) {
    std::vector<Character> characters = Printable(typed, kPlayerNameMaxLength, true);
    size_t end = characters.size();
    while (end > 0 && IsSpace(characters[end - 1].codePoint)) --end;
    return Join(characters, 0, end);
}

std::string TypablePart(std::string_view current, std::string_view inserted) {
    size_t used = CountCharacters(current);
    if (used >= kPlayerNameMaxLength) return "";
    std::vector<Character> characters = Printable(inserted, kPlayerNameMaxLength - used);
    return Join(characters, 0, characters.size());
}
