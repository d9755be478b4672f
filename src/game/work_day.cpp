/*
 * Chooses the hours the boss is in from the run's week and weekday, by fixed pattern in the early
 * weeks and by draw later.
 */
#include "game/work_day.h"

#include "state/game_data.h"
#include "state/random.h"

namespace {

constexpr int kLastWeek = 52;
constexpr BossHours kEarly{11, 16};
constexpr BossHours kLate{14, 23};
constexpr BossHours kAway{99, 99};

}  // namespace

BossHours DrawBossHours(const GameData& game) {
    int day = game.GetDayOfWeek();
    bool late;
    switch (game.GetWeek()) {
        case kLastWeek:
            return kAway;
        case 1:
            late = false;
            break;
        case 2:
            late = day == 0;
            break;
        case 3:
            late = day == 1 || day == 3;
            break;
        case 4:
            late = day == 0 || day == 2 || day == 4;
            break;
        default:
            // The only draw here, so the fixed weeks and the last one use up no random numbers.
            late = GameRand(3) != 0;
            break;
    }
    return late ? kLate : kEarly;
}
