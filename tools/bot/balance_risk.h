#pragma once
// The parts of the balance report that say how far a player gets and what stops him: the
// share of games that reach the ending they aimed at, and the weekly risk of death (the
// hazard curve: of the workers alive at a week's start, the share who die in that week,
// with its 95% confidence band).
#include <json/json.h>

#include <vector>

#include "game_result.h"

namespace bot {

// The Wilson score interval of `hits` in `trials` at 95%: {low, high}, {0, 0} for none.
std::pair<double, double> WilsonInterval(int hits, int trials);

// Week by week from week 1 to the last week a game lived: atRisk (games alive at its
// start), deaths (in it), risk = deaths / atRisk, and the band's low and high.
Json::Value HazardByWeek(const std::vector<GameResult>& results);

// For games that aimed at an ending: which, how many reached it, the share of all games
// (failures counted as not reaching it), its confidence band and the median week reached.
// Null when the games aimed at nothing.
Json::Value TargetReport(const std::vector<GameResult>& results);

// Each cause of death with the spread of the weeks it struck in.
Json::Value DeathWeeksByCause(const std::vector<GameResult>& results);

}  // namespace bot
