// The balance report's arithmetic, the results' round trip, how a dead game's log is read,
// the hazard curve and the target's share, and the shape of what `make balance` writes.
#include "balance_report.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "balance_risk.h"
#include "bot_runner.h"
#include "game_result.h"
#include "run_tracker.h"
#include "state/event_data.h"

namespace {

using bot::GameResult;

// Builds a result by hand. The one money list fills both weeklyMoney and weeklyUnpaid, and
// causeOrEnding lands in deathCause or ending depending on the outcome; for a failure it is
// dropped.
GameResult Game(GameResult::Outcome outcome, int days, std::vector<int> money, int causeOrEnding = -1) {
    GameResult result;
    // The seed is taken from the days, so games of different lengths in a test also differ in
    // seed.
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
    // Indexes follow the list above: games[3] is the ending after 364 days, games[4] the failure
    // after 70.
    games[3].skills = {{"S_WORK_LAW", 2}};
    games[3].skillLevels = 2;
    games[3].trials = 1;
    games[3].trialsWon = 1;
    games[4].failureKind = "crash";
    games[4].replay = "failures/70-rerun.jsonl";
    // The second argument is the time spent: the speed checks below divide by 10 CPU seconds and
    // by 60 seconds, one minute, of running.
    Json::Value report = bot::BalanceReport(games, {10, 60});
    EXPECT_EQ(report["games"].asInt(), 5);
    EXPECT_EQ(report["outcomes"]["death"].asInt(), 3);
    EXPECT_EQ(report["outcomes"]["failure"].asInt(), 1);
    EXPECT_EQ(report["deathCauses"]["2"].asInt(), 2);
    EXPECT_EQ(report["endings"]["9"].asInt(), 1);
    EXPECT_EQ(report["endings"].size(), 11u) << "endings never reached are listed at 0";
    EXPECT_EQ(report["endings"]["0"].asInt(), 0);
    // The failed game is left out of the divisor: 1 / (3 deaths + 1 ending) = 0.25, where counting
    // it would give 0.2.
    EXPECT_DOUBLE_EQ(report["endingShare"].asDouble(), 0.25) << "one ending in four finished games";
    // Weeks of the four games that did not fail: 1, 2, 3, 52.
    EXPECT_EQ(report["weeksSurvived"]["count"].asInt(), 4);
    // Halfway between the two middle values of 1, 2, 3, 52, so (2 + 3) / 2.
    EXPECT_DOUBLE_EQ(report["weeksSurvived"]["p50"].asDouble(), 2.5);
    EXPECT_DOUBLE_EQ(report["weeksSurvived"]["max"].asDouble(), 52);
    // Week 3's money over the games alive then (the failed one counts: it lived it).
    const Json::Value& week3 = report["moneyByWeek"][2];
    EXPECT_EQ(week3["week"].asInt(), 3);
    EXPECT_EQ(week3["count"].asInt(), 3);
    // The third entries are 500, 700 and the failed game's 3; the median of 3, 500, 700 is 500.
    EXPECT_DOUBLE_EQ(week3["p50"].asDouble(), 500);
    // The longest money list sets the length, here the failed game's four weeks.
    EXPECT_EQ(report["moneyByWeek"].size(), 4u);
    // Games are counted here, not the 2 stored with the skill.
    EXPECT_EQ(report["skills"]["gamesLearning"]["S_WORK_LAW"].asInt(), 1);
    EXPECT_EQ(report["trials"]["won"].asInt(), 1);
    // Has to stop the test when it fails, as the next line reads the first entry.
    ASSERT_EQ(report["failures"].size(), 1u);
    EXPECT_EQ(report["failures"][0]["replay"].asString(), "failures/70-rerun.jsonl");
    // The failed game's 70 days count here, unlike in weeksSurvived: 476 days are 68 weeks, and
    // over 10 CPU seconds that makes 6.8.
    EXPECT_DOUBLE_EQ(report["speed"]["gameWeeksPerCpuSecond"].asDouble(),
                     (7 + 14 + 21 + 364 + 70) / 7.0 / 10);
    EXPECT_DOUBLE_EQ(report["speed"]["gamesPerMinute"].asDouble(), 5);
}

TEST(BalanceReport, PercentilesInterpolateBetweenNeighbours) {
    // An empty list gives 0 rather than reading a value that isn't there.
    EXPECT_DOUBLE_EQ(bot::Percentile({}, 0.5), 0);
    EXPECT_DOUBLE_EQ(bot::Percentile({7}, 0.9), 7);
    // The input comes unsorted. In order it is 1, 2, 3, 4; the position is 0.5 * 3 = 1.5, halfway
    // between 2 and 3.
    EXPECT_DOUBLE_EQ(bot::Percentile({4, 1, 3, 2}, 0.5), 2.5);
    EXPECT_DOUBLE_EQ(bot::Percentile({0, 10}, 0.1), 1);
    // A fraction above 1 is held at the largest value instead of reading past the end.
    EXPECT_DOUBLE_EQ(bot::Percentile({0, 10}, 2), 10);
}

TEST(GameResult, ReadsBackWhatItWritesAndRefusesWhatItDidNot) {
    GameResult written = Game(GameResult::Outcome::Death, 40, {5, -6}, 3);
    written.skills = {{"S_A", 1}};
    written.events = {{0, 1}, {14, 3}};
    written.tapsByScreen = {{"Title", 4}, {"GameMain > SkillLayer", 9}};
    // Too large for 32 bits, so a frame count narrowed on the way out or back would show.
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
    // A copy that is valid but for its outcome, so the refusal can come from nothing but the
    // unknown name.
    Json::Value bad = bot::ToJson(written);
    bad["outcome"] = "victory";
    EXPECT_FALSE(bot::FromJson(bad, read));
    EXPECT_FALSE(bot::FromJson(Json::Value("text"), read));
}

// A trial is won inside the accusation's screen; an ending that comes as an event of its
// own is no trial, and an accusation declined before another death is none either.
TEST(RunTracker, CountsATrialOnlyWhenItDecidesTheRun) {
    // What the second look at the game shows, and the trials expected from it; the first look is
    // an accusation in all three cases.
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
        view.eventType = static_cast<int>(EventType::Accuse);
        bot::RunTracker tracker;
        tracker.ObserveView(view);
        // The same view is changed and shown again, so hasRun stays true and the tracker sees one
        // run go from the accusation to its end. Exactly one of cleared and gameOver is set.
        view.cleared = c.cleared;
        view.gameOver = !c.cleared;
        view.eventType = c.eventType;
        tracker.ObserveView(view);
        ASSERT_TRUE(tracker.HasEnded());
        GameResult result;
        tracker.Fill(result);
        EXPECT_EQ(result.trialsWon, c.won);
        // The cases hold either a won trial or none, so one number serves for both counts.
        EXPECT_EQ(result.trials, c.won);
        EXPECT_EQ(result.outcome, c.cleared ? GameResult::Outcome::Ending : GameResult::Outcome::Death);
    }
}

TEST(ClassifyDeath, ReadsTheSanitizersTheExceptionAndTheSignal) {
    struct Case {
        std::string log;
        int exitCode, signal;
        std::string kind, detail;
    };
    // What the log says outranks how the process ended: the exception case also carries signal 6
    // and is still no "crash". With an empty log the signal is named, and without a signal the
    // exit code. The exception's two lines are joined by a space in place of the line break.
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
        // Looks for the expected text inside the detail, so the detail may hold more around it.
        EXPECT_NE(detail.find(c.detail), std::string::npos) << detail;
    }
}

// Of the workers alive at a week's start, the share who die in it; a game that ends another
// way leaves the count at risk after its week, and a failed game is no game at all.
TEST(BalanceReport, TheHazardCountsTheLivingAndTheTargetItsShare) {
    std::vector<GameResult> games = {
        Game(GameResult::Outcome::Death, 3, {300}, 0),         // week 1
        Game(GameResult::Outcome::Death, 9, {300, 200}, 1),    // week 2
        Game(GameResult::Outcome::Ending, 10, {300, 200}, 3),  // week 2
        Game(GameResult::Outcome::Ending, 20, {300, 200, 100}, 2),
        Game(GameResult::Outcome::Failure, 30, {300}),
    };
    // All five games aim at ending 3, the failed one too, which matters for the share below.
    for (GameResult& game : games) game.target = 3;
    Json::Value report = bot::BalanceReport(games, {1, 1});
    const Json::Value& hazard = report["hazard"];
    // The failed game's 30 days would reach a fifth week; the table stops at week 3, where the
    // longest finished game ended on day 20.
    ASSERT_EQ(hazard.size(), 3u);
    EXPECT_EQ(hazard[0]["atRisk"].asInt(), 4);
    EXPECT_EQ(hazard[0]["deaths"].asInt(), 1);
    EXPECT_DOUBLE_EQ(hazard[0]["risk"].asDouble(), 0.25);
    // The week 1 death has left, 4 - 1 = 3. In week 2 one game dies and one reaches its ending, so
    // both are gone by week 3 and 1 remains.
    EXPECT_EQ(hazard[1]["atRisk"].asInt(), 3);
    EXPECT_EQ(hazard[1]["deaths"].asInt(), 1);
    EXPECT_EQ(hazard[2]["atRisk"].asInt(), 1);
    EXPECT_EQ(hazard[2]["deaths"].asInt(), 0);
    for (const Json::Value& week : hazard) {
        EXPECT_LE(week["low"].asDouble(), week["risk"].asDouble());
        EXPECT_GE(week["high"].asDouble(), week["risk"].asDouble());
    }
    EXPECT_EQ(report["target"]["ending"].asInt(), 3);
    EXPECT_EQ(report["target"]["reached"].asInt(), 1) << "ending 2 is not the one aimed at";
    // Here the failed game stays in the divisor, 1 / 5 = 0.2, whereas endingShare leaves failures
    // out.
    EXPECT_DOUBLE_EQ(report["target"]["share"].asDouble(), 0.2) << "the failed game did not reach it";
    // Taken from the one game that reached the target, on day 10, as a fraction of weeks and not
    // rounded up to week 2 as in the hazard.
    EXPECT_DOUBLE_EQ(report["target"]["medianWeek"].asDouble(), 10 / 7.0);
    EXPECT_EQ(report["deathWeeksByCause"]["1"]["deaths"].asInt(), 1);
    // A target of -1 means that the game aimed at no ending.
    games[0].target = -1;
    EXPECT_TRUE(bot::TargetReport({games[0]}).isNull()) << "aimless games have no target";
}

TEST(BalanceReport, TheWilsonBandHoldsTheShareAndStaysWithinZeroAndOne) {
    struct Case {
        // The bounds are those of a 95% interval, rounded to four places, hence the tolerance of
        // 1e-4. No trials give 0 and 0 instead of a division by zero. For 0 of 10 the upper bound
        // is 3.84 / (10 + 3.84) = 0.2775, and 10 of 10 mirrors it.
        int hits, trials;
        double low, high;
    } cases[] = {{0, 0, 0, 0}, {0, 10, 0, 0.2775}, {10, 10, 0.7225, 1}, {60, 300, 0.1587, 0.2489}};
    for (const Case& c : cases) {
        auto [low, high] = bot::WilsonInterval(c.hits, c.trials);
        EXPECT_NEAR(low, c.low, 1e-4) << c.hits << "/" << c.trials;
        EXPECT_NEAR(high, c.high, 1e-4) << c.hits << "/" << c.trials;
    }
}

// `make balance` on a small run: both difficulties, two targets, three games each, into a
// scratch folder; the table holds every row it promises and the charts are pictures.
TEST(BalanceMake, WritesTheTableAndTheChartsOfEachTargetAndDifficulty) {
    ASSERT_EQ(access("./kalvexa-bot", X_OK), 0) << "run from the build directory, where kalvexa-bot is built";
    // A writable array, because mkdtemp puts the name it chose in place of the X's.
    char pattern[] = "/tmp/kalvexa-balance-XXXXXX";
    const std::filesystem::path out = mkdtemp(pattern);
    // The settings go to the script as environment variables, and its output and errors go to a
    // log in the scratch folder.
    const std::string command =
        "BALANCE_BOT=./kalvexa-bot BALANCE_GAMES=3 BALANCE_JOBS=2 BALANCE_TARGETS='1 3' "
        "BALANCE_OUT=" +
        out.string() + " " KALVEXA_SOURCE_DIR "/tools/bot/balance.sh > " + (out / "log.txt").string() +
        " 2>&1";
    // A failed ASSERT leaves the test before the folder is removed at the end, so the log named
    // here can still be read.
    ASSERT_EQ(std::system(command.c_str()), 0) << "see " << (out / "log.txt");
    Json::Value table;
    std::ifstream in(out / "balance.json");
    ASSERT_TRUE(Json::Reader().parse(in, table));
    EXPECT_DOUBLE_EQ(table["bars"]["normal"].asDouble(), 0.2);
    EXPECT_DOUBLE_EQ(table["bars"]["relaxed"].asDouble(), 0.6);
    // Three games are too few to foretell whether the bars are met, so just the type is checked.
    EXPECT_TRUE(table["barsMet"].isBool());
    for (const char* difficulty : {"normal", "relaxed"}) {
        SCOPED_TRACE(difficulty);
        const Json::Value& part = table["difficulties"][difficulty];
        ASSERT_EQ(part["targets"].size(), 2u);
        // Rows come in the order of BALANCE_TARGETS: 1 first, then 3, set at the loop's end.
        int target = 1;
        for (const Json::Value& row : part["targets"]) {
            EXPECT_EQ(row["target"].asInt(), target);
            EXPECT_FALSE(row["name"].asString().empty());
            EXPECT_EQ(row["games"].asInt(), 3);
            EXPECT_LE(row["reached"].asInt(), 3);
            EXPECT_DOUBLE_EQ(row["share"].asDouble(), row["reached"].asInt() / 3.0);
            EXPECT_LE(row["low"].asDouble(), row["share"].asDouble());
            EXPECT_GE(row["high"].asDouble(), row["share"].asDouble());
            // A share equal to the bar meets it. With three games, one reached (0.333) is enough
            // for normal's 0.2, while relaxed's 0.6 takes two (0.667).
            EXPECT_EQ(row["meetsBar"].asBool(),
                      row["share"].asDouble() >= table["bars"][difficulty].asDouble());
            EXPECT_TRUE(row["deathCauses"].isObject());
            EXPECT_EQ(row["failures"].asInt(), 0);
            target = 3;
        }
        ASSERT_GE(part["hazard"].size(), 1u);
        EXPECT_EQ(part["hazard"][0]["week"].asInt(), 1);
        // The hazard pools the difficulty's two targets: 2 * 3 games = 6.
        EXPECT_EQ(part["hazard"][0]["atRisk"].asInt(), 6) << "every game is alive at its first week";
        EXPECT_DOUBLE_EQ(part["moneyByWeek"][0]["p50"].asDouble(), 300) << "every worker starts with 300";
        EXPECT_EQ(part["unpaidByWeek"][0]["p50"].asDouble(), 0);
        EXPECT_TRUE(part["deathsByWeek"].isObject());
    }
    for (const char* chart : {"reach.png", "hazard.png", "deaths.png", "money.png"}) {
        std::ifstream picture(out / chart, std::ios::binary);
        // Zeroed first, so a missing or empty picture fails the comparison instead of comparing
        // leftover bytes.
        char magic[4] = {};
        picture.read(magic, 4);
        // A PNG file starts with a byte that is not text, followed by the letters PNG, so the
        // comparison skips the first byte.
        EXPECT_EQ(std::string(magic + 1, 3), "PNG") << chart;
    }
    std::filesystem::remove_all(out);
}

}  // namespace
