#include "engine/render/picture_header.h"

#include <cstring>

namespace engine {
namespace {

uint32_t BigEndian32(const unsigned char* p) {
    return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 |
           static_cast<uint32_t>(p[2]) << 8 | p[3];
}

bool ReadPng(const unsigned char* bytes, size_t size, PictureHeader& out) {
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (size < 24 || std::memcmp(bytes, kSignature, 8) != 0 || std::memcmp(bytes + 12, "IHDR", 4) != 0)
        return false;
    uint32_t w = BigEndian32(bytes + 16), h = BigEndian32(bytes + 20);
    // PNG sizes are below 2^31; the check below refuses what is beyond the game's limits.
    if (w == 0 || h == 0 || w > 0x7fffffffu || h > 0x7fffffffu) return false;
    out.format = PictureFormat::Png;
    out.width = static_cast<int>(w);
    out.height = static_cast<int>(h);
    return true;
}

// Walks the segments inside the bytes present, up to the first frame header.
bool ReadJpeg(const unsigned char* bytes, size_t size, PictureHeader& out) {
    if (size < 4 || bytes[0] != 0xFF || bytes[1] != 0xD8) return false;
    size_t at = 2;
    while (at < size) {
        if (bytes[at] != 0xFF) return false;
        while (at < size && bytes[at] == 0xFF) ++at;  // fill bytes
        if (at >= size) return false;
        unsigned char marker = bytes[at++];
        if (marker == 0xD9 || marker == 0xDA) return false;                  // no frame before the data
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;  // no length
        if (size - at < 2) return false;
        size_t length = static_cast<size_t>(bytes[at]) << 8 | bytes[at + 1];
        if (length < 2 || length > size - at) return false;
        // The frame headers: every SOFn but DHT (C4), JPG (C8) and DAC (CC).
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
            if (length < 7) return false;
            int h = bytes[at + 3] << 8 | bytes[at + 4], w = bytes[at + 5] << 8 | bytes[at + 6];
            if (w == 0 || h == 0) return false;
            out.format = PictureFormat::Jpeg;
            out.width = w;
            out.height = h;
            return true;
        }
        at += length;
    }
    return false;
}

}  // namespace

bool ReadPictureHeader(const char* bytes, size_t size, PictureHeader& out) {
    const auto* raw = reinterpret_cast<const unsigned char*>(bytes);
    out = PictureHeader();
    return ReadPng(raw, size, out) || ReadJpeg(raw, size, out);
}

std::string PictureSizeFault(const PictureHeader& header) {
    const std::string size = std::to_string(header.width) + " x " + std::to_string(header.height);
    if (header.width <= 0 || header.height <= 0) return "it has no size";
    if (header.width > kMaxPictureSide || header.height > kMaxPictureSide)
        return "it is " + size + " pixels, wider or taller than the " + std::to_string(kMaxPictureSide) +
               " a picture may be";
    if (static_cast<int64_t>(header.width) * header.height > kMaxPicturePixels)
        return "it is " + size + " pixels, more than the " + std::to_string(kMaxPicturePixels) +
               " a picture may hold";
    return "";
}

}  // namespace engine
