#pragma once
// The excuses the worker gives the boss, and the chance each gives out of six: the rule a
// confrontation turns on. The die then has to show 7 - chance or more, so a chance of six
// wins without a roll and a chance of none loses without one.
#include <cstdint>
#include <string>

class GameData;

namespace excuse {

// The excuses, by the numbers the boss's training and his reactions know them by.
enum Cause : int32_t {
    CAUSE_RELATIVE = 1,  // a relative's funeral: the relative is spent
    CAUSE_ACTING = 2,
    CAUSE_COIN = 3,
    CAUSE_TELEPORT = 4,
    CAUSE_AFTER_IMAGE = 5,
    CAUSE_ITEM = 6,  // an item as the answer: the decoy doll
    CAUSE_THREAT = 7,
    CAUSE_ANESTHESIA = 8,
    CAUSE_SICK = 9,  // really ill: only offered on a day of illness
    CAUSE_NO = 99,   // no excuse at all
};

constexpr int kFaces = 6;
// Really ill: faces 4 to 6 win.
constexpr int kSickChance = 3;

// A contest of one of the worker's skills against the boss's matching ability.
struct Contest {
    Cause cause;
    const char* skill;   // the worker's
    int bossLevel;       // the asset of the boss's matching level
    int bossExperience;  // the asset of what he has learned towards the next level
};
// Null for an excuse that is no contest.
const Contest* FindContest(int cause);

// The chance of a contest: the worker's level less the boss's, plus three, kept within 0 to
// 6. An excuse that is no contest has none.
int ContestChance(const GameData& game, int cause);
// A relative of this age: one in six in his forties, one more for every ten years after,
// none under thirty and never more than six.
int RelativeChance(int age);
// The best chance one of the worker's relatives gives (the oldest's); none without relatives.
int BestRelativeChance(const GameData& game);
// The decoy doll, the one item that answers the boss, wins outright.
int ItemChance(const GameData& game);
// The chance an excuse gives as the worker stands now: for a relative or an item, the best
// one held.
int Chance(const GameData& game, int cause);

// The lowest face that wins with this chance: 1 needs no roll, 7 cannot be rolled.
constexpr int NeededFace(int chance) {
    return kFaces + 1 - chance;
}

// Whether the worker has what an excuse needs: a skill ID learned, "RELATIVE" (a relative
// to spend), "ITEM" (anything in the bag) or "NONE"; `reason` says what is missing.
bool IsOffered(const GameData& game, const std::string& requirement, std::string& reason);

}  // namespace excuse
