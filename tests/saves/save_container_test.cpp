/*
 * Tests the save container, which holds an info text and a data text, each as an LZ4 block behind
 * the length of its plain text. One helper builds the same layout by hand; its bytes are compared
 * with the encoder's and then cut, altered or overlong to drive the decoder. The fixture collects
 * the log, so a refusal is judged by its return value, its log line and the caller's untouched
 * value. Other tests write real files in a temporary directory, where a new save replaces the old
 * one only if it succeeds.
 */
#include "state/save_container.h"

#include <gtest/gtest.h>
#include <lz4.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/base/files.h"
#include "engine/base/log.h"

namespace {

using save_file::SavePart;

// Low byte first whatever the machine's own order: 300 becomes 2C 01 00 00. Going through uint32_t
// gives negative lengths a defined pattern too, so -5 becomes FB FF FF FF.
std::string LittleEndian(int32_t v) {
    uint32_t u = static_cast<uint32_t>(v);
    return std::string{static_cast<char>(u), static_cast<char>(u >> 8), static_cast<char>(u >> 16),
                       static_cast<char>(u >> 24)};
}

std::string Compress(const std::string& text) {
    // LZ4_compressBound gives the worst case, so the compressor cannot run out of room even on
    // text that does not shrink. The block is then cut to the size really used, since spare zeros
    // would shift everything behind it.
    std::string block(LZ4_compressBound(static_cast<int>(text.size())), '\0');
    block.resize(LZ4_compress_default(text.data(), &block[0], static_cast<int>(text.size()),
                                      static_cast<int>(block.size())));
    return block;
}

// Lengths in the container count bytes, not characters: the three Hangul syllables of the name
// take nine in UTF-8.
const std::string kInfo = R"({"DATE":"2024/3/5","NAME":"홍길동","TIME":"09:05:07"})";
const std::string kData = R"({"ABILITY_MONEY":300,"DAY":4,"NAME":"홍길동","STOCK1":100})";

// The layout written out by hand, the way a reader that knows only the format would see it.
std::string HandMade(const std::string& info, const std::string& data) {
    // Magic at 0 to 7, version at 8, info length at 9 to 12, info block from 13, then the data
    // length and its block. Both lengths are those of the plain text. The size of a block is
    // stored nowhere, so a reader finds the data part only by decoding the info block.
    return std::string("KALVEXA_") + '\x01' + LittleEndian(static_cast<int32_t>(info.size())) +
           Compress(info) + LittleEndian(static_cast<int32_t>(data.size())) + Compress(data);
}

class SaveContainerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The sink holds a pointer to this fixture, which is why TearDown has to take it out again
        // before the object is gone.
        engine::SetLogSink([this](const std::string& line) { log_.push_back(line); });
    }
    void TearDown() override { engine::SetLogSink(nullptr); }
    std::vector<std::string> log_;
};

TEST_F(SaveContainerTest, WritesTheLayoutByteForByteAndReadsBothTexts) {
    std::string bytes = save_file::EncodeContainer(kInfo, kData);
    // Equality down to the byte also needs the encoder to produce the same LZ4 blocks as the
    // helper, so a change of compression setting would show here although the file might still
    // read.
    EXPECT_EQ(bytes, HandMade(kInfo, kData));

    std::string text;
    ASSERT_TRUE(save_file::DecodeContainerText(bytes.data(), bytes.size(), "x", SavePart::Info, text));
    EXPECT_EQ(text, kInfo);
    ASSERT_TRUE(save_file::DecodeContainerText(bytes.data(), bytes.size(), "x", SavePart::Data, text));
    EXPECT_EQ(text, kData);
    Json::Value data;
    ASSERT_TRUE(save_file::DecodeContainer(bytes.data(), bytes.size(), "x", SavePart::Data, data));
    EXPECT_EQ(data["NAME"].asString(), "홍길동");
    EXPECT_TRUE(log_.empty());
}

TEST_F(SaveContainerTest, TreesAreStoredAsCompactJsonWithHangulUnescaped) {
    Json::Value info(Json::objectValue), data(Json::objectValue);
    info["NAME"] = "홍길동";
    data["DAY"] = 3;
    std::string bytes = save_file::EncodeContainer(info, data);
    EXPECT_EQ(bytes, HandMade(R"({"NAME":"홍길동"})", R"({"DAY":3})"));
}

TEST_F(SaveContainerTest, DamagedContainersFailWithTheirFixedLine) {
    const std::string good = HandMade(kInfo, kData);
    // 13 is 8 bytes of magic, 1 of version and 4 of info length, so this is the offset where the
    // data length begins.
    const size_t info_end = 13 + Compress(kInfo).size();
    // Overwrites the four bytes of a length and leaves the rest in place: offset 9 is the info
    // length, info_end the data length.
    auto with_length = [&](size_t at, int32_t v) {
        return good.substr(0, at) + LittleEndian(v) + good.substr(at + 4);
    };
    std::string version2 = good;
    version2[8] = 2;
    std::string flipped = good;
    // Skips the 4 bytes of the data length and hits the fourth byte of the block. XOR with a value
    // other than zero is sure to change it, while the announced length stays right.
    flipped[info_end + 4 + 3] ^= 0x5A;
    struct Case {
        const char* what;
        std::string bytes;
        SavePart part;
        std::string line;
    };
    // The lines show the order of the checks: a bad or short magic is no save file, a whole magic
    // with nothing behind it is a failed open, and a version other than 1 has its own line. Damage
    // in the data is asked for as Data, because the info in front of it would still read.
    const std::vector<Case> cases = {
        {"empty", "", SavePart::Info, "It's not save file : f"},
        {"short magic", "KALV", SavePart::Info, "It's not save file : f"},
        {"wrong magic", "KALVEXA-" + good.substr(8), SavePart::Info, "It's not save file : f"},
        {"no version byte", "KALVEXA_", SavePart::Info, "open failed : \n f"},
        {"version 2", version2, SavePart::Data, "Invalid version : f"},
        {"version 0", std::string(good).replace(8, 1, 1, '\0'), SavePart::Info, "Invalid version : f"},
        {"no info length", good.substr(0, 11), SavePart::Info, "open failed : \n f"},
        {"negative info length", with_length(9, -5), SavePart::Info, "open failed : \n f"},
        {"huge info length", with_length(9, 0x7fffffff), SavePart::Info, "open failed : \n f"},
        {"info length one short", with_length(9, static_cast<int32_t>(kInfo.size()) - 1), SavePart::Info,
         "open failed : \n f"},
        {"info block cut", good.substr(0, info_end - 1), SavePart::Info, "open failed : \n f"},
        {"no data length", good.substr(0, info_end + 2), SavePart::Data, "open failed : \n f"},
        {"negative data length", with_length(info_end, INT32_MIN), SavePart::Data, "open failed : \n f"},
        {"huge data length", with_length(info_end, 1 << 30), SavePart::Data, "open failed : \n f"},
        {"data block cut", good.substr(0, good.size() - 1), SavePart::Data, "open failed : \n f"},
        {"data block flipped", flipped, SavePart::Data, "open failed : \n f"},
        {"info not JSON", HandMade("{\"NAME\":", kData), SavePart::Info, "open failed : \n f"},
        {"info not an object", HandMade("[1,2]", kData), SavePart::Info, "open failed : \n f"},
        {"data not an object", HandMade(kInfo, "\"text\""), SavePart::Data, "open failed : \n f"},
    };
    for (const Case& c : cases) {
        log_.clear();
        // Exactly the damaged bytes on the heap, so any read past them is an ASan report.
        std::vector<char> heap(c.bytes.begin(), c.bytes.end());
        // The value goes in with a member of its own, so a decoder that cleared or half filled it
        // before failing would be caught.
        Json::Value value(Json::objectValue);
        value["KEPT"] = 1;
        EXPECT_FALSE(save_file::DecodeContainer(heap.data(), heap.size(), "f", c.part, value)) << c.what;
        EXPECT_EQ(value["KEPT"].asInt(), 1) << c.what;
        ASSERT_EQ(log_.size(), 1u) << c.what;
        EXPECT_EQ(log_[0], c.line) << c.what;
    }
}

// A few kilobytes of file may expand to any length: a text announced beyond any real save
// is refused before it is decoded or parsed, and such a text is never written either.
TEST_F(SaveContainerTest, TextsBeyondTheLimitAreNeitherReadNorWritten) {
    // An array of ten million zeros compresses to about 40 KB.
    std::string huge = "[" + std::string(10000000, '0') + "]";
    for (size_t i = 2; i < huge.size() - 1; i += 2) huge[i] = ',';
    // The wrapping takes 8 characters, 6 in front of the x's and 2 behind, so the whole text is
    // exactly as long as the limit.
    std::string atLimit = "{\"A\":\"" + std::string(save_file::kMaxTextLength - 8, 'x') + "\"}";
    ASSERT_EQ(atLimit.size(), save_file::kMaxTextLength);
    struct Case {
        std::string data;
        bool reads;
    };
    // The added space leaves the JSON valid and makes it one byte too long, so only the length can
    // be the reason for refusing it. The text exactly at the limit must still read.
    const Case cases[] = {{huge, false}, {atLimit + " ", false}, {atLimit, true}};
    for (const Case& c : cases) {
        log_.clear();
        std::string bytes = HandMade(kInfo, c.data);
        Json::Value value;
        EXPECT_EQ(save_file::DecodeContainer(bytes.data(), bytes.size(), "f", SavePart::Data, value), c.reads)
            << c.data.size();
        if (!c.reads) {
            EXPECT_EQ(log_, std::vector<std::string>{"open failed : \n f"});
        }
        // The info before it still reads.
        EXPECT_TRUE(save_file::DecodeContainer(bytes.data(), bytes.size(), "f", SavePart::Info, value));
    }

    char pattern[] = "/tmp/kalvexa-container-XXXXXX";
    std::string dir = mkdtemp(pattern);
    std::string path = dir + "/game0.sav";
    Json::Value info(Json::objectValue), data(Json::objectValue), back;
    data["DAY"] = 1;
    ASSERT_TRUE(save_file::WriteContainerFile(path, info, data));
    // The x's alone fill the limit, so the key and quotes around them push the text over it. The
    // refused write must leave the file from the first write as it was: DAY 1 and no NOTE.
    data["NOTE"] = std::string(save_file::kMaxTextLength, 'x');
    EXPECT_FALSE(save_file::WriteContainerFile(path, info, data));
    ASSERT_TRUE(save_file::ReadContainerFile(path, SavePart::Data, back));
    EXPECT_EQ(back["DAY"].asInt(), 1);
    EXPECT_FALSE(back.isMember("NOTE"));
    std::system(("rm -rf " + dir).c_str());
}

TEST_F(SaveContainerTest, TheInfoStillReadsWhenOnlyTheDataBlockIsDamaged) {
    std::string bytes = HandMade(kInfo, kData);
    // Three bytes off the end touch the data block only, as it is the last thing in the container.
    bytes.resize(bytes.size() - 3);
    Json::Value info;
    EXPECT_TRUE(save_file::DecodeContainer(bytes.data(), bytes.size(), "f", SavePart::Info, info));
    EXPECT_FALSE(save_file::DecodeContainer(bytes.data(), bytes.size(), "f", SavePart::Data, info));
}

TEST_F(SaveContainerTest, FileRoundTripReplacesThroughTmpSav) {
    char pattern[] = "/tmp/kalvexa-container-XXXXXX";
    std::string dir = mkdtemp(pattern);
    std::string path = dir + "/game0.sav";
    Json::Value info(Json::objectValue), data(Json::objectValue), back;
    info["DAY"] = 1;
    data["DAY"] = 1;
    ASSERT_TRUE(save_file::WriteContainerFile(path, info, data));
    data["DAY"] = 2;
    // The second write finds a file of that name already there, which is the case that matters:
    // day 2 must take its place.
    ASSERT_TRUE(save_file::WriteContainerFile(path, info, data));
    ASSERT_TRUE(save_file::ReadContainerFile(path, SavePart::Data, back));
    EXPECT_EQ(back["DAY"].asInt(), 2);
    // access returns 0 for a file that exists, so anything else means the temporary file did not
    // stay behind.
    EXPECT_NE(access((dir + "/tmp.sav").c_str(), F_OK), 0);

    EXPECT_FALSE(save_file::ReadContainerFile(dir + "/game9.sav", SavePart::Info, back));
    EXPECT_EQ(log_.back(), "Cannot open file : " + dir + "/game9.sav");
    std::system(("rm -rf " + dir).c_str());
}

}  // namespace
