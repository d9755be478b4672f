#pragma once
// The save slot file: a small binary container of two LZ4-compressed JSON texts.
//
//   offset   size  content
//   0        8     "KALVEXA_" (no terminating zero)
//   8        1     version 1
//   9        4     L1, int32 little-endian: length of the info text
//   13       C1    the info text as one raw LZ4 block (C1 is not stored)
//   13+C1    4     L2, int32 little-endian: length of the data text
//   17+C1    C2    the data text as one raw LZ4 block (C2 is not stored)
//
// The info text is the short summary the title reads; the data text is the whole run.
// These are pure functions over bytes and texts, so they can be tested and fuzzed without
// a run or a catalogue.
#include <json/json.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace save_file {

constexpr char kMagic[8] = {'K', 'A', 'L', 'V', 'E', 'X', 'A', '_'};
constexpr uint8_t kVersion = 1;
constexpr const char* kTempName = "tmp.sav";
// The longest text a block may announce. A real save is a few kilobytes of JSON; a length
// beyond this is a damaged or forged file, refused before anything is decoded or parsed.
constexpr size_t kMaxTextLength = 1u << 20;

enum class SavePart { Info, Data };

// The container bytes for two texts (compact JSON in the game, any bytes here).
std::string EncodeContainer(const std::string& infoText, const std::string& dataText);

// One of the two texts of a container held in memory. On failure logs the fixed line
// with `name` ("It's not save file : %s", "Invalid version : %s", or "open failed : \n %s"
// for a container cut short, a negative length or a damaged block) and returns false.
// Nothing outside bytes[0 .. size) is read, and a block announcing more than
// kMaxTextLength bytes fails like a damaged one.
bool DecodeContainerText(const char* bytes, size_t size, const std::string& name, SavePart part,
                         std::string& text);
// The same text parsed. A text that is not a JSON object fails like a parse failure:
// every reader of a save indexes it by key.
bool DecodeContainer(const char* bytes, size_t size, const std::string& name, SavePart part,
                     Json::Value& value);

// Reads the file at a full path; an unreadable file logs "Cannot open file : %s".
bool ReadContainerFile(const std::string& path, SavePart part, Json::Value& value);

// Writes both trees as compact JSON into a container that replaces the file at `path`
// atomically through "tmp.sav" in the same directory: a crash or a full disk leaves the
// previous save. False when the new file could not be written, or when a text is longer
// than a reader accepts (the previous save then stays).
bool WriteContainerFile(const std::string& path, const Json::Value& info, const Json::Value& data);
// The container bytes for two trees, as WriteContainerFile stores them.
std::string EncodeContainer(const Json::Value& info, const Json::Value& data);

}  // namespace save_file
