/*
 * Decodes UTF-8 by hand to decide which bytes can be shown as they are. IsValidUtf8 and Quoted
 * both step through the text with SequenceLength, where 0 marks a byte that starts no valid
 * sequence: the first gives up there, the second escapes that one byte and goes on with the next.
 */
#include "engine/base/quoted.h"

#include <cstdint>
#include <cstdio>

namespace engine {
namespace {

// The length of the well-formed UTF-8 sequence starting at `i`, or 0.
size_t SequenceLength(const std::string& text, size_t i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    size_t length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xe ? 3 : (c >> 3) == 0x1e ? 4 : 0;
    if (length == 0 || i + length > text.size()) return 0;
    // The mask keeps the lead byte's payload: for c3 a9 it is 0x1f, giving 3, and the loop makes
    // (3 << 6) | 0x29 = 0xe9.
    uint32_t point = length == 1 ? c : c & (0x7f >> length);
    for (size_t j = 1; j < length; ++j) {
        unsigned char next = static_cast<unsigned char>(text[i + j]);
        if ((next & 0xc0) != 0x80) return 0;
        point = (point << 6) | (next & 0x3f);
    }
    static const uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    // Bytes c0 af decode to 0x2f, below the 0x80 that a two-byte form must reach, and are refused
    // as overlong.
    if (point < kSmallest[length] || point > 0x10ffff || (point >= 0xd800 && point <= 0xdfff)) return 0;
    return length;
}

}  // namespace

bool IsValidUtf8(const std::string& text) {
    for (size_t i = 0; i < text.size();) {
        size_t length = SequenceLength(text, i);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

std::string Quoted(const std::string& text, size_t longest) {
    std::string out = "\"";
    size_t i = 0;
    while (i < text.size() && i < longest) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        size_t length = SequenceLength(text, i);
        // A sequence is copied whole, so the cut may fall up to three bytes past longest.
        if (length > 1) {
            out.append(text, i, length);
            i += length;
            continue;
        }
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (length == 0 || c < 0x20 || c == 0x7f) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
        ++i;
    }
    out += '"';
    if (i < text.size()) out += "... (" + std::to_string(text.size()) + " bytes)";
    return out;
}

}  // namespace engine
