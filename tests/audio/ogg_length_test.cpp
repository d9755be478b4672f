/*
 * Feeds Ogg Vorbis bytes to the length reader: a short fixture clip, the same clip with its end
 * position rewritten, and inputs that must be refused. The rewritten clip holds no more audio than
 * before, so its greater length can come from the page header alone.
 */
#include "engine/audio/ogg_length.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string Fixture(const std::string& name) {
    std::ifstream in(std::string(KALVEXA_TEST_FIXTURES "/audio/") + name, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The sample position of the last page, as a long file of silence would carry it.
std::string WithLastPosition(std::string bytes, uint64_t samples) {
    size_t last = bytes.rfind("OggS");
    // An Ogg page header keeps its 64-bit position at byte 6, low byte first: 476280000 samples
    // (0x1C6374C0) are stored as C0 74 63 1C and four zero bytes.
    for (int i = 0; i < 8; ++i) bytes[last + 6 + i] = static_cast<char>((samples >> (8 * i)) & 0xff);
    return bytes;
}

TEST(OggLengthTest, TheLengthComesFromTheHeadersAlone) {
    std::string blip = Fixture("blip.ogg");
    double seconds = 0;
    ASSERT_TRUE(engine::OggVorbisSeconds(blip.data(), blip.size(), seconds));
    EXPECT_GT(seconds, 0.0);
    EXPECT_LT(seconds, 5.0);

    std::string hours = WithLastPosition(blip, uint64_t{44100} * 3600 * 3);
    ASSERT_TRUE(engine::OggVorbisSeconds(hours.data(), hours.size(), seconds));
    EXPECT_GT(seconds, engine::kMaxEffectSeconds);

    // Bytes without an Ogg mark, a clip cut off inside its first headers, and no bytes.
    for (const std::string& bytes : {std::string("RIFF....WAVEfmt "), blip.substr(0, 30), std::string()}) {
        EXPECT_FALSE(engine::OggVorbisSeconds(bytes.data(), bytes.size(), seconds));
    }
}

}  // namespace
