// The balance report's arithmetic, the results' round trip, and how a dead game's log is read.
#include "balance_report.h"

#include <gtest/gtest.h>

#include "bot_runner.h"
#include "game_result.h"
#include "run_tracker.h"
#include "state/event_data.h"

namespace {

using bot::GameResult;

// Builds a game result with just the fields the report tests need. The last argument lands in
// deathCause or in ending depending on the outcome and is ignored for a failure; the day count
// doubles as the seed, and the unpaid amounts simply repeat the money.
GameResult Game(GameResult::Outcome outcome, int days, std::vector<int> money, int causeOrEnding = -1) {
    GameResult result;
    result.seed = static_cast<uint32_t>(days);
    result.policy = "steady";
    result.outcome = outcome;
    result.days = days;
    result.weeklyMoney = money;
    result.weeklyUnpaid = money;
    if (outcome == GameResult::Outcome::Death) result.deathCause = causeOrEnding;
    if (outcome == GameResult::Outcome::Ending) result.ending = causeOrEnding;
    return result;
}

TEST(BalanceReport, CountsOutcomesAndSpreadsWeeksAndMoney) {
    std::vector<GameResult> games = {
        Game(GameResult::Outcome::Death, 7, {100}, 2),
        Game(GameResult::Outcome::Death, 14, {100, 200}, 2),
        Game(GameResult::Outcome::Death, 21, {100, 300, 500}, 5),
        Game(GameResult::Outcome::Ending, 364, {100, 400, 700}, 9),
        Game(GameResult::Outcome::Failure, 70, {1, 2, 3, 4}),
    };
    // Index 3 is the game that reached an ending, index 4 the failed one; reordering the list
    // above would put these details on the wrong games.
    games[3].skills = {{"S_WORK_LAW", 2}};
    games[3].skillLevels = 2;
    games[3].trials = 1;
    games[3].trialsWon = 1;
    games[4].failureKind = "crash";
    games[4].replay = "failures/70-rerun.jsonl";
    // The two numbers are the CPU seconds and the elapsed seconds that the speed figures at the
    // end divide by.
    Json::Value report = bot::BalanceReport(games, {10, 60});
    EXPECT_EQ(report["games"].asInt(), 5);
    EXPECT_EQ(report["outcomes"]["death"].asInt(), 3);
    EXPECT_EQ(report["outcomes"]["failure"].asInt(), 1);
    EXPECT_EQ(report["deathCauses"]["2"].asInt(), 2);
    EXPECT_EQ(report["endings"]["9"].asInt(), 1);
    EXPECT_EQ(report["endings"].size(), 11u) << "endings never reached are listed at 0";
    EXPECT_EQ(report["endings"]["0"].asInt(), 0);
    // The failed game is left out of the divisor: three deaths and one ending make 1 / 4.
    EXPECT_DOUBLE_EQ(report["endingShare"].asDouble(), 0.25) << "one ending in four finished games";
    // Weeks of the four games that did not fail: 1, 2, 3, 52.
    EXPECT_EQ(report["weeksSurvived"]["count"].asInt(), 4);
    // The middle falls between 2 and 3 weeks. The longest game, 364 days, gives the 52 below.
    EXPECT_DOUBLE_EQ(report["weeksSurvived"]["p50"].asDouble(), 2.5);
    EXPECT_DOUBLE_EQ(report["weeksSurvived"]["max"].asDouble(), 52);
    // Week 3's money over the games alive then (the failed one counts: it lived it).
    const Json::Value& week3 = report["moneyByWeek"][2];
    EXPECT_EQ(week3["week"].asInt(), 3);
    EXPECT_EQ(week3["count"].asInt(), 3);
    // The third entries are 500, 700 and the failed game's 3; sorted as 3, 500, 700, their middle
    // is 500.
    EXPECT_DOUBLE_EQ(week3["p50"].asDouble(), 500);
    // Only the failed game has a fourth entry, and the list still runs to week 4.
    EXPECT_EQ(report["moneyByWeek"].size(), 4u);
    EXPECT_EQ(report["skills"]["gamesLearning"]["S_WORK_LAW"].asInt(), 1);
    EXPECT_EQ(report["trials"]["won"].asInt(), 1);
    // Has to stop the test on a mismatch, because the next line reads the first entry.
    ASSERT_EQ(report["failures"].size(), 1u);
    EXPECT_EQ(report["failures"][0]["replay"].asString(), "failures/70-rerun.jsonl");
    // All five games count here, the failed one too: 476 days are 68 weeks, and over 10 CPU
    // seconds that is 6.8. Five games in 60 elapsed seconds give the 5 per minute below.
    EXPECT_DOUBLE_EQ(report["speed"]["gameWeeksPerCpuSecond"].asDouble(),
                     (7 + 14 + 21 + 364 + 70) / 7.0 / 10);
    EXPECT_DOUBLE_EQ(report["speed"]["gamesPerMinute"].asDouble(), 5);
}

// The values are sorted first and the fraction is a position between the first and the last: for
// 1, 2, 3, 4 the half lies at 1.5 steps, between 2 and 3. An empty list gives 0, and a fraction
// above 1 is held to the largest value.
TEST(BalanceReport, PercentilesInterpolateBetweenNeighbours) {
    EXPECT_DOUBLE_EQ(bot::Percentile({}, 0.5), 0);
    EXPECT_DOUBLE_EQ(bot::Percentile({7}, 0.9), 7);
    EXPECT_DOUBLE_EQ(bot::Percentile({4, 1, 3, 2}, 0.5), 2.5);
    EXPECT_DOUBLE_EQ(bot::Percentile({0, 10}, 0.1), 1);
    EXPECT_DOUBLE_EQ(bot::Percentile({0, 10}, 2), 10);
}

TEST(GameResult, ReadsBackWhatItWritesAndRefusesWhatItDidNot) {
    GameResult written = Game(GameResult::Outcome::Death, 40, {5, -6}, 3);
    written.skills = {{"S_A", 1}};
    written.events = {{0, 1}, {14, 3}};
    written.tapsByScreen = {{"Title", 4}, {"GameMain > SkillLayer", 9}};
    // Too large for 32 bits, so a frame count narrowed on the way to JSON or back would not
    // compare equal.
    written.frames = 1234567890123;
    GameResult read;
    ASSERT_TRUE(bot::FromJson(bot::ToJson(written), read));
    EXPECT_EQ(read.outcome, GameResult::Outcome::Death);
    EXPECT_EQ(read.deathCause, 3);
    EXPECT_EQ(read.weeklyMoney, written.weeklyMoney);
    EXPECT_EQ(read.skills, written.skills);
    EXPECT_EQ(read.events, written.events);
    EXPECT_EQ(read.tapsByScreen, written.tapsByScreen);
    EXPECT_EQ(read.frames, written.frames);
    // Starts from a valid result and spoils one field, so the refusal can only come from the
    // unknown outcome.
    Json::Value bad = bot::ToJson(written);
    bad["outcome"] = "victory";
    EXPECT_FALSE(bot::FromJson(bad, read));
    // A value that is not an object has to be refused by the return value as well, not by an
    // exception.
    EXPECT_FALSE(bot::FromJson(Json::Value("text"), read));
}

// A trial is won inside the accusation's screen; an ending that comes as an event of its
// own is no trial, and an accusation declined before another death is none either.
TEST(RunTracker, CountsATrialOnlyWhenItDecidesTheRun) {
    struct Case {
        const char* what;
        bool cleared;
        int eventType;
        int won;
    } cases[] = {
        {"won at the trial", true, static_cast<int>(EventType::Accuse), 1},
        {"an ending of its own", true, static_cast<int>(EventType::EndingReached), 0},
        {"declined, then starved", false, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bot::GameView view;
        view.hasRun = true;
        // The first view has the accusation open in a run that is still going; the second, below,
        // ends that run. The tracker has to judge from the two together whether the trial decided
        // it.
        view.eventType = static_cast<int>(EventType::Accuse);
        bot::RunTracker tracker;
        tracker.ObserveView(view);
        // Exactly one of cleared and gameOver is set, so the run ends either way. In the first
        // case the accusation is still the open event at that moment, which is what makes it a
        // trial won.
        view.cleared = c.cleared;
        view.gameOver = !c.cleared;
        view.eventType = c.eventType;
        tracker.ObserveView(view);
        ASSERT_TRUE(tracker.HasEnded());
        GameResult result;
        tracker.Fill(result);
        EXPECT_EQ(result.trialsWon, c.won);
        // Compared with the wins because no case here is a trial that was fought and lost.
        EXPECT_EQ(result.trials, c.won);
        EXPECT_EQ(result.outcome, c.cleared ? GameResult::Outcome::Ending : GameResult::Outcome::Death);
    }
}

// What the log says comes before how the process ended: the exception case also carries signal 6
// but is reported as an exception. Only with an empty log do the signal, and then the exit code,
// supply the detail.
TEST(ClassifyDeath, ReadsTheSanitizersTheExceptionAndTheSignal) {
    struct Case {
        std::string log;
        int exitCode, signal;
        std::string kind, detail;
    };
    // The sanitizer line is picked out from the noise around it. For the exception the two log
    // lines are joined, the line break becoming a space, which with the two already there makes
    // three before what().
    const std::vector<Case> cases = {
        {"noise\n==12==ERROR: AddressSanitizer: heap-use-after-free on address 0x1\nmore", 1, 0, "sanitizer",
         "==12==ERROR: AddressSanitizer: heap-use-after-free on address 0x1"},
        {"src/a.cpp:3:5: runtime error: signed integer overflow\n", 1, 0, "sanitizer",
         "src/a.cpp:3:5: runtime error: signed integer overflow"},
        {"==9==ERROR: LeakSanitizer: detected memory leaks\n", 23, 0, "sanitizer",
         "==9==ERROR: LeakSanitizer: detected memory leaks"},
        {"terminate called after throwing an instance of 'std::out_of_range'\n  what():  vector\n", -1, 6,
         "exception", "terminate called after throwing an instance of 'std::out_of_range'   what():  vector"},
        {"", -1, 11, "crash", "the game died of signal 11"},
        {"", 4, 0, "crash", "exit code 4 and no result"},
    };
    for (const Case& c : cases) {
        std::string kind, detail;
        bot::ClassifyDeath(c.log, c.exitCode, c.signal, kind, detail);
        EXPECT_EQ(kind, c.kind) << c.log;
        // Searches for the expected text inside the detail, so the detail may hold more than that.
        EXPECT_NE(detail.find(c.detail), std::string::npos) << detail;
    }
}

}  // namespace
