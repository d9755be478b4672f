// Recordings are files players share: every hostile one is refused with a message naming
// the line and the fault, or, when it is a recording the game could have written, replays
// in bounded time and memory. The committed corpus (tests/fixtures/recordings/damaged)
// is also the recording fuzzer's seed; the files too large or too odd to commit are made here.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "content/game_setting.h"
#include "content/game_state.h"
#include "content/sprite_sheet_hooks.h"
#include "engine/app/base64.h"
#include "engine/app/input_player.h"
#include "engine/app/launch_options.h"
#include "engine/app/recording_format.h"
#include "engine/base/log.h"
#include "engine/core/director.h"
#include "engine/render/sprite_frame_cache.h"
#include "game_boot.h"
#include "hostile_guard.h"
#include "platform/game_launch.h"
#include "scenes/logo_scene.h"
#include "scenes/scene_manager.h"
#include "sound/game_sound.h"
#include "support/driver.h"

#if defined(__SANITIZE_ADDRESS__)
// Freed memory waits in the sanitizer's quarantine (256 MB by default) before it is used
// again; kept small here, the peak measures what the game holds, not what it let go.
extern "C" const char* __asan_default_options() {
    return "quarantine_size_mb=16";
}
#endif

namespace {

using kalvexa_hostile::HostileSandbox;
namespace fs = std::filesystem;

const fs::path kCorpus = fs::path(KALVEXA_TEST_FIXTURES) / "recordings";

std::string Header(const std::string& files = "[]") {
    return R"({"clock":1700000000000000,"content":"9f2c44e1b07a5d13","files":)" + files +
           R"(,"frameSize":[640.0,1136.0],"language":"KOR","recording":"kalvexa","seed":1,)"
           R"("shuffleSeed":1,"start":"game","utcOffset":0,"version":1})"
           "\n";
}

const std::string kSecond = "{\"dt\":0.0166666675,\"frames\":60}\n";

// Reads a recording the way --replay does; the refusal is the message.
std::vector<std::string> Refusal(const fs::path& path, bool& accepted) {
    engine::Recording recording;
    std::string error;
    accepted = engine::ReadRecording(path.string(), recording, error);
    return {error};
}

class HostileRecordingsTest : public ::testing::Test {
  protected:
    void Refused(const std::string& name, const fs::path& path, const std::string& message) {
        box_.Case(
            name,
            [&] {
                bool accepted = true;
                std::vector<std::string> said = Refusal(path, accepted);
                EXPECT_FALSE(accepted) << path;
                return said;
            },
            message);
    }

    HostileSandbox box_;
};

// Every file of the committed corpus is refused, naming the line and what is wrong with it.
TEST_F(HostileRecordingsTest, EveryDamagedRecordingOfTheCorpusIsRefusedWithItsLine) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(kCorpus / "damaged")) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    ASSERT_GE(files.size(), 50u);
    for (const fs::path& file : files) {
        bool empty = fs::file_size(file) == 0;
        Refused(file.filename().string(), file, empty ? "is empty" : "the recording is damaged at line ");
    }
    // The seeds are recordings the game writes: each reads.
    for (const auto& entry : fs::directory_iterator(kCorpus / "seeds")) {
        bool accepted = false;
        std::vector<std::string> said = Refusal(entry.path(), accepted);
        EXPECT_TRUE(accepted) << entry.path() << ": " << said[0];
    }
}

// What cannot be committed: files that are not files, and files that are too large for
// the reader to take, each refused before it is parsed.
TEST_F(HostileRecordingsTest, WhatIsNoRecordingFileOrTooLargeIsRefusedUnread) {
    const fs::path files = box_.Root() / "files";
    fs::create_directories(files);
    ASSERT_EQ(mkfifo((files / "fifo.jsonl").c_str(), 0644), 0);
    fs::create_symlink("/dev/zero", files / "zero.jsonl");
    fs::create_directories(files / "folder.jsonl");
    Refused("a FIFO", files / "fifo.jsonl", "FIFO");
    Refused("/dev/zero", files / "zero.jsonl", "device");
    Refused("a directory", files / "folder.jsonl", "directory");
    Refused("nothing there", files / "absent.jsonl", "cannot open the recording");

    {
        std::ofstream huge(files / "huge.jsonl", std::ios::binary);
        huge << Header();
        huge.seekp(static_cast<std::streamoff>(engine::kMaxRecordingBytes) + 10);
        huge << "\n";
    }
    Refused("a file past 64 MiB", files / "huge.jsonl", "more than the");
    fs::remove(files / "huge.jsonl");

    // A header of one line longer than any the recorder writes.
    kalvexa_hostile::WriteAll(files / "long-header.jsonl",
                              "{\"pad\":\"" + std::string(23 << 20, 'a') + "\"}\n" + kSecond);
    Refused("a 23 MB header line", files / "long-header.jsonl", "longer than any the recorder writes");
    fs::remove(files / "long-header.jsonl");

    // A start file past 4 MiB, in a header that is otherwise sound.
    std::string big(5 << 20, 'x');
    kalvexa_hostile::WriteAll(
        files / "big-file.jsonl",
        Header("[{\"data\":\"" + engine::Base64Encode(big) + "\",\"name\":\"game0.sav\"}]") + kSecond);
    Refused("a 5 MiB start file", files / "big-file.jsonl", "line 1");
    fs::remove(files / "big-file.jsonl");

    // Inputs past the limit: refused at the first one too many, never all held.
    {
        std::ofstream many(files / "many-inputs.jsonl", std::ios::binary);
        many << Header() << kSecond;
        for (size_t i = 0; i <= engine::kMaxRecordedInputs; ++i)
            many << "{\"frame\":60,\"keyUp\":\"back\"}\n";
    }
    Refused("inputs past the limit", files / "many-inputs.jsonl", "more than 500000 inputs");
    fs::remove(files / "many-inputs.jsonl");
}

// Recordings the game could have written, at the edges of every range: they replay, and
// the replay stays in bounds (frames played, memory, no crash), from the title onwards.
class HostileReplayTest : public HostileRecordingsTest {
  protected:
    void TearDown() override {
        engine::SetLogSink(nullptr);
        driver_.reset();
        kalvexa_hostile::ResetGame();
    }

    // Boots the game to its logo as kalvexa does, then plays the recording's frames.
    std::vector<std::string> Play(const std::string& text, uint64_t& played) {
        driver_.reset();
        std::vector<std::string> log;
        engine::Recording recording;
        std::string error;
        if (!engine::ParseRecording(text, recording, error)) return {error};
        driver_ = kalvexa_hostile::BootGame(KALVEXA_CONTENT_DIR);
        engine::SetLogSink([&log](const std::string& line) { log.push_back(line); });
        engine::InputPlayer player(std::move(recording));
        player.Attach(driver_->App());
        driver_->Run(Logo::scene());
        player.Play();
        played = player.GetFramesPlayed();
        log.push_back(player.IsFinished() ? "played to the end" : "stopped: " + player.GetError());
        player.Detach();
        engine::SetLogSink(nullptr);
        return log;
    }

    void Plays(const std::string& name, const std::string& body, uint64_t frames) {
        box_.Case(
            name,
            [&] {
                uint64_t played = 0;
                std::vector<std::string> said = Play(Header() + body, played);
                EXPECT_EQ(played, frames);
                return said;
            },
            "played to the end");
    }

    std::unique_ptr<kalvexa_test::TestDriver> driver_;
};

std::string Input(const std::string& entries) {
    return "{\"frame\":60," + entries + "}\n";
}

TEST_F(HostileReplayTest, RecordingsAtTheEdgesOfEveryRangeReplayInBounds) {
    std::string storm;
    for (int i = 0; i < 2000; ++i) {
        storm += Input("\"touch\":\"began\",\"x\":320.0,\"y\":500.0");
        storm += Input("\"touch\":\"ended\",\"x\":320.0,\"y\":500.0");
    }
    std::string longText = Input("\"text\":\"" + std::string(4096, 'a') + "\"");
    std::string apps;
    for (int i = 0; i < 500; ++i) apps += Input("\"app\":\"background\"") + Input("\"app\":\"foreground\"");
    const struct {
        const char* name;
        std::string body;
        uint64_t frames;
    } cases[] = {
        {"touches at the far edges",
         kSecond + Input("\"touch\":\"began\",\"x\":-1000000.0,\"y\":1000000.0") +
             Input("\"touch\":\"moved\",\"x\":1000000.0,\"y\":-1000000.0,\"id\":255") +
             Input("\"touch\":\"cancelled\",\"x\":0.0,\"y\":0.0") + kSecond,
         120},
        {"four thousand taps in one frame", kSecond + storm + kSecond, 120},
        {"the smallest window", kSecond + Input("\"frameSize\":[1.0,1.0]") + kSecond, 120},
        {"the largest window", kSecond + Input("\"frameSize\":[16384.0,16384.0]") + kSecond, 120},
        {"a wheel turned to the end",
         kSecond + Input("\"scrollX\":-1000000.0,\"scrollY\":1000000.0,\"x\":1.0,\"y\":1.0") + kSecond, 120},
        {"a typed text of 4096 bytes", kSecond + longText + longText + kSecond, 120},
        {"the home button pressed a thousand times", kSecond + apps + kSecond, 120},
        {"frames of no length", "{\"dt\":0.0,\"frames\":300}\n", 300},
        {"frames of one second", "{\"dt\":1.0,\"frames\":30}\n", 30},
        {"a key held down and never let go", kSecond + Input("\"keyDown\":\"back\"") + kSecond, 120},
    };
    for (const auto& c : cases) Plays(c.name, c.body, c.frames);
}

}  // namespace
