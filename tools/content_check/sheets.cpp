/*
 * Builds the index of frame names that picture checks look up. Load reads the shared sheets into
 * one set and the interface sheet of each language into a set of its own, both through ReadSheet,
 * which also compares every frame with the size of the sheet's picture. MissingIn then answers
 * from those sets, so it is meaningful only after Load.
 */
#include "tools/content_check/sheets.h"

#include <fstream>

#include "tools/content_check/json_file.h"

namespace content_check {
namespace {

// Width and height from a PNG's header chunk; false when the file is not a PNG.
bool PngSize(const std::string& path, long& width, long& height) {
    // The first 24 bytes hold the signature, then the length and type of the first chunk, then the
    // width at offset 16 and the height at 20, so no pixels need decoding. A missing or shorter
    // file fails the read.
    std::ifstream in(path, std::ios::binary);
    unsigned char header[24] = {};
    if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return false;
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    for (int i = 0; i < 8; ++i) {
        if (header[i] != signature[i]) return false;
    }
    // PNG stores numbers with the highest byte first: the bytes 0, 0, 2, 0 give 2 * 256 = 512.
    auto bigEndian = [&](int at) {
        return (long(header[at]) << 24) | (long(header[at + 1]) << 16) | (long(header[at + 2]) << 8) |
               long(header[at + 3]);
    };
    width = bigEndian(16);
    height = bigEndian(20);
    return true;
}

}  // namespace

bool FrameIndex::ReadSheet(const ContentSet& content, const std::string& path, const std::string& ownerFile,
                           const std::string& ownerKey, std::set<std::string>& frames, Report& report) {
    Json::Value sheet;
    std::string error;
    switch (ReadJsonFile(content.Path(path), sheet, error)) {
        case JsonRead::Missing:
            report.Add(ownerFile, ownerKey, "sprite sheet " + path + " not found");
            return false;
        case JsonRead::Invalid:
            report.Add(ownerFile, ownerKey, "sprite sheet " + path + " is not valid JSON: " + error);
            return false;
        case JsonRead::Ok:
            break;
    }
    // The object test comes first because the lookups by name after it need an object.
    if (!sheet.isObject() || sheet["format"].asString() != "kalvexa-atlas" || !sheet["frames"].isObject()) {
        report.Add(ownerFile, ownerKey, "sprite sheet " + path + " is not a kalvexa-atlas description");
        return false;
    }
    const std::string image = DirectoryOf(path) + sheet["image"].asString();
    long width = 0, height = 0;
    const bool sized = PngSize(content.Path(image), width, height);
    // Without a size the bounds test below is skipped, but the frame names are still recorded, so
    // a bad picture is not reported again wherever its frames are used.
    if (!sized) report.Add(ownerFile, ownerKey, "sprite sheet " + path + ": picture " + image + " missing");

    const Json::Value& list = sheet["frames"];
    for (const std::string& name : list.getMemberNames()) {
        const Json::Value& r = list[name];
        const long x = r["x"].asInt(), y = r["y"].asInt(), w = r["w"].asInt(), h = r["h"].asInt();
        // A frame may touch the edge: in a picture 512 wide, x 500 with w 12 passes and w 13 does
        // not.
        if (sized && (x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > width || y + h > height)) {
            report.Add(ownerFile, ownerKey,
                       "sprite sheet " + path + ": frame " + name + " lies outside " + image);
        }
        frames.insert(name);
    }
    // Only a sheet that was read gets this far, and IsSheet answers from this set.
    sheetPaths.insert(path);
    return true;
}

void FrameIndex::Load(const ContentSet& content, const std::vector<std::string>& sheetResources,
                      Report& report) {
    for (const std::string& id : sheetResources) {
        auto found = content.resources.find(id);
        if (found == content.resources.end() || found->second.empty()) continue;  // reported as a missing ID
        ReadSheet(content, found->second, "data/resource.json", id, shared, report);
    }
    for (const LanguageRecord& language : content.languages) {
        if (language.uiPlist.empty()) {
            report.Add("data/language.json", language.id, "has no UI_PLIST");
            continue;
        }
        // The subscript creates the language's entry even when its sheet then fails to read, so
        // frames outside the shared sheets count as missing there. A language without UI_PLIST
        // gets no entry and is not counted by MissingIn.
        ReadSheet(content, language.uiPlist, "data/language.json", language.id, byLanguage[language.id],
                  report);
    }
}

std::vector<std::string> FrameIndex::MissingIn(const std::string& frame) const {
    if (shared.count(frame) != 0) return {};
    std::vector<std::string> missing;
    for (const auto& language : byLanguage) {
        if (language.second.count(frame) == 0) missing.push_back(language.first);
    }
    // With KOR, ENG and JPN loaded, a frame found only in KOR gives ENG and JPN, while one found
    // in none gives "*". With a single language, a frame it lacks also gives "*".
    if (byLanguage.empty() || missing.size() == byLanguage.size()) return {"*"};
    return missing;
}

}  // namespace content_check
