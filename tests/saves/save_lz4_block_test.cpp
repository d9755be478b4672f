/*
 * Checks the walk that finds where a raw LZ4 block ends, and the decoder and encoder beside it,
 * using blocks made by the LZ4 library as the reference. Texts supplies inputs of different
 * shapes, and Compress turns them into blocks that the tests pad, cut or pair with wrong lengths.
 * Sequences that the library would not produce are written out by hand. The caller has to supply
 * the text length throughout, since a raw block does not record it.
 */
#include "state/save_lz4_block.h"

#include <gtest/gtest.h>
#include <lz4.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

const uint8_t* Bytes(const std::string& s) {
    return reinterpret_cast<const uint8_t*>(s.data());
}

std::string Compress(const std::string& text) {
    std::string block(LZ4_compressBound(static_cast<int>(text.size())), '\0');
    int n = LZ4_compress_default(text.data(), &block[0], static_cast<int>(text.size()),
                                 static_cast<int>(block.size()));
    block.resize(n);
    return block;
}

// Gives the same bytes on each run, since unsigned overflow wraps. Bits 16 to 23 are used because
// the low bits of such a generator repeat after a short period. Text like this hardly compresses,
// so its blocks are long literal runs.
std::string Noise(size_t n, unsigned seed) {
    std::string s(n, '\0');
    for (auto& c : s) {
        seed = seed * 1103515245u + 12345u;
        c = static_cast<char>(seed >> 16);
    }
    return s;
}

std::vector<std::string> Texts() {
    std::string json = R"({"NAME":"김대리","DAY":12,"ITEM":[{"ID":"ITEM_STOCK1","COUNT":3,"VALUE":101.5}]})";
    std::string repeated;
    for (int i = 0; i < 400; ++i) repeated += json;
    // LZ4 stores texts under 13 bytes as literals only, so 12 and 13 lie on either side of that
    // limit. The 70000 bytes of noise exceed the 64 KB match window, and the run of 'z' needs a
    // match length spread over many extension bytes.
    return {"",       "a",           std::string(12, 'x'), std::string(13, 'x'),    json,
            repeated, Noise(300, 7), Noise(70000, 3),      std::string(100000, 'z')};
}

TEST(Lz4BlockWalk, FindsTheEndOfEveryKindOfBlockPastTrailingBytes) {
    for (const std::string& text : Texts()) {
        std::string block = Compress(text);
        // Stands for what follows a block inside a container. The escape \x34 ends before the 'g',
        // which is not a hex digit.
        std::string padded = block + "\x12\x34garbage after the block";
        EXPECT_EQ(save_file::FindLz4BlockEnd(Bytes(padded), padded.size(), text.size()), block.size())
            << "text of " << text.size() << " bytes";
        std::string out;
        size_t consumed = 0;
        ASSERT_TRUE(save_file::DecodeLz4Block(Bytes(padded), padded.size(), text.size(), out, consumed));
        EXPECT_EQ(out, text);
        EXPECT_EQ(consumed, block.size());
        EXPECT_EQ(save_file::EncodeLz4Block(text.data(), text.size()), block);
    }
}

TEST(Lz4BlockWalk, RefusesEveryCutAndEveryWrongLength) {
    for (const std::string& text : Texts()) {
        if (text.size() > 5000) continue;  // every prefix is walked
        std::string block = Compress(text);
        for (size_t cut = 0; cut < block.size(); ++cut) {
            // A copy of exactly `cut` bytes on the heap, so a read past it is an ASan report.
            std::vector<uint8_t> prefix(block.begin(), block.begin() + cut);
            std::string out;
            // Starts at 1 so that the check below can see a failed decode set it to zero.
            size_t consumed = 1;
            EXPECT_FALSE(save_file::DecodeLz4Block(prefix.data(), prefix.size(), text.size(), out, consumed))
                << text.size() << " bytes cut at " << cut;
            EXPECT_TRUE(out.empty());
            EXPECT_EQ(consumed, 0u);
        }
        std::string out;
        size_t consumed = 0;
        // The third length asks for more than LZ4 can expand to, as one input byte adds at most
        // 255 bytes of output.
        for (size_t wrong :
             {text.size() + 1, text.size() + 1000, text.size() * 300 + 5, size_t{0x7fffffff}}) {
            EXPECT_FALSE(save_file::DecodeLz4Block(Bytes(block), block.size(), wrong, out, consumed))
                << wrong;
        }
        // For an empty text, size() - 1 would wrap around to the largest size_t.
        if (!text.empty()) {
            EXPECT_FALSE(
                save_file::DecodeLz4Block(Bytes(block), block.size(), text.size() - 1, out, consumed));
        }
    }
}

TEST(Lz4BlockWalk, RefusesHandMadeBadSequences) {
    struct Case {
        const char* what;
        std::vector<uint8_t> block;
        size_t length;
    };
    // In the token 0x10 the high half means one literal and the low half the shortest match of 4,
    // giving 5 bytes. Offset 2 then reaches before the single byte written so far. 0xF0 followed
    // by two 0xFF means 15 + 255 + 255 = 525 literals and still asks for another length byte. The
    // block ending on a match yields exactly its 5 bytes and is refused nonetheless, because a
    // block must close with literals.
    const std::vector<Case> cases = {
        {"match reaching before the output", {0x10, 'a', 0x02, 0x00, 0x00}, 6},
        {"zero offset", {0x10, 'a', 0x00, 0x00, 0x00}, 6},
        {"offset cut short", {0x10, 'a', 0x01}, 6},
        {"literal length extension runs out", {0xF0, 0xFF, 0xFF}, 600},
        {"block ending on a match", {0x10, 'a', 0x01, 0x00}, 5},
        {"empty input", {}, 0},
    };
    for (const Case& c : cases) {
        // Zero can serve as the failure value because even an empty text takes one byte, its
        // token.
        EXPECT_EQ(save_file::FindLz4BlockEnd(c.block.data(), c.block.size(), c.length), 0u) << c.what;
    }
}

}  // namespace
