#pragma once
// A PNG of any size in a few megabytes: every pixel black, its rows deflated in blocks of
// one megabyte of zeros, which after a full flush all compress to the same bytes, so the
// stream is one block's bytes repeated. It is a picture libpng decodes to the end, as a
// hostile one would be, without the time a compressor would take over gigabytes.
#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

namespace kalvexa_hostile {

inline void AppendBigEndian(std::string& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xff);
}

inline void AppendChunk(std::string& out, const char* type, const std::string& data) {
    AppendBigEndian(out, static_cast<uint32_t>(data.size()));
    std::string typed = std::string(type, 4) + data;
    out += typed;
    AppendBigEndian(out, static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(typed.data()),
                                                     static_cast<uInt>(typed.size()))));
}

// An RGB PNG of `width` x `height` black pixels.
inline std::string BlankPng(uint32_t width, uint32_t height) {
    const uint64_t rawBytes = uint64_t{height} * (1 + uint64_t{width} * 3);  // a filter byte a row
    const uint32_t block = 1u << 20;
    std::vector<Bytef> zeros(block, 0);
    z_stream stream{};
    deflateInit(&stream, 9);
    std::vector<Bytef> out(deflateBound(&stream, block) + 64);
    auto deflateSome = [&](uInt size, int flush) {
        stream.next_in = zeros.data();
        stream.avail_in = size;
        stream.next_out = out.data();
        stream.avail_out = static_cast<uInt>(out.size());
        deflate(&stream, flush);
        return std::string(reinterpret_cast<char*>(out.data()), out.size() - stream.avail_out);
    };
    // The first flush carries the zlib header; the second is the block every later one repeats.
    uint64_t blocks = rawBytes / block;
    std::string data;
    if (blocks >= 2) {
        data = deflateSome(block, Z_FULL_FLUSH);
        std::string repeated = deflateSome(block, Z_FULL_FLUSH);
        for (uint64_t i = 1; i < blocks; ++i) data += repeated;
    } else {
        blocks = 0;
    }
    data += deflateSome(static_cast<uInt>(rawBytes - blocks * block), Z_FINISH);
    deflateEnd(&stream);
    // The checksum deflate wrote covers only what it saw: the stream's true one, of
    // rawBytes zeros, takes its place.
    uint32_t adler = static_cast<uint32_t>(1 + ((rawBytes % 65521) << 16));
    data.resize(data.size() - 4);
    AppendBigEndian(data, adler);

    std::string png("\x89PNG\r\n\x1a\n", 8);
    std::string header;
    AppendBigEndian(header, width);
    AppendBigEndian(header, height);
    header += std::string("\x08\x02\x00\x00\x00", 5);
    AppendChunk(png, "IHDR", header);
    for (size_t at = 0; at < data.size(); at += 1 << 20) AppendChunk(png, "IDAT", data.substr(at, 1 << 20));
    AppendChunk(png, "IEND", "");
    return png;
}

}  // namespace kalvexa_hostile
