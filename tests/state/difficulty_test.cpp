/*
 * Checks the rules that turn a difficulty and a week into weekend work odds and dinner hours, and
 * the reading of an int as a difficulty.
 */
#include "state/difficulty_rules.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace difficulty_rules;

// Normal is the game as it was before there was a choice: these are its formulas.
TEST(DifficultyRulesTest, NormalKeepsEveryRuleAsWritten) {
    // Days 5 and 6 are Saturday and Sunday, and 3 stands for a working day. Sixty weeks reach past
    // the dinner limit of 10, first met in week 45 as 45 / 5 + 1.
    for (int week = 1; week <= 60; ++week) {
        EXPECT_EQ(WeekendWorkOdds(Difficulty::Normal, 5, week), 2 * week - 2) << week;
        EXPECT_EQ(WeekendWorkOdds(Difficulty::Normal, 6, week), week - 1) << week;
        EXPECT_EQ(WeekendWorkOdds(Difficulty::Normal, 3, week), 0) << week;
        EXPECT_EQ(DinnerHours(Difficulty::Normal, week), std::min(week / 5 + 1, 10)) << week;
    }
}

TEST(DifficultyRulesTest, RelaxedCapsTheLateYearAndLeavesTheFirstWeeksAlone) {
    struct Case {
        int week;
        int saturday, sunday, dinner;
    };
    // Relaxed follows Normal's formulas until the odds reach 20 and the dinner 3 hours. Saturday
    // gets there in week 11, as 2 * 11 - 2. In week 30 Normal would give 58, 29 and 7.
    const Case cases[] = {
        {1, 0, 0, 1}, {5, 8, 4, 2}, {10, 18, 9, 3}, {11, 20, 10, 3}, {30, 20, 20, 3}, {52, 20, 20, 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WeekendWorkOdds(Difficulty::Relaxed, 5, c.week), c.saturday) << c.week;
        EXPECT_EQ(WeekendWorkOdds(Difficulty::Relaxed, 6, c.week), c.sunday) << c.week;
        EXPECT_EQ(DinnerHours(Difficulty::Relaxed, c.week), c.dinner) << c.week;
    }
}

TEST(DifficultyRulesTest, OnlyRelaxedsNumberReadsRelaxed) {
    EXPECT_EQ(DifficultyFromInt(0), Difficulty::Normal);
    EXPECT_EQ(DifficultyFromInt(1), Difficulty::Relaxed);
    for (int other : {-1, 2, 99, -2147483647 - 1}) EXPECT_EQ(DifficultyFromInt(other), Difficulty::Normal);
}

}  // namespace
