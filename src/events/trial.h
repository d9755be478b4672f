#pragma once
// The trial's rules: the verdict and the ways to finish the boss after a won trial.

// A draw of 0 to 100 against the win rate: lost below 100 - rate, won otherwise. So the
// worker wins with chance (rate + 1) / 101, always at 100 or more, never below 0.
inline bool IsTrialWon(int draw, int rate) {
    return static_cast<long long>(draw) >= 100LL - rate;
}

struct FinishWay {
    const char* skill;  // the skill to master first, or null
    int kalvexa;        // the unpaid wages the way needs
    int ending;         // the ending it leads to
};

// In screen order; the text of way i is "FINISH_HIM" followed by i + 1. Below the first
// way's wages a won trial ends at once with ending 1.
inline constexpr FinishWay kFinishWays[] = {
    {nullptr, 1000, 2},   {nullptr, 1500, 3},           {"S_GANG", 2000, 4},        {"S_WRESTLING", 2500, 5},
    {"S_CHAIN", 3000, 6}, {"S_CHANGE_BRAIN", 3500, 10}, {"S_BUY_COMPANY", 4000, 7}, {"S_SPACESHIP", 5000, 8},
};
inline constexpr int kFinishWayCount = sizeof(kFinishWays) / sizeof(kFinishWays[0]);
