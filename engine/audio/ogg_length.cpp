#include "engine/audio/ogg_length.h"

#include <cstdint>
#include <cstring>

namespace engine {
namespace {

constexpr size_t kPageHeader = 27;

uint64_t LittleEndian(const unsigned char* p, int bytes) {
    uint64_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) value = value << 8 | p[i];
    return value;
}

}  // namespace

bool OggVorbisSeconds(const char* raw, size_t size, double& seconds) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(raw);
    // The first page holds the identification header alone: "\x01vorbis", the version,
    // the channels and the rate.
    if (size < kPageHeader || std::memcmp(bytes, "OggS", 4) != 0) return false;
    size_t segments = bytes[26];
    size_t packet = kPageHeader + segments;
    if (size < packet + 16 || std::memcmp(bytes + packet, "\x01vorbis", 7) != 0) return false;
    uint64_t rate = LittleEndian(bytes + packet + 12, 4);
    if (bytes[packet + 11] == 0 || rate == 0) return false;
    // The last page's granule position is the number of samples played by its end.
    for (size_t at = size - kPageHeader + 1; at-- > 0;) {
        if (std::memcmp(bytes + at, "OggS", 4) != 0) continue;
        uint64_t samples = LittleEndian(bytes + at + 6, 8);
        // All ones: no packet ends on the page, so no position; a page before says it.
        if (samples == UINT64_MAX) continue;
        seconds = static_cast<double>(samples) / static_cast<double>(rate);
        return true;
    }
    return false;
}

}  // namespace engine
