#pragma once
// The rules a difficulty changes, as plain functions of the run's numbers. Normal gives
// each rule as the game has always had it; Relaxed softens the two that make the late year
// a wall (docs/BALANCE.md): the days off called in to work, whose odds climb by two points
// a week and take from a skilled player the day he sews his dolls and makes his medicine,
// and the company dinners, which grow an hour every five weeks.
#include "content/difficulty.h"

namespace difficulty_rules {

// The chance, out of 101 draws, that a day off of `week` is called in to work: the
// Saturday (`dayOfWeek` 5) twice the Sunday's (6); other days never.
int WeekendWorkOdds(Difficulty difficulty, int dayOfWeek, int week);
// The hours a company dinner that the worker could not escape lasts in `week`.
int DinnerHours(Difficulty difficulty, int week);
}  // namespace difficulty_rules
