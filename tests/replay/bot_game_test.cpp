// The bot on the real game: a seed always plays the same game, a game's recording replays
// to the same save slot file, byte for byte, and the same last picture, and a game whose
// player quits at the title ends there, its recording playing to its end in the game itself.
#include "bot_game.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/app/content_digest.h"
#include "engine/app/recording_format.h"

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class BotGameTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/kalvexa-bot-test-XXXXXX";
        directory_ = mkdtemp(pattern);
    }
    void TearDown() override { fs::remove_all(directory_); }

    // A few game days of the monkey on the main screen.
    bot::GameSpec FewDays(const std::string& name) const {
        bot::GameSpec spec;
        spec.seed = 3;  // one whose monkey reaches the main screen early and lives there a few days
        spec.contentRoot = KALVEXA_CONTENT_DIR;
        spec.maxSeconds = 300;
        spec.recording = (directory_ / (name + ".jsonl")).string();
        spec.writableDirectory = (directory_ / name).string();
        spec.lastFrame = (directory_ / (name + ".png")).string();
        fs::create_directories(spec.writableDirectory);
        return spec;
    }

    fs::path directory_;
};

TEST_F(BotGameTest, ASeedPlaysTheSameGameEveryTime) {
    bot::GameResult first = bot::PlayGame(FewDays("first"));
    bot::GameResult second = bot::PlayGame(FewDays("second"));
    EXPECT_GT(first.taps, 20) << "the bot pressed next to nothing";
    EXPECT_EQ(first.frames, second.frames);
    EXPECT_EQ(first.taps, second.taps);
    EXPECT_EQ(first.days, second.days);
    EXPECT_EQ(first.weeklyMoney, second.weeklyMoney);
    EXPECT_EQ(first.events, second.events);
    EXPECT_EQ(ReadFile(directory_ / "first" / "game0.sav"), ReadFile(directory_ / "second" / "game0.sav"));
    // Only the header's start files could differ, and both started from nothing.
    EXPECT_EQ(ReadFile(directory_ / "first.jsonl"), ReadFile(directory_ / "second.jsonl"));
}

TEST_F(BotGameTest, ARecordedGameReplaysToTheSameSlotFileAndPicture) {
    bot::GameSpec spec = FewDays("played");
    bot::GameResult played = bot::PlayGame(spec);
    ASSERT_GE(played.days, 3) << "the game did not live a few days: " << played.failureDetail;
    const std::string slot = ReadFile(fs::path(spec.writableDirectory) / "game0.sav");
    ASSERT_FALSE(slot.empty()) << "the game saved nothing";
    // Taps on several screens: the title's, the main screen and what opens over it.
    int mainScreens = 0;
    for (const auto& [screen, taps] : played.tapsByScreen) mainScreens += screen.rfind("GameMain", 0) == 0;
    EXPECT_GE(played.tapsByScreen.size(), 4u);
    EXPECT_GE(mainScreens, 2);
    engine::Recording recording;
    std::string error;
    ASSERT_TRUE(engine::ReadRecording(spec.recording, recording, error)) << error;
    int taps = 0;
    for (const engine::RecordedInput& input : recording.inputs)
        taps += input.kind == engine::RecordedInput::Kind::Touch && input.phase == engine::TouchPhase::Began;
    EXPECT_GE(taps, played.taps);  // and the drags

    bot::GameSpec replay = FewDays("replayed");
    ASSERT_TRUE(bot::ReplayGame(spec.recording, replay, nullptr, error)) << error;
    EXPECT_EQ(ReadFile(fs::path(replay.writableDirectory) / "game0.sav"), slot) << "the slot file differs";
    const std::string picture = ReadFile(spec.lastFrame);
    ASSERT_FALSE(picture.empty());
    EXPECT_EQ(ReadFile(replay.lastFrame), picture) << "the last frame differs";

    // The same recording said to be made on other content is refused before it plays.
    std::string text = ReadFile(spec.recording);
    const std::string digest = engine::ContentDigest(KALVEXA_CONTENT_DIR);
    size_t at = text.find(digest);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, digest.size(), std::string(digest.size(), digest[0] == '0' ? '1' : '0'));
    const fs::path foreign = directory_ / "foreign.jsonl";
    std::ofstream(foreign, std::ios::binary) << text;
    bot::GameSpec other = FewDays("foreign");
    EXPECT_FALSE(bot::ReplayGame(foreign.string(), other, nullptr, error));
    EXPECT_NE(error.find("made on other content"), std::string::npos) << error;
    EXPECT_FALSE(fs::exists(fs::path(other.writableDirectory) / "game0.sav"));
}

// The monkey of seed 40 presses the back key at the title and says yes to quitting, some
// fifty seconds in: the game is over there, no frame runs after it, and `kalvexa --replay`
// plays the recording through to its last frame and quits where the bot's game did.
TEST_F(BotGameTest, AGameQuitAtTheTitleEndsThereAndItsRecordingReplaysToItsEnd) {
    bot::GameSpec spec = FewDays("quit");
    spec.seed = 40;
    bot::GameResult played = bot::PlayGame(spec);
    ASSERT_EQ(played.outcome, bot::GameResult::Outcome::Quit) << bot::OutcomeName(played.outcome);
    EXPECT_TRUE(played.weeklyMoney.empty()) << "no run was ever played";
    EXPECT_LT(played.frames, 3000) << "the game went on after the quit";
    engine::Recording recording;
    std::string error;
    ASSERT_TRUE(engine::ReadRecording(spec.recording, recording, error)) << error;
    ASSERT_TRUE(bot::ReplayGame(spec.recording, FewDays("replayed"), nullptr, error)) << error;

    std::string command = "./kalvexa --headless --save-dir " + (directory_ / "cli").string() + " --replay " +
                          spec.recording + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[4096];
    for (size_t read; (read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, read);
    int status = pclose(pipe);
    EXPECT_EQ(status, 0) << output;
    EXPECT_NE(output.find(std::to_string(played.frames) + " frames played, to the end of the recording"),
              std::string::npos)
        << output;
}

// The steady player asked for Relaxed chooses it on the settings page before his new game,
// as a player does: the choice is in the settings he leaves and in his recording, which
// replays to the same save.
TEST_F(BotGameTest, ARelaxedGameIsChosenOnTheSettingsPageAndItsRecordingCarriesIt) {
    bot::GameSpec spec = FewDays("relaxed");
    spec.policy = "steady";
    spec.difficulty = "relaxed";
    bot::GameResult played = bot::PlayGame(spec);
    ASSERT_GE(played.days, 3) << bot::OutcomeName(played.outcome) << " " << played.failureDetail;
    EXPECT_EQ(played.difficulty, "relaxed");
    EXPECT_GE(played.tapsByScreen["System"] + played.tapsByScreen["System > SystemLayer"], 2)
        << "the settings page was not visited";
    EXPECT_NE(ReadFile(fs::path(spec.writableDirectory) / "setting.json").find("\"DIFFICULTY\":1"),
              std::string::npos);
    bot::GameSpec replay = FewDays("relaxed-replayed");
    std::string error;
    ASSERT_TRUE(bot::ReplayGame(spec.recording, replay, nullptr, error)) << error;
    EXPECT_EQ(ReadFile(fs::path(replay.writableDirectory) / "game0.sav"),
              ReadFile(fs::path(spec.writableDirectory) / "game0.sav"));
    EXPECT_EQ(ReadFile(fs::path(replay.writableDirectory) / "setting.json"),
              ReadFile(fs::path(spec.writableDirectory) / "setting.json"));
}

}  // namespace
