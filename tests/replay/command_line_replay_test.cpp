// `kalvexa --record` and `--replay` as a player or CI runs them (the tests run in the build
// directory, next to the executable).
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// The status stays -1 when the program could not be started or was ended by a signal, so a crash
// cannot pass for the exit codes 0, 1 and 2 that the tests expect.
struct Outcome {
    int status = -1;
    std::string output;
};

Outcome RunKalvexa(const std::string& arguments) {
    Outcome outcome;
    // The shell splits the command line and nothing here quotes it, so a path in the arguments
    // must hold no spaces. Folding stderr into the pipe lets one string hold errors and reports
    // alike.
    FILE* pipe = popen(("./kalvexa " + arguments + " 2>&1").c_str(), "r");
    if (!pipe) return outcome;
    char buffer[4096];
    size_t read;
    while ((read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) outcome.output.append(buffer, read);
    // The pipe has been read to its end by now. Closing it first could end a program that still
    // had output to write.
    int status = pclose(pipe);
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class CommandLineReplayTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(access("./kalvexa", X_OK), 0) << "run from the build directory, where kalvexa is built";
        // mkdtemp writes the chosen name over the X's, so the pattern has to be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/kalvexa-cli-replay-XXXXXX";
        directory_ = mkdtemp(pattern);
    }
    void TearDown() override { fs::remove_all(directory_); }
    std::string In(const std::string& name) const { return (directory_ / name).string(); }
    fs::path directory_;
};

TEST_F(CommandLineReplayTest, ARecordedRunReplaysHeadlessToItsLastFrame) {
    fs::create_directories(In("save"));
    // Written before the run, because the recording has to carry the files the save directory held
    // at the start. The replay's own directory gets its copy from there.
    std::ofstream(In("save/setting.json")) << "{\"LANGUAGE\":1,\"MUSIC_VOL\":3,\"EFFECT_VOL\":4}";
    Outcome recorded =
        RunKalvexa("--headless --engine-gallery --frames 45 --lang JPN --save-dir " + In("save") +
                   " --record " + In("run.jsonl") + " --screenshot " + In("recorded.png"));
    ASSERT_EQ(recorded.status, 0) << recorded.output;
    EXPECT_NE(recorded.output.find("Recording: 45 frames written"), std::string::npos) << recorded.output;
    std::string text = ReadFile(In("run.jsonl"));
    EXPECT_NE(text.find("\"start\":\"gallery\""), std::string::npos);
    EXPECT_NE(text.find("\"language\":\"JPN\""), std::string::npos);
    EXPECT_NE(text.find("\"name\":\"setting.json\""), std::string::npos);

    // No --engine-gallery, no --lang, no seed: the recording says them all.
    Outcome replayed = RunKalvexa("--headless --save-dir " + In("replay") + " --replay " + In("run.jsonl") +
                                  " --screenshot " + In("replayed.png"));
    ASSERT_EQ(replayed.status, 0) << replayed.output;
    EXPECT_NE(replayed.output.find("45 frames played, to the end of the recording"), std::string::npos)
        << replayed.output;
    EXPECT_EQ(ReadFile(In("replay/setting.json")), ReadFile(In("save/setting.json")));
    // Compared byte by byte as files, so the PNG writer must give the same bytes for the same
    // pixels.
    EXPECT_EQ(ReadFile(In("replayed.png")), ReadFile(In("recorded.png")));
}

TEST_F(CommandLineReplayTest, ADamagedOrForeignRecordingIsRefusedWithAClearMessage) {
    ASSERT_EQ(RunKalvexa("--headless --engine-gallery --frames 5 --save-dir " + In("save") + " --record " +
                         In("run.jsonl"))
                  .status,
              0);
    std::string text = ReadFile(In("run.jsonl"));
    // Three bytes off the end take the newline, the brace and the digit of the last line,
    // {"end":5}. The five frames share one line, which makes the end line the third.
    std::ofstream(In("cut.jsonl"), std::ios::binary) << text.substr(0, text.size() - 3);
    Outcome cut = RunKalvexa("--headless --replay " + In("cut.jsonl"));
    EXPECT_EQ(cut.status, 1);
    EXPECT_NE(cut.output.find("the recording is damaged at line 3: the line is cut short"), std::string::npos)
        << cut.output;

    std::string foreign = text;
    // 11 is the length of "content":" with its three quotes and the colon, so the index lands on
    // the first digit of the digest.
    size_t digest = foreign.find("\"content\":\"") + 11;
    // Whatever the digit was, it becomes a different one that is still a valid digit, so the
    // refusal comes from the mismatch and not from a malformed header.
    foreign[digest] = foreign[digest] == '0' ? '1' : '0';
    std::ofstream(In("foreign.jsonl"), std::ios::binary) << foreign;
    Outcome refused = RunKalvexa("--headless --replay " + In("foreign.jsonl"));
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.output.find("was made on other content"), std::string::npos) << refused.output;

    // Asking for both modes is a mistake in the command line and exits with 2, where a recording
    // that cannot be played exits with 1.
    Outcome both = RunKalvexa("--headless --record " + In("x.jsonl") + " --replay " + In("run.jsonl"));
    EXPECT_EQ(both.status, 2) << both.output;
}

}  // namespace
