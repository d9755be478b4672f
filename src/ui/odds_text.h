#pragma once
// How a chance out of six reads wherever the game shows one: the excuse lists, the contest,
// the relatives. "Chance 3/6" in English.
#include <string>

std::string OddsText(int chance);
