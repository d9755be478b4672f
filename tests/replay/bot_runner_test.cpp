// A batch run as `kalvexa-bot` runs it (processes playing runs of games; the tests run in
// the build directory, next to the program): a crash, an abort and an exception each end
// their game as a failure with a replay that reaches the fault, whether the process played
// that game alone or among others; the other games are unharmed, and a game played after
// others in one process is the game it is alone.
#include "bot_runner.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/app/recording_format.h"

namespace {

namespace fs = std::filesystem;

class BotRunnerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(access("./kalvexa-bot", X_OK), 0)
            << "run from the build directory, where kalvexa-bot is built";
        char pattern[] = "/tmp/kalvexa-batch-XXXXXX";
        directory_ = mkdtemp(pattern);
    }
    void TearDown() override { fs::remove_all(directory_); }

    bot::BatchSpec Batch(const std::string& fault, int gamesPerProcess = 1) const {
        bot::BatchSpec batch;
        batch.game.seed = 10;
        batch.game.contentRoot = KALVEXA_CONTENT_DIR;
        batch.game.maxSeconds = 20;
        batch.game.fault = fault;
        batch.game.faultFrame = 120;
        batch.games = 2;
        batch.jobs = 2;
        batch.gamesPerProcess = gamesPerProcess;
        batch.game.scratchRoot = (directory_ / "scratch").string();
        fs::create_directories(batch.game.scratchRoot);
        batch.out = (directory_ / (fault + std::to_string(gamesPerProcess))).string();
        batch.executable = fs::absolute("./kalvexa-bot").string();
        batch.progress = false;
        return batch;
    }
    fs::path directory_;
};

TEST_F(BotRunnerTest, EachFaultEndsItsGameWithAReplayReachingIt) {
    struct Case {
        std::string fault, kind;
        int gamesPerProcess;  // 2: the second game's process starts after the first one died
    };
    // Under AddressSanitizer a segmentation fault is the sanitizer's report.
    for (const Case& c :
         {Case{"abort", "crash", 1}, Case{"segv", "crash|sanitizer", 1}, Case{"throw", "exception", 1},
          Case{"abort", "crash", 2}, Case{"segv", "crash|sanitizer", 2}, Case{"throw", "exception", 2}}) {
        bot::BatchResult done = bot::RunBatch(Batch(c.fault, c.gamesPerProcess));
        ASSERT_EQ(done.results.size(), 2u);
        for (const bot::GameResult& result : done.results) {
            ASSERT_EQ(result.outcome, bot::GameResult::Outcome::Failure) << c.fault;
            EXPECT_NE(c.kind.find(result.failureKind), std::string::npos)
                << c.fault << ": " << result.failureKind;
            EXPECT_FALSE(result.failureDetail.empty());
            engine::Recording recording;
            std::string error;
            ASSERT_TRUE(engine::ReadRecording(result.replay, recording, error)) << c.fault << ": " << error;
            EXPECT_EQ(recording.header.seed, result.seed);
            // Every frame up to the fault, which came in the bot's frame 120 (the frames spent in
            // the background run no game step and are not recorded); a recording written a
            // second at a time would hold 60.
            EXPECT_GT(recording.frameCount, 100u) << c.fault;
            EXPECT_LE(recording.frameCount, 120u) << c.fault;
        }
        EXPECT_EQ(done.results[1].seed, 11u);
        EXPECT_GT(done.speed.cpuSeconds, 0);
        EXPECT_FALSE(fs::exists(fs::path(Batch(c.fault, c.gamesPerProcess).out) / "work"));
        fs::path failures = fs::path(Batch(c.fault, c.gamesPerProcess).out) / "failures";
        EXPECT_TRUE(fs::exists(failures / "11.log") || fs::exists(failures / "11-rerun.log"))
            << "each failed game keeps its log";
        EXPECT_TRUE(fs::is_empty(directory_ / "scratch")) << c.fault << ": a dead game's scratch is left";
    }
}

TEST_F(BotRunnerTest, GamesThatEndWellLeaveNothingBehind) {
    bot::BatchSpec batch = Batch("");
    batch.game.faultFrame = -1;
    batch.out = (directory_ / "clean").string();
    bot::BatchResult done = bot::RunBatch(batch);
    ASSERT_EQ(done.results.size(), 2u);
    for (const bot::GameResult& result : done.results) {
        EXPECT_NE(result.outcome, bot::GameResult::Outcome::Failure) << result.failureDetail;
        EXPECT_GT(result.frames, 100);
    }
    EXPECT_TRUE(fs::is_empty(fs::path(batch.out) / "failures"));
}

TEST_F(BotRunnerTest, AGamePlayedAfterOthersInOneProcessIsTheGameItIsAlone) {
    auto play = [this](int gamesPerProcess) {
        bot::BatchSpec batch = Batch("", gamesPerProcess);
        batch.game.faultFrame = -1;
        batch.game.maxSeconds = 120;
        batch.games = 3;
        batch.jobs = 1;
        return bot::RunBatch(batch).results;
    };
    std::vector<bot::GameResult> alone = play(1), inTurn = play(3);
    ASSERT_EQ(alone.size(), 3u);
    ASSERT_EQ(inTurn.size(), 3u);
    for (size_t i = 0; i < alone.size(); ++i) {
        EXPECT_EQ(inTurn[i].seed, alone[i].seed);
        EXPECT_NE(alone[i].outcome, bot::GameResult::Outcome::Failure) << alone[i].failureDetail;
        EXPECT_EQ(inTurn[i].outcome, alone[i].outcome) << alone[i].seed;
        EXPECT_EQ(inTurn[i].frames, alone[i].frames) << alone[i].seed;
        EXPECT_EQ(inTurn[i].taps, alone[i].taps) << alone[i].seed;
        EXPECT_EQ(inTurn[i].days, alone[i].days) << alone[i].seed;
        EXPECT_EQ(inTurn[i].events, alone[i].events) << alone[i].seed;
        EXPECT_EQ(inTurn[i].tapsByScreen, alone[i].tapsByScreen) << alone[i].seed;
    }
}

TEST_F(BotRunnerTest, AProcessThatDiesAfterItsGamesHasEachPlayedAloneToFindTheOne) {
    // The process aborts after writing both games' results, as one whose leak is reported at
    // exit: the games are played again a process each, and each such process dies too.
    bot::BatchSpec batch = Batch("abort-at-exit", 2);
    batch.game.faultFrame = -1;
    batch.jobs = 1;
    bot::BatchResult done = bot::RunBatch(batch);
    ASSERT_EQ(done.results.size(), 2u);
    for (const bot::GameResult& result : done.results) {
        ASSERT_EQ(result.outcome, bot::GameResult::Outcome::Failure) << result.seed;
        EXPECT_EQ(result.failureKind, "crash") << result.failureDetail;
        engine::Recording recording;
        std::string error;
        ASSERT_TRUE(engine::ReadRecording(result.replay, recording, error)) << error;
        EXPECT_EQ(recording.header.seed, result.seed);
        // The whole game: the fault came after its end.
        EXPECT_TRUE(recording.complete) << result.seed;
        EXPECT_GT(recording.frameCount, 100u) << result.seed;
    }
    EXPECT_EQ(done.results[0].seed, 10u);
    EXPECT_EQ(done.results[1].seed, 11u);
}

// Without content every game would wait at an empty title for the soft-lock detector.
TEST_F(BotRunnerTest, ABotWithoutTheGamesContentRefusesToStart) {
    const std::string content = (directory_ / "nothing").string();
    FILE* pipe = popen(("./kalvexa-bot --games 1 --content " + content + " 2>&1").c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[1024];
    size_t read;
    while ((read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, read);
    int status = pclose(pipe);
    ASSERT_TRUE(WIFEXITED(status)) << output;
    EXPECT_EQ(WEXITSTATUS(status), 2) << output;
    EXPECT_NE(output.find("no game content in " + content), std::string::npos) << output;
}

}  // namespace
