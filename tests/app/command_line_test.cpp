// Runs the built executable the way a player or CI would (the tests run in the build
// directory, next to it).
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// The status stays -1 when the pipe cannot be opened or the command does not end by exiting, a
// value that no test here expects.
struct Outcome {
    int status = -1;
    std::string output;  // stdout and stderr together
};

// The line goes through a shell, which splits the arguments at spaces, so a path with a space in
// it would need quotes. The environment text stands in front of the program and may be assignments
// or a whole env command. The redirection is needed because popen hands over standard output only.
Outcome RunKalvexa(const std::string& arguments, const std::string& environment = "") {
    Outcome outcome;
    std::string command = environment + " ./kalvexa " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return outcome;
    char buffer[4096];
    size_t read;
    while ((read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) outcome.output.append(buffer, read);
    // pclose waits for the command to end and returns a wait status, not the exit code, so the
    // macros have to take the code out.
    int status = pclose(pipe);
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

// A file that cannot be opened gives an empty vector, so callers check the size before they index.
std::vector<unsigned char> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

// The four bytes from `at` on must exist. Each of the upper three is widened to 32 bits before its
// shift, as a plain int could overflow. The bytes 00 00 02 80 give 2 * 256 + 128 = 640.
uint32_t BigEndian(const std::vector<unsigned char>& bytes, size_t at) {
    return uint32_t{bytes[at]} << 24 | uint32_t{bytes[at + 1]} << 16 | uint32_t{bytes[at + 2]} << 8 |
           bytes[at + 3];
}

// Gives each test a new temporary directory, so saves and pictures of one run cannot be taken for
// those of another.
class CommandLineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(access("./kalvexa", X_OK), 0) << "run from the build directory, where kalvexa is built";
        // mkdtemp writes the final name over the six X's, so the pattern must be a writable array
        // and not a literal.
        char pattern[] = "/tmp/kalvexa-cli-XXXXXX";
        directory_ = mkdtemp(pattern);
    }
    // remove_all deletes symbolic links without following them, so the built content that one test
    // links into this directory is kept.
    void TearDown() override { std::filesystem::remove_all(directory_); }
    std::string directory_;
};

TEST_F(CommandLineTest, AMissingContentDirectoryIsRefusedWithItsName) {
    // The first path does not exist; the second does, but holds no content. Both must be refused
    // before the title comes up.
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
    // A PNG opens with an 8-byte signature that spells PNG in bytes 1 to 3. The first chunk's
    // length and type take 4 bytes each, so its width starts at 8 + 4 + 4 = 16 and its height at
    // 20, which is why the size is checked first.
    EXPECT_EQ(std::string(bytes.begin() + 1, bytes.begin() + 4), "PNG");
    EXPECT_EQ(BigEndian(bytes, 16), 640u);  // IHDR width and height: the design size
    EXPECT_EQ(BigEndian(bytes, 20), 1136u);

    std::string jpeg = directory_ + "/x.jpg";
    run = RunKalvexa("--headless --frames 1 --engine-gallery --save-dir " + directory_ + " --screenshot " +
                     jpeg);
    ASSERT_EQ(run.status, 0) << run.output;
    bytes = ReadFile(jpeg);
    ASSERT_GT(bytes.size(), 2u);
    // FF D8 is the marker that starts a JPEG, so the ending of the name did choose the format.
    EXPECT_EQ(bytes[0], 0xFF);
    EXPECT_EQ(bytes[1], 0xD8);
}

TEST_F(CommandLineTest, WithoutADisplayItRunsHeadlessByItself) {
    // env takes away the display variables and any SDL driver chosen for the test run, so the
    // program itself has to find that there is no display.
    Outcome run = RunKalvexa("--frames 2 --save-dir " + directory_,
                             "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u SDL_AUDIODRIVER");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("headless"), std::string::npos) << run.output;
}

TEST_F(CommandLineTest, MistakesPrintUsageAndExitWithTwo) {
    // Asking for help is no mistake: it prints the same usage but exits with 0. The other cases
    // are an unknown option, a missing value, values that are not accepted and a stray word.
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
    // The name itself is valid, so this gets past the argument check that exits with 2 and fails
    // at the writing, with 1. Missing folders are not made for a screenshot, though they are for
    // --save-dir.
    Outcome run = RunKalvexa("--headless --frames 1 --save-dir " + directory_ + " --screenshot " +
                             directory_ + "/no/such/dir/x.png");
    EXPECT_EQ(run.status, 1) << run.output;
}

// The picture is written in the format its name says, so the name must say one; and what
// stands at the name must be a file to replace, never a FIFO or a device.
TEST_F(CommandLineTest, AScreenshotNameOfNoPictureFormatOrOfSomethingElseIsAMistake) {
    // The FIFO has a good picture ending, so only what stands at the name can be the reason to
    // refuse it.
    const std::string fifo = directory_ + "/shot.png";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    for (const std::string& shot : {directory_ + "/x.bmp", directory_ + "/x", fifo}) {
        Outcome run =
            RunKalvexa("--headless --frames 1 --save-dir " + directory_ + "/save --screenshot " + shot);
        EXPECT_EQ(run.status, 2) << shot << "\n" << run.output;
        EXPECT_NE(run.output.find("--screenshot"), std::string::npos) << run.output;
    }
    struct stat info;
    // lstat looks at the name itself and would not follow a link put in its place.
    ASSERT_EQ(lstat(fifo.c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode)) << "the FIFO was replaced";
    EXPECT_NE(access((directory_ + "/x.bmp").c_str(), F_OK), 0);
}

// A --save-dir that cannot hold the player's progress stops the launch at once, saying why,
// instead of a run whose every save fails.
TEST_F(CommandLineTest, ASaveDirectoryThatCannotBeMadeOrWrittenStopsTheLaunch) {
    // A plain file stands where a parent directory is needed, and /proc takes no new directories,
    // so both fail even for root. The stream is a temporary, so the file is written and closed by
    // the end of this statement.
    std::ofstream(directory_ + "/plain") << "x";
    for (const std::string& saves : {directory_ + "/plain/saves", std::string("/proc/self/kalvexa-saves")}) {
        Outcome run = RunKalvexa("--headless --frames 3 --save-dir " + saves);
        EXPECT_EQ(run.status, 1) << saves << "\n" << run.output;
        EXPECT_NE(run.output.find("--save-dir: " + saves), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("title presented"), std::string::npos) << run.output;
    }
    // Its parents are made.
    Outcome run = RunKalvexa("--headless --frames 3 --save-dir " + directory_ + "/a/b/c");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(std::filesystem::is_directory(directory_ + "/a/b/c"));
}

// Broken content is named, with its fault, before any window opens: never a title of
// blank buttons and a clean exit.
TEST_F(CommandLineTest, BrokenContentIsRefusedNamingTheFileAndTheFault) {
    namespace fs = std::filesystem;
    // The links made below need absolute targets, since a relative one would be resolved from the
    // link's own folder.
    const fs::path built = fs::canonical(KALVEXA_CONTENT_DIR);
    const fs::path content = directory_ + "/content";
    fs::create_directories(content / "data");
    for (const char* folder : {"images", "sounds"})
        fs::create_directory_symlink(built / folder, content / folder);
    for (const auto& entry : fs::directory_iterator(built / "data")) {
        // system.json is not linked, because writing a broken one through the link would change
        // the built file itself.
        if (entry.path().filename() != "system.json")
            fs::create_symlink(fs::canonical(entry.path()), content / "data" / entry.path().filename());
    }
    // The three faults are no file at all, JSON cut off in the middle, and valid JSON with no
    // entries.
    const struct {
        const char* system;  // nullptr: no system.json
        const char* fault;
    } cases[] = {
        {nullptr, "data/system.json: it is missing"},
        {"[{\"ID\": \"START\", \"KOR\": ", "data/system.json: it is not JSON"},
        {"[]", "data/system.json: it is empty"},
    };
    for (const auto& c : cases) {
        // Clears the file of the case before; in the first round there is none, and remove simply
        // returns false.
        fs::remove(content / "data" / "system.json");
        if (c.system) std::ofstream(content / "data" / "system.json") << c.system;
        Outcome run = RunKalvexa("--headless --frames 30 --save-dir " + directory_ + "/save --content " +
                                 content.string());
        EXPECT_EQ(run.status, 1) << run.output;
        EXPECT_NE(run.output.find("cannot be played: " + std::string(c.fault)), std::string::npos)
            << run.output;
        EXPECT_EQ(run.output.find("title presented"), std::string::npos) << run.output;
    }
}

// A recording nested past the reader's depth used to end the program with an uncaught
// exception; a FIFO as a recording would wait for a writer forever.
TEST_F(CommandLineTest, AHostileRecordingIsRefusedWithAMessageAndExitOne) {
    const std::string deep =
        std::string(KALVEXA_TEST_FIXTURES) + "/recordings/damaged/header-nested-nine-deep.jsonl";
    Outcome run = RunKalvexa("--headless --replay " + deep);
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("damaged at line 1: the line is refused: it nests deeper than 8 levels"),
              std::string::npos)
        << run.output;
    const std::string fifo = directory_ + "/run.jsonl";
    // Nobody opens the other end, so the run can end only if the kind of file is checked before an
    // open that would block.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    run = RunKalvexa("--headless --replay " + fifo);
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("it is a FIFO"), std::string::npos) << run.output;
}

}  // namespace
