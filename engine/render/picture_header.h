#pragma once
// What a picture file says about itself before it is decoded: its format and its size.
// Decoding allocates width x height x 4 bytes on the header's word, so the size is checked
// against limits no real picture reaches before any decoder sees the file.
#include <cstddef>
#include <cstdint>
#include <string>

namespace engine {

enum class PictureFormat { Unknown, Png, Jpeg };

struct PictureHeader {
    PictureFormat format = PictureFormat::Unknown;
    int width = 0;
    int height = 0;
};

// The largest picture decoded: far above the game's largest sheet (3614 x 1770), far
// below what would exhaust memory (64 MiB of pixels).
constexpr int kMaxPictureSide = 8192;
constexpr int64_t kMaxPicturePixels = int64_t{4096} * 4096;

// How many bytes of a file ReadPictureHeader needs at most: a JPEG's frame header may sit
// after its metadata segments.
constexpr size_t kPictureHeaderBytes = 256 * 1024;

// Reads the format and the size from the first bytes of a file: a PNG's signature and its
// IHDR chunk, a JPEG's segments up to its frame header. False when the bytes are neither,
// or are cut before the size.
bool ReadPictureHeader(const char* bytes, size_t size, PictureHeader& out);

// Why a picture of this header is not decoded, or "" when it may be.
std::string PictureSizeFault(const PictureHeader& header);

}  // namespace engine
