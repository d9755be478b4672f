/*
 * Keeps the player's JSON files through damage and replacement. Reading tries the file, moves it
 * aside if it is not a whole object, and may then turn to its previous generation. Writing first
 * looks at what stands in the file's place, keeps it as the previous generation or moves it aside,
 * and only then lets WriteJson replace it. Notices wait in one list shared by the whole program
 * until a caller takes them.
 */
#include "content/kept_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "content/json_io.h"
#include "engine/base/files.h"
#include "engine/base/log.h"

namespace kept_file {
namespace {

// Far more damaged files than anyone keeps; past it the file stays where it is.
constexpr int kMostDamagedNames = 1000;

// "game0" and ".sav" of "game0.sav"; a name without a dot has no extension.
std::pair<std::string, std::string> StemAndExtension(const std::string& name) {
    size_t dot = name.find_last_of('.');
    // A leading dot belongs to the stem, so ".sav" has no extension.
    if (dot == std::string::npos || dot == 0) return {name, ""};
    return {name.substr(0, dot), name.substr(dot)};
}

// Anything at all stands there: a file, a link (dangling or not), a directory.
bool Taken(const std::string& path) {
    struct stat info;
    // lstat looks at the link itself; stat would report a dangling link as absent.
    return ::lstat(path.c_str(), &info) == 0;
}

std::vector<std::string>& Notices() {
    static std::vector<std::string> notices;
    return notices;
}

bool IsWholeObject(const std::vector<char>& bytes, const std::string& path) {
    Json::Value value;
    return Parse(bytes.data(), bytes.size(), path, value) && value.isObject();
}

}  // namespace

std::string PreviousName(const std::string& name) {
    auto [stem, extension] = StemAndExtension(name);
    return stem + ".prev" + extension;
}

std::string DamagedName(const std::string& name, int n) {
    auto [stem, extension] = StemAndExtension(name);
    std::string number = n <= 1 ? std::string() : "." + std::to_string(n);
    return stem + ".damaged" + number + extension;
}

std::string MoveAside(const std::string& path, const std::string& name) {
    const std::string directory = GetWritablePath();
    for (int n = 1; n <= kMostDamagedNames; ++n) {
        std::string damaged = DamagedName(name, n);
        // rename silently replaces a file of the new name, so this test is what protects earlier
        // damaged files. With "extra.damaged.json" present, the next one becomes
        // "extra.damaged.2.json".
        if (Taken(directory + damaged)) continue;
        if (std::rename(path.c_str(), (directory + damaged).c_str()) != 0) break;
        engine::Log("Damaged file kept as %s", damaged.c_str());
        return damaged;
    }
    engine::Log("Damaged file left in place: %s", path.c_str());
    return "";
}

void KeepAsPrevious(const std::string& name, const std::vector<char>& bytes) {
    const std::string directory = GetWritablePath();
    const std::string previous = directory + PreviousName(name);
    const std::string tempName = "tmp.prev" + StemAndExtension(name).second;
    const std::string temp = directory + tempName;
    // link fails when its new name exists, so a leftover temporary has to go first.
    if (!engine::ClearTemporary(temp)) return;
    // link cannot replace an older previous file but rename can, hence the two steps. Both names
    // then share one file on disk, which works because WriteJson puts a new file under the name
    // instead of changing the old one in place.
    if (::link((directory + name).c_str(), temp.c_str()) == 0 &&
        std::rename(temp.c_str(), previous.c_str()) == 0)
        return;
    // If the link was made but the rename failed, this name still refers to the live file, so it
    // is dropped before the copy is written under it.
    std::remove(temp.c_str());
    engine::AtomicReplace(previous, tempName, bytes.data(), bytes.size());
}

Found ReadJsonObject(const std::string& name, bool usePrevious, Json::Value& object) {
    const std::string directory = GetWritablePath();
    bool sawDamage = false;
    for (const std::string& candidate : {name, PreviousName(name)}) {
        // The previous generation is tried only after damage: with the file itself missing the
        // answer is Missing, even if a previous one exists.
        if (candidate != name && !(usePrevious && sawDamage)) break;
        const std::string path = directory + candidate;
        Json::Value value;
        JsonFile read = ReadJsonFile(path, engine::FileKind::Progress, value);
        if (read == JsonFile::Missing) continue;
        if (read == JsonFile::Parsed && value.isObject()) {
            object = std::move(value);
            return candidate == name ? Found::Read : Found::Previous;
        }
        // Parse logs nothing for valid JSON that is not an object, so that case is logged here.
        if (read == JsonFile::Parsed) engine::Log("open failed : \n %s", path.c_str());
        sawDamage = true;
        // Both candidates are filed under the main name, so a damaged previous file takes the next
        // free number after the main one.
        MoveAside(path, name);
    }
    return sawDamage ? Found::Damaged : Found::Missing;
}

bool WriteJsonObject(const std::string& name, const Json::Value& object, bool keepPrevious) {
    const std::string path = GetWritablePath() + name;
    std::vector<char> bytes;
    // The raw bytes are read here, not just the parsed value, because KeepAsPrevious needs them
    // when it has to copy.
    engine::FileRead read = engine::FileSystem::Get().ReadFile(path, engine::FileKind::Progress, bytes);
    if (read == engine::FileRead::Read && IsWholeObject(bytes, path)) {
        if (keepPrevious) KeepAsPrevious(name, bytes);
    } else if (read != engine::FileRead::Missing) {
        // Covers a refused file as well as one that was read but is not a whole object. It must
        // come before WriteJson, which replaces what holds the name.
        MoveAside(path, name);
    }
    return WriteJson(name, object);
}

void AddNotice(const std::string& textKey) {
    // A key is dropped only while the same one is still waiting; after TakeNotices it can be noted
    // again.
    for (const std::string& noted : Notices()) {
        if (noted == textKey) return;
    }
    Notices().push_back(textKey);
}

std::vector<std::string> TakeNotices() {
    std::vector<std::string> taken;
    // The swap empties the shared list, so the next call returns only what was noted since.
    taken.swap(Notices());
    return taken;
}

}  // namespace kept_file
