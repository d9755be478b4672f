// Runs the built executable the way a player or CI would (the tests run in the build
// directory, next to it).
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct Outcome {
    int status = -1;
    std::string output;  // stdout and stderr together
};

Outcome RunKalvexa(const std::string& arguments, const std::string& environment = "") {
    Outcome outcome;
    std::string command = environment + " ./kalvexa " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return outcome;
    char buffer[4096];
    size_t read;
    while ((read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) outcome.output.append(buffer, read);
    int status = pclose(pipe);
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

std::vector<unsigned char> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

uint32_t BigEndian(const std::vector<unsigned char>& bytes, size_t at) {
    return uint32_t{bytes[at]} << 24 | uint32_t{bytes[at + 1]} << 16 | uint32_t{bytes[at + 2]} << 8 |
           bytes[at + 3];
}

class CommandLineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(access("./kalvexa", X_OK), 0) << "run from the build directory, where kalvexa is built";
        char pattern[] = "/tmp/kalvexa-cli-XXXXXX";
        directory_ = mkdtemp(pattern);
    }
    void TearDown() override { std::filesystem::remove_all(directory_); }
    std::string directory_;
};

TEST_F(CommandLineTest, AMissingContentDirectoryIsRefusedWithItsName) {
    for (const std::string& content : {directory_ + "/nothing", directory_}) {
        Outcome run =
            RunKalvexa("--headless --frames 3 --save-dir " + directory_ + "/save --content " + content);
        EXPECT_EQ(run.status, 1) << run.output;
        EXPECT_NE(run.output.find("no game content in " + content), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("title presented"), std::string::npos) << run.output;
    }
}

TEST_F(CommandLineTest, FramesAndScreenshotWriteTheLastFrameAndExitCleanly) {
    std::string png = directory_ + "/x.png";
    Outcome run = RunKalvexa("--headless --frames 3 --seed 7 --lang JPN --save-dir " + directory_ + "/save" +
                             " --screenshot " + png);
    ASSERT_EQ(run.status, 0) << run.output;
    std::vector<unsigned char> bytes = ReadFile(png);
    ASSERT_GT(bytes.size(), 24u);
    EXPECT_EQ(std::string(bytes.begin() + 1, bytes.begin() + 4), "PNG");
    EXPECT_EQ(BigEndian(bytes, 16), 640u);  // IHDR width and height: the design size
    EXPECT_EQ(BigEndian(bytes, 20), 1136u);

    std::string jpeg = directory_ + "/x.jpg";
    run = RunKalvexa("--headless --frames 1 --engine-gallery --save-dir " + directory_ + " --screenshot " +
                     jpeg);
    ASSERT_EQ(run.status, 0) << run.output;
    bytes = ReadFile(jpeg);
    ASSERT_GT(bytes.size(), 2u);
    EXPECT_EQ(bytes[0], 0xFF);
    EXPECT_EQ(bytes[1], 0xD8);
}

TEST_F(CommandLineTest, WithoutADisplayItRunsHeadlessByItself) {
    Outcome run = RunKalvexa("--frames 2 --save-dir " + directory_,
                             "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u SDL_AUDIODRIVER");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("headless"), std::string::npos) << run.output;
}

TEST_F(CommandLineTest, MistakesPrintUsageAndExitWithTwo) {
    struct Case {
        const char* arguments;
        int status;
    } cases[] = {
        {"--no-such-option", 2}, {"--frames", 2},  {"--frames -1", 2}, {"--frames many", 2},
        {"--lang FRA", 2},       {"--seed -3", 2}, {"extra words", 2}, {"--help", 0},
    };
    for (const Case& c : cases) {
        Outcome run = RunKalvexa(c.arguments);
        EXPECT_EQ(run.status, c.status) << c.arguments << "\n" << run.output;
        EXPECT_NE(run.output.find("Usage: kalvexa"), std::string::npos) << c.arguments;
    }
}

TEST_F(CommandLineTest, AScreenshotThatCannotBeWrittenFails) {
    Outcome run = RunKalvexa("--headless --frames 1 --save-dir " + directory_ + " --screenshot " +
                             directory_ + "/no/such/dir/x.png");
    EXPECT_EQ(run.status, 1) << run.output;
}

}  // namespace
