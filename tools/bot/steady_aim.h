#pragma once
// What the steady player's aim asks of him: the skills to learn, in order, the trial he
// waits for and the way to finish the boss that leads to his ending.
//
// A player aiming at an ending learns the law first (the trial must be certain), then the
// chain of skills that ending's way asks for, then what keeps him alive through the rest of
// the year. He sues only once the verdict is certain and his ending's way is open: its skill
// mastered and enough unpaid wages owed (and, for the first ending, still less than the
// first way asks for). The letter's ending needs only three levels of the law and money for
// the letter; the year's end needs no trial at all.
#include <vector>

class GameData;
struct FinishWay;

namespace bot {

struct PlanStep {
    const char* skill;
    int level;  // learn it up to this level
};

// The ending reached by outliving the calendar, and the one the letter brings.
constexpr int kYearsEnd = 0;
constexpr int kLetterEnding = 9;
constexpr int kEndingCount = 11;

// The skill plan of a player aiming at `target` (0 to 10), or of the aimless steady
// player (-1).
const std::vector<PlanStep>& PlanFor(int target);
// The way to finish the boss that leads to `target`, or null (endings 0, 1 and 9).
const FinishWay* WayTo(int target);
// Whether the weekly account should send the boss to court for `target`.
bool SueFor(const GameData& game, int target);

}  // namespace bot
