/*
 * Packs a save's info and data texts into one byte string and takes them out again. Writing turns
 * both JSON trees into compact text, encodes them and replaces the file in one step. Reading
 * checks magic and version, decodes blocks up to the wanted one, then parses it. The readers are
 * layered: ReadContainerFile calls DecodeContainer, which calls DecodeContainerText.
 */
#include "state/save_container.h"

#include <cstring>
#include <vector>

#include "content/json_io.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "state/save_lz4_block.h"

namespace save_file {
namespace {

// The magic and one version byte make 9, which is also where the first length field starts.
constexpr size_t kHeaderSize = sizeof kMagic + 1;

// Lowest byte first whatever the machine's own order: 300 (0x12C) is stored as 2C 01 00 00.
void AppendInt32(std::string& out, int32_t value) {
    uint32_t u = static_cast<uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>((u >> shift) & 0xFF));
}

// A little-endian int32 at `pos`, false when fewer than four bytes remain.
bool ReadInt32(const uint8_t* bytes, size_t size, size_t pos, int32_t& value) {
    // Testing pos first keeps size - pos from wrapping below zero.
    if (pos > size || size - pos < 4) return false;
    uint32_t u = static_cast<uint32_t>(bytes[pos]) | (static_cast<uint32_t>(bytes[pos + 1]) << 8) |
                 (static_cast<uint32_t>(bytes[pos + 2]) << 16) |
                 (static_cast<uint32_t>(bytes[pos + 3]) << 24);
    value = static_cast<int32_t>(u);
    return true;
}

// Reads the length field at `pos` and the block after it; `pos` moves past the block.
bool ReadBlock(const uint8_t* bytes, size_t size, size_t& pos, std::string& text) {
    int32_t length = 0;
    if (!ReadInt32(bytes, size, pos, length) || length < 0) return false;
    // This stands before the decode so that a huge announced length never reaches it.
    if (static_cast<size_t>(length) > kMaxTextLength) return false;
    pos += 4;
    size_t consumed = 0;
    // The compressed size is not stored, so the decoder gets all the remaining bytes and reports
    // in `consumed` how many belonged to this block.
    if (!DecodeLz4Block(bytes + pos, size - pos, static_cast<size_t>(length), text, consumed)) return false;
    pos += consumed;
    return true;
}

}  // namespace

std::string EncodeContainer(const std::string& infoText, const std::string& dataText) {
    std::string out(kMagic, sizeof kMagic);
    out.push_back(static_cast<char>(kVersion));
    AppendInt32(out, static_cast<int32_t>(infoText.size()));
    out += EncodeLz4Block(infoText.data(), infoText.size());
    AppendInt32(out, static_cast<int32_t>(dataText.size()));
    out += EncodeLz4Block(dataText.data(), dataText.size());
    return out;
}

std::string EncodeContainer(const Json::Value& info, const Json::Value& data) {
    return EncodeContainer(CompactJson(info), CompactJson(data));
}

bool DecodeContainerText(const char* raw, size_t size, const std::string& name, SavePart part,
                         std::string& text) {
    text.clear();
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(raw);
    // The size test comes first so memcmp never reads past a shorter buffer.
    if (size < sizeof kMagic || std::memcmp(bytes, kMagic, sizeof kMagic) != 0) {
        engine::Log("It's not save file : %s", name.c_str());
        return false;
    }
    // A file of exactly 8 bytes can match the magic and still have no version byte to read.
    if (size < kHeaderSize) {
        engine::Log("open failed : \n %s", name.c_str());
        return false;
    }
    if (bytes[sizeof kMagic] != kVersion) {
        engine::Log("Invalid version : %s", name.c_str());
        return false;
    }
    size_t pos = kHeaderSize;
    // The data block starts where the info block ends, and only decoding the info block
    // tells where that is; a damaged info block therefore fails both reads.
    bool ok = ReadBlock(bytes, size, pos, text);
    // The second read starts at the `pos` the first one left and replaces the info text in `text`.
    if (ok && part == SavePart::Data) ok = ReadBlock(bytes, size, pos, text);
    if (!ok) {
        text.clear();
        engine::Log("open failed : \n %s", name.c_str());
    }
    return ok;
}

bool DecodeContainer(const char* bytes, size_t size, const std::string& name, SavePart part,
                     Json::Value& value) {
    std::string text;
    if (!DecodeContainerText(bytes, size, name, part, text)) return false;
    Json::Value parsed;
    if (!Parse(text.data(), text.size(), name, parsed)) return false;
    if (!parsed.isObject()) {
        engine::Log("open failed : \n %s", name.c_str());
        return false;
    }
    // `value` is assigned only here, so on failure the caller's tree keeps what it held.
    value = std::move(parsed);
    return true;
}

bool ReadContainerFile(const std::string& path, SavePart part, Json::Value& value) {
    std::vector<char> bytes;
    if (!engine::FileSystem::Get().ReadBytes(path, bytes, engine::FileKind::Save)) {
        engine::Log("Cannot open file : %s", path.c_str());
        return false;
    }
    return DecodeContainer(bytes.data(), bytes.size(), path, part, value);
}

bool WriteContainerFile(const std::string& path, const Json::Value& info, const Json::Value& data) {
    std::string infoText = CompactJson(info);
    std::string dataText = CompactJson(data);
    // The same limit ReadBlock applies, tested before the file is touched, so no save is written
    // that could not be read back.
    if (infoText.size() > kMaxTextLength || dataText.size() > kMaxTextLength) return false;
    std::string bytes = EncodeContainer(infoText, dataText);
    return engine::AtomicReplace(path, kTempName, bytes.data(), bytes.size());
}

}  // namespace save_file
