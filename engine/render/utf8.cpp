#include "engine/render/utf8.h"

namespace engine {

uint32_t NextCodePoint(std::string_view text, size_t& i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char lead = byte(i);
    int length = lead < 0x80           ? 1
                 : (lead >> 5) == 0x6  ? 2
                 : (lead >> 4) == 0xE  ? 3
                 : (lead >> 3) == 0x1E ? 4
                                       : 0;
    if (length == 0 || i + length > text.size()) {
        ++i;
        return 0xFFFD;
    }
    uint32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    i += length;
    return code;
}

bool JoinsPrevious(uint32_t code) {
    return code == 0x200D || code == 0x00AD || code == 0x034F || code == 0x20E3 ||
           (code >= 0x0300 && code <= 0x036F) ||    // combining diacritical marks
           (code >= 0x3099 && code <= 0x309A) ||    // kana voiced sound marks
           (code >= 0xFE00 && code <= 0xFE0F) ||    // variation selectors
           (code >= 0x1F3FB && code <= 0x1F3FF) ||  // skin tones
           (code >= 0xE0020 && code <= 0xE007F) ||  // tags (subdivision flags)
           (code >= 0xE0100 && code <= 0xE01EF);    // variation selectors supplement
}

bool IsEmoji(uint32_t code) {
    if (code >= 0x1F000) {
        return (code >= 0x1F1E6 && code <= 0x1F1FF) ||  // regional indicators: flags
               (code >= 0x1F300 && code <= 0x1F64F) ||  // pictographs and emoticons
               (code >= 0x1F680 && code <= 0x1F6FF) ||  // transport and map
               (code >= 0x1F7E0 && code <= 0x1F7EB) ||  // coloured circles and squares
               (code >= 0x1F90C && code <= 0x1F9FF) ||  // supplemental pictographs
               (code >= 0x1FA70 && code <= 0x1FAFF) ||  // symbols and pictographs extended
               code == 0x1F004 || code == 0x1F0CF || code == 0x1F18E || (code >= 0x1F191 && code <= 0x1F19A);
    }
    // The few older symbols shown as emoji by default; the rest (stars, hearts, ticks)
    // are text and take the label's colour.
    static const uint32_t kDefaultEmoji[] = {
        0x231A, 0x231B, 0x23E9, 0x23EA, 0x23EB, 0x23EC, 0x23F0, 0x23F3, 0x25FD, 0x25FE, 0x2614, 0x2615,
        0x2648, 0x2649, 0x264A, 0x264B, 0x264C, 0x264D, 0x264E, 0x264F, 0x2650, 0x2651, 0x2652, 0x2653,
        0x267F, 0x2693, 0x26A1, 0x26AA, 0x26AB, 0x26BD, 0x26BE, 0x26C4, 0x26C5, 0x26CE, 0x26D4, 0x26EA,
        0x26F2, 0x26F3, 0x26F5, 0x26FA, 0x26FD, 0x2705, 0x270A, 0x270B, 0x2728, 0x274C, 0x274E, 0x2753,
        0x2754, 0x2755, 0x2757, 0x2795, 0x2796, 0x2797, 0x27B0, 0x27BF, 0x2B1B, 0x2B1C, 0x2B50, 0x2B55};
    for (uint32_t emoji : kDefaultEmoji) {
        if (code == emoji) return true;
    }
    return false;
}

}  // namespace engine
