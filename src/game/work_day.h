#pragma once
// The worker's day as the hourly rules move it: where he is, what he does, when the boss is
// in, and the day's flags; with the rules of the day that are plain arithmetic on the run.
#include "state/game_main_host.h"

class GameData;

struct WorkDay {
    PlayerState state = STATE_SLEEP;
    Spot spot = SPOT_HOME;
    // The boss is in from the start hour to the end hour, both included; 99: not at all.
    int bossStartHour = 99;
    int bossEndHour = 99;
    int dinnerHoursLeft = 0;
    bool eveningMealTaken = false;
    bool prepareToLeave = false;  // he leaves at the next hour
    bool sick = false;
    bool offDay = false;
    // Kept awake (the brawl at eleven): no sleep until the morning after.
    bool wakeUp = false;
    bool dayBannerShown = false;
};

struct BossHours {
    int start, end;
};
// The boss's hours on the run's day: in the first four weeks the two kinds of day come in a
// fixed order, then two days in three he stays late (one draw); in the last week he is gone.
BossHours DrawBossHours(const GameData& game);
