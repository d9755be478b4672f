#pragma once
// Raw LZ4 blocks whose compressed size is not stored, read without ever trusting it.
//
// The save container keeps only the decoded length of each block, so the end of a block
// (and with it the start of the next field) must be found from the block itself. Walking
// the sequence headers inside the bytes that are present finds it without touching a byte
// past the buffer and without decoding anything; the real decode is then LZ4's safe one,
// told the exact compressed and decoded sizes.
#include <cstddef>
#include <cstdint>
#include <string>

namespace save_file {

// The compressed length of the raw LZ4 block at `block` that decodes to exactly
// `decodedLength` bytes, found by walking its sequences within `available` bytes.
// 0 when the bytes present hold no such block (cut short, a match before the start of
// the output, more output than announced, ...). A valid block is never 0 bytes long.
size_t FindLz4BlockEnd(const uint8_t* block, size_t available, size_t decodedLength);

// Decodes the block at `block` into `out` (resized to `decodedLength`) and stores its
// compressed length in `consumed`. False, with `out` empty, unless the block lies
// entirely within `available` bytes and decodes to exactly `decodedLength` bytes.
bool DecodeLz4Block(const uint8_t* block, size_t available, size_t decodedLength, std::string& out,
                    size_t& consumed);

// One raw block of LZ4's default compression.
std::string EncodeLz4Block(const char* text, size_t size);

}  // namespace save_file
