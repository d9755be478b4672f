#include "state/difficulty_rules.h"

#include <algorithm>

namespace difficulty_rules {
namespace {

constexpr int kMaxDinnerHours = 10;
// Relaxed's limits: a Saturday is called in no more often than in week 11, a Sunday than in
// week 21, and a dinner lasts no longer than in week 10. Measured alone on skilled players,
// the first halves their deaths, the second takes a tenth to a quarter away (docs/BALANCE.md).
constexpr int kRelaxedWeekendOdds = 20;
constexpr int kRelaxedDinnerHours = 3;

}  // namespace

int WeekendWorkOdds(Difficulty difficulty, int dayOfWeek, int week) {
    int odds = dayOfWeek == 5 ? 2 * week - 2 : dayOfWeek == 6 ? week - 1 : 0;
    if (difficulty == Difficulty::Relaxed) odds = std::min(odds, kRelaxedWeekendOdds);
    return odds;
}

int DinnerHours(Difficulty difficulty, int week) {
    int hours = std::min(week / 5 + 1, kMaxDinnerHours);
    if (difficulty == Difficulty::Relaxed) hours = std::min(hours, kRelaxedDinnerHours);
    return hours;
}

}  // namespace difficulty_rules
