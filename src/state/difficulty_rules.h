#pragma once
// The rules a difficulty changes, as plain functions of the run's numbers. Normal gives
// each rule as the game has always had it; Relaxed softens the three that make the late
// year a wall (the balance report's weekly risk of death climbs with them): the days off
// called in to work, the company dinners' length and the desk's weight.
#include "content/difficulty.h"

namespace difficulty_rules {

// The chance, out of 101 draws, that a day off of `week` is called in to work: the
// Saturday (`dayOfWeek` 5) twice the Sunday's (6); other days never.
int WeekendWorkOdds(Difficulty difficulty, int dayOfWeek, int week);
// The hours a company dinner that the worker could not escape lasts in `week`.
int DinnerHours(Difficulty difficulty, int week);
// The health an hour at the desk takes: the work's difficulty less half the office skill,
// two more when sick, at least one.
int DeskLoad(Difficulty difficulty, int workDifficulty, int officeLevel, bool sick);

}  // namespace difficulty_rules
