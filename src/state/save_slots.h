#pragma once
// The pieces of a save that are plain arithmetic and formatting, apart from the file work
// (GameDataBase's save and load, save_slots.cpp) so that they can be checked directly.
#include <ctime>
#include <string>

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

}  // namespace save_file
