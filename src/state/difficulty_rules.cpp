#include "state/difficulty_rules.h"

#include <algorithm>

namespace difficulty_rules {
namespace {

constexpr int kMaxDinnerHours = 10;
// Relaxed's limits. The report's hazard curve for skilled Normal players rises from the
// summer on as dinners lengthen and days off are lost to work; these keep the year past
// week 30 about as dangerous as its spring.
constexpr int kRelaxedWeekendOdds = 20;
constexpr int kRelaxedDinnerHours = 3;
constexpr int kRelaxedDeskLoad = 3;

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

int DeskLoad(Difficulty difficulty, int workDifficulty, int officeLevel, bool sick) {
    int load = workDifficulty - officeLevel / 2;
    if (difficulty == Difficulty::Relaxed) load = std::min(load, kRelaxedDeskLoad);
    if (sick) load += 2;
    return std::max(load, 1);
}

}  // namespace difficulty_rules
