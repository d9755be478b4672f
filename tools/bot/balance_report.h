#pragma once
// The balance report of a batch of games of one policy: how the games ended (each of the
// eleven endings by number, deaths by cause, the share of finished games won), how many weeks the worker
// lasted, his money and unpaid wages week by week as percentiles, the skills learned, the trials won and
// lost, the failures with their replays, and how fast the bot played; for players that aim,
// the share that reached their ending, and for all the weekly risk of death (balance_risk.h).
#include <json/json.h>

#include <vector>

#include "game_result.h"

namespace bot {

struct BatchSpeed {
    double cpuSeconds = 0;   // all game processes together
    double wallSeconds = 0;  // the batch from start to end
};

Json::Value BalanceReport(const std::vector<GameResult>& results, const BatchSpeed& speed);

// The value at fraction `p` (0..1) of the sorted numbers, linearly between neighbours.
double Percentile(std::vector<double> numbers, double p);

}  // namespace bot
