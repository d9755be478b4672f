#include "state/save_lz4_block.h"

#include <lz4.h>

#include <climits>

namespace save_file {
namespace {

constexpr size_t kMinMatch = 4;

// Reads the extension bytes of a 15 nibble: each byte is added, 255 means another follows.
// False when the bytes run out before the final one.
bool ReadLengthExtension(const uint8_t* block, size_t available, size_t& pos, size_t& length) {
    for (;;) {
        if (pos >= available) return false;
        uint8_t add = block[pos++];
        length += add;
        if (add != 255) return true;
    }
}

}  // namespace

size_t FindLz4BlockEnd(const uint8_t* block, size_t available, size_t decodedLength) {
    size_t pos = 0;
    size_t produced = 0;
    // Every sequence consumes at least one byte, so the walk ends within `available` steps;
    // lengths only grow by the bytes read, so they cannot wrap a size_t.
    for (;;) {
        if (pos >= available) return 0;
        uint8_t token = block[pos++];
        size_t literals = token >> 4;
        if (literals == 15 && !ReadLengthExtension(block, available, pos, literals)) return 0;
        if (literals > available - pos || literals > decodedLength - produced) return 0;
        pos += literals;
        produced += literals;
        // The last sequence is literals alone: it ends the block exactly at the stated length.
        if (produced == decodedLength) return pos;
        if (available - pos < 2) return 0;
        size_t offset = static_cast<size_t>(block[pos]) | (static_cast<size_t>(block[pos + 1]) << 8);
        pos += 2;
        if (offset == 0 || offset > produced) return 0;
        size_t match = token & 15;
        if (match == 15 && !ReadLengthExtension(block, available, pos, match)) return 0;
        match += kMinMatch;
        if (match > decodedLength - produced) return 0;
        produced += match;
        // A block may not end on a match: the output would be complete with no final literals.
        if (produced == decodedLength) return 0;
    }
}

bool DecodeLz4Block(const uint8_t* block, size_t available, size_t decodedLength, std::string& out,
                    size_t& consumed) {
    out.clear();
    consumed = 0;
    if (decodedLength > static_cast<size_t>(INT_MAX)) return false;
    size_t end = FindLz4BlockEnd(block, available, decodedLength);
    if (end == 0 || end > static_cast<size_t>(INT_MAX)) return false;
    // Only now is the announced length known to be backed by real bytes, so this
    // allocation is bounded by what the file can hold (at most 255 bytes per byte read).
    out.resize(decodedLength);
    int got = LZ4_decompress_safe(reinterpret_cast<const char*>(block), out.data(), static_cast<int>(end),
                                  static_cast<int>(decodedLength));
    if (got < 0 || static_cast<size_t>(got) != decodedLength) {
        out.clear();
        return false;
    }
    consumed = end;
    return true;
}

std::string EncodeLz4Block(const char* text, size_t size) {
    if (size > static_cast<size_t>(LZ4_MAX_INPUT_SIZE)) return std::string();
    int bound = LZ4_compressBound(static_cast<int>(size));
    std::string block(static_cast<size_t>(bound), '\0');
    int written = LZ4_compress_default(text, &block[0], static_cast<int>(size), bound);
    block.resize(written > 0 ? static_cast<size_t>(written) : 0);
    return block;
}

}  // namespace save_file
