/*
 * Builds bare PNG and JPEG headers in memory, reads the size from them and checks whether that
 * size is refused. The bytes hold no pixel data, so both answers must come from the header alone.
 * When reading fails the case ends there, as there is no size to judge.
 */
#include "engine/render/picture_header.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Explicit lengths keep the zero bytes, which would end a C string. Sizes are big-endian: 3614
// becomes 00 00 0e 1e.
std::string Png(uint32_t width, uint32_t height) {
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (uint32_t value : {width, height}) {
        for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((value >> shift) & 0xff);
    }
    return bytes + std::string("\x08\x06\0\0\0", 5);
}

// A JPEG with an application segment of `padding` bytes before its frame header.
std::string Jpeg(int width, int height, size_t padding) {
    std::string bytes("\xff\xd8", 2);
    bytes += "\xff\xe0";
    // The segment length counts its own two bytes: 100 of padding give 102, stored as 00 66.
    bytes += static_cast<char>(((padding + 2) >> 8) & 0xff);
    bytes += static_cast<char>((padding + 2) & 0xff);
    bytes += std::string(padding, 'x');
    bytes += std::string("\xff\xc0\0\x11\x08", 5);
    // Height comes before width, 16 bits each, so 65535 is the largest side.
    bytes += static_cast<char>(height >> 8);
    bytes += static_cast<char>(height & 0xff);
    bytes += static_cast<char>(width >> 8);
    bytes += static_cast<char>(width & 0xff);
    return bytes + std::string(12, '\0');
}

TEST(PictureHeaderTest, TheSizeIsReadFromTheHeaderAndCheckedBeforeDecoding) {
    // Cut to 20 bytes, the PNG lacks its height; cut to 60, the JPEG ends inside its padding.
    const struct {
        std::string bytes;
        bool read;
        int width, height;
        bool refused;
    } cases[] = {
        {Png(3614, 1770), true, 3614, 1770, false},
        {Png(24000, 24000), true, 24000, 24000, true},
        {Png(8192, 8192), true, 8192, 8192, true},  // each side fits, the pixels do not
        {Png(9000, 10), true, 9000, 10, true},
        {Png(0, 10), false, 0, 0, false},
        {Png(0x80000000u, 1), false, 0, 0, false},
        {Png(10, 10).substr(0, 20), false, 0, 0, false},
        {Jpeg(1280, 720, 100), true, 1280, 720, false},
        {Jpeg(65535, 65535, 0), true, 65535, 65535, true},
        {Jpeg(1280, 720, 100).substr(0, 60), false, 0, 0, false},
        {std::string("BM\x36\0\0\0", 6), false, 0, 0, false},
        {"", false, 0, 0, false},
    };
    for (const auto& c : cases) {
        engine::PictureHeader header;
        ASSERT_EQ(engine::ReadPictureHeader(c.bytes.data(), c.bytes.size(), header), c.read) << c.width;
        if (!c.read) continue;
        EXPECT_EQ(header.width, c.width);
        EXPECT_EQ(header.height, c.height);
        EXPECT_EQ(!engine::PictureSizeFault(header).empty(), c.refused) << c.width << " x " << c.height;
    }
}

}  // namespace
