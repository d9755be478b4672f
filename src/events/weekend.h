#pragma once
// What a day off offers and what each choice does to the run. The weekend screen lays the
// offered actions out and shows the results; these are the rules behind it.
#include <vector>

class GameData;
class Relative;

namespace weekend {

// The tag of each action button.
enum Action {
    ACTION_SLEEP = 0,
    ACTION_REST = 1,
    ACTION_PART_TIME = 2,
    ACTION_FAMILY = 3,
    ACTION_SHOP = 4,
    ACTION_SEWING = 5,
    ACTION_MEDICINE = 6,
};

struct ActionButton {
    int tag;
    const char* textKey;
    const char* pictureID;
    float dx, dy;  // from the screen's centre
};

// The actions offered, in screen order: sleep, rest, and unless sick the part-time job and
// the family visit, sewing and medicine making once learnt; shopping always last.
std::vector<ActionButton> OfferedActions(const GameData& game, bool sick);

constexpr int kRestPoints = 20;

// Full health.
void Sleep(GameData& game);
// 20 extra points.
void Rest(GameData& game);
// 100 and 20 more per level of "S_ALBA"; paid at once, and returned for the result page.
int PartTime(GameData& game);
// One relative and one more per level of "S_MANNERS", first met first in the list.
std::vector<Relative*> VisitFamily(GameData& game);
// One doll per level of "S_SEWING" (none when the content has no doll); the number sewn.
int SewDolls(GameData& game);
// Four drinks per level of "S_MEDICINE" (none when the content has no drink); the number made.
int MakeMedicine(GameData& game);

}  // namespace weekend
