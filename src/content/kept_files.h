#pragma once
// The files of the writable directory that hold what the player has (the save slot, the
// settings, the progress and the tombs) are kept alike: before a file is replaced, a whole
// one gets a second name, its previous generation; one that cannot be read is moved aside
// under a damaged name that no later write takes. Nothing the player earned is ever
// overwritten, and what happened is said to the player once (the notices below).
#include <json/json.h>

#include <string>
#include <vector>

namespace kept_file {

// "game0.prev.sav" for "game0.sav", "extra.prev.json" for "extra.json".
std::string PreviousName(const std::string& name);
// "extra.damaged.json" for n = 1, "extra.damaged.2.json" for n = 2, and so on.
std::string DamagedName(const std::string& name, int n);

// Renames the damaged file at the full `path` to the first damaged name of `name` not
// taken in the writable directory, and logs it; returns that name, or "" when the file
// stays where it is.
std::string MoveAside(const std::string& path, const std::string& name);
// Gives the file `name` of the writable directory, whose bytes are `bytes`, its previous
// name too: a hard link where the file system has them (no write at all), a copy elsewhere.
void KeepAsPrevious(const std::string& name, const std::vector<char>& bytes);

enum class Found {
    Read,      // the file itself
    Missing,   // no file: the first start
    Previous,  // the file was damaged and moved aside; its previous generation was read
    Damaged,   // the file (and the previous one, if asked for) was damaged and moved aside
};

// Reads a JSON object file of the writable directory. A file refused by the file rule, not
// JSON or not an object is moved aside; with `usePrevious` its previous generation is then
// read the same way.
Found ReadJsonObject(const std::string& name, bool usePrevious, Json::Value& object);
// Replaces the file like WriteJson. A damaged file in its place is moved aside first; a
// whole one becomes the previous generation when `keepPrevious`.
bool WriteJsonObject(const std::string& name, const Json::Value& object, bool keepPrevious);

// Text keys of what the player should be told about the files, in the order noted. The
// first scene that can show them takes them; each is said once.
void AddNotice(const std::string& textKey);
std::vector<std::string> TakeNotices();

}  // namespace kept_file
