/*
 * Turns bytes into padded base64 text and back, carrying three bytes as four characters through a
 * 24-bit group. The encoder indexes the alphabet table and the decoder's lookup is its inverse, so
 * a change to one needs the same change in the other.
 */
#include "engine/app/base64.h"

#include <cstdint>

namespace engine {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int SextetOf(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

}  // namespace

std::string Base64Encode(const std::string& bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        size_t left = bytes.size() - i;
        // The cast comes before the shift because a negative char would sign-extend over the whole
        // group. The bytes "Ma" give 0x4D6100, whose sextets 19, 22 and 4 become "TWE", with '='
        // for the missing third byte.
        uint32_t group = static_cast<uint8_t>(bytes[i]) << 16;
        if (left > 1) group |= static_cast<uint8_t>(bytes[i + 1]) << 8;
        if (left > 2) group |= static_cast<uint8_t>(bytes[i + 2]);
        text += kAlphabet[(group >> 18) & 63];
        text += kAlphabet[(group >> 12) & 63];
        text += left > 1 ? kAlphabet[(group >> 6) & 63] : '=';
        text += left > 2 ? kAlphabet[group & 63] : '=';
    }
    return text;
}

bool Base64Decode(const std::string& text, std::string& out) {
    out.clear();
    if (text.size() % 4 != 0) return false;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        bool last = i + 4 == text.size();
        int padding = 0;
        if (last && text[i + 3] == '=') padding = text[i + 2] == '=' ? 2 : 1;
        uint32_t group = 0;
        for (size_t j = 0; j < 4; ++j) {
            // Only the counted trailing '=' are read as zero bits; one elsewhere gets -1 from the
            // lookup and fails the decode.
            int sextet = j >= 4 - static_cast<size_t>(padding) ? 0 : SextetOf(text[i + j]);
            if (sextet < 0) {
                out.clear();
                return false;
            }
            group = (group << 6) | static_cast<uint32_t>(sextet);
        }
        out += static_cast<char>((group >> 16) & 0xff);
        if (padding < 2) out += static_cast<char>((group >> 8) & 0xff);
        if (padding < 1) out += static_cast<char>(group & 0xff);
    }
    return true;
}

}  // namespace engine
