#pragma once
// The pieces of a save that are plain arithmetic and formatting, apart from the file work
// (GameDataBase's save and load, save_slots.cpp) so that they can be checked directly; and
// the slot's generations: every save keeps the file it replaces, so that a damaged slot
// can be continued from the save before it and nothing the player had is ever lost.
#include <json/json.h>

#include <ctime>
#include <string>
#include <vector>

class GameDataBase;

namespace save_file {

// The points a succeeding run inherits from this one: (P + X) / 100 x (2R + 100) in
// single precision, truncated, with P the points the skill levels cost, X the unspent
// points and R the level of "S_REBIRTH". Saturates instead of overflowing.
int InheritancePoints(int skillPoints, int unspentPoints, int rebirthLevel);

// "DATE" and "TIME" of the info object: "2024/3/5" and "09:05:07".
std::string SaveDateText(const std::tm& local);
std::string SaveTimeText(const std::tm& local);

// The slot file of slot n: "game", n, ".sav".
std::string SlotFileName(int slot);

// "game0.prev.sav" for "game0.sav": the file the last save replaced.
std::string PreviousFileName(const std::string& slotFile);
// "game0.damaged.sav" for n = 1, "game0.damaged.2.sav" for n = 2, and so on.
std::string DamagedFileName(const std::string& slotFile, int n);

// Whether the file at a full path holds a whole save: both texts decode and parse. A file
// that does not exist is not logged; a damaged one logs its fixed line.
bool IsWholeSave(const std::string& path);

// Whether the current slot or its previous generation holds a whole save: what a failed
// save may promise the player is still there.
bool HasKeptSave();

// Where a continue from the title finds its run.
enum class SlotFind {
    Empty,     // no save: a new run
    Current,   // the slot file
    Previous,  // the slot file was missing or damaged; the save before it is whole
    Damaged,   // there were save files, and none of them is whole
};

struct SlotReport {
    SlotFind found = SlotFind::Empty;
    Json::Value info;                     // the summary of the save found
    std::vector<std::string> movedAside;  // the damaged files' new names, in the writable directory
};

// Looks at the current slot and its previous generation. A damaged file is moved aside
// under a damaged name that no other file has, so that no later save replaces it.
SlotReport InspectSlot();
// The full path of the current slot's file.
std::string CurrentSlotPath();
// A save brought from elsewhere (exported on another device: the file is the same on every
// platform) becomes the current slot's file, and the one it replaces its previous
// generation. False, and nothing changed, when the bytes are not a whole save.
bool ImportSave(const std::vector<char>& bytes);

// Loads the save the report found into `run`, freshly created. False when it cannot be
// read (then the run holds no relatives and nothing else of the file).
bool LoadFound(GameDataBase& run, SlotFind found);

}  // namespace save_file
