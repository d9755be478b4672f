// What --record and --replay set up before the game starts, and the content digest that
// tells one content from another.
#include "engine/app/recording_session.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <ctime>
#include <filesystem>
#include <fstream>

#include "engine/app/content_digest.h"
#include "engine/app/local_time_zone.h"

namespace {

namespace fs = std::filesystem;

// An existing file is replaced, which the digest test uses to change a byte. The stream is a
// temporary that closes at the end of its statement, so the bytes can be read back at once.
void WriteFile(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// A missing file reads as an empty string, so comparing with the expected bytes also fails when
// the file was never made.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class RecordingSessionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/kalvexa-session-test-XXXXXX";
        directory_ = mkdtemp(pattern);
    }
    void TearDown() override { fs::remove_all(directory_); }

    // A recording made on `contentDigest`, starting from two files.
    std::string WriteRecording(const std::string& contentDigest) {
        engine::RecordingHeader header;
        header.seed = 99;
        header.shuffleSeed = 1234;
        header.language = "ENG";
        header.contentDigest = contentDigest;
        header.engineGallery = true;
        header.startFiles = {{"game0.sav", "saved"}, {"setting.json", "{}"}};
        std::string path = (directory_ / "run.jsonl").string();
        // The end line must count the two frames of the run, or the file would be refused as
        // damaged before a test got to what it checks.
        WriteFile(path, engine::HeaderLine(header) + engine::FramesLine({2, 1.0f / 60}) + engine::EndLine(2));
        return path;
    }

    fs::path directory_;
};

TEST_F(RecordingSessionTest, AReplaySetsUpTheRecordedLaunchInAnEmptyDirectory) {
    engine::LaunchOptions options;
    options.contentRoot = KALVEXA_CONTENT_DIR;
    // The digest is that of the content the options name. With any other, Prepare would refuse the
    // recording.
    options.replay = WriteRecording(engine::ContentDigest(KALVEXA_CONTENT_DIR));
    options.saveDirectory = (directory_ / "replay").string();
    engine::RecordingSession session;
    std::string error;
    // Prepare writes the recorded launch into the options it is given, so the checks below read
    // the options and not the session.
    ASSERT_TRUE(session.Prepare(options, error)) << error;
    EXPECT_TRUE(session.IsReplay());
    EXPECT_TRUE(options.hasSeed && options.hasShuffleSeed);
    EXPECT_EQ(options.seed, 99u);
    EXPECT_EQ(options.shuffleSeed, 1234u);
    EXPECT_EQ(options.language, "ENG");
    EXPECT_TRUE(options.engineGallery);
    EXPECT_EQ(ReadFile(directory_ / "replay" / "game0.sav"), "saved");
    EXPECT_EQ(ReadFile(directory_ / "replay" / "setting.json"), "{}");

    // Into the same directory again: it now holds files, which a replay never overwrites.
    engine::RecordingSession again;
    // The options still name the directory that the first Prepare filled, and that alone is what
    // makes this second call fail.
    EXPECT_FALSE(again.Prepare(options, error));
    EXPECT_NE(error.find("is not empty"), std::string::npos) << error;
    EXPECT_EQ(ReadFile(directory_ / "replay" / "game0.sav"), "saved");
}

TEST_F(RecordingSessionTest, AReplayWithoutADirectoryGetsAFreshOne) {
    engine::LaunchOptions options;
    options.contentRoot = KALVEXA_CONTENT_DIR;
    options.replay = WriteRecording(engine::ContentDigest(KALVEXA_CONTENT_DIR));
    engine::RecordingSession session;
    std::string error;
    ASSERT_TRUE(session.Prepare(options, error)) << error;
    // Prepare puts the directory it made into the options, which is the only way the caller learns
    // where the files went.
    ASSERT_FALSE(options.saveDirectory.empty());
    EXPECT_EQ(ReadFile(fs::path(options.saveDirectory) / "game0.sav"), "saved");
    // The test did not choose this directory and TearDown removes only its own, so it is deleted
    // here.
    fs::remove_all(options.saveDirectory);
}

TEST_F(RecordingSessionTest, ARecordingMadeOnOtherContentIsRefused) {
    engine::LaunchOptions options;
    options.contentRoot = KALVEXA_CONTENT_DIR;
    // Sixteen digits, as long as a real digest, so it is refused for not matching and not for its
    // form.
    options.replay = WriteRecording("00000000000000ff");
    options.saveDirectory = (directory_ / "replay").string();
    engine::RecordingSession session;
    std::string error;
    EXPECT_FALSE(session.Prepare(options, error));
    EXPECT_NE(error.find("was made on other content"), std::string::npos) << error;
    // The content is checked before any start file is written, so a refused replay leaves no saved
    // game behind.
    EXPECT_FALSE(fs::exists(directory_ / "replay" / "game0.sav"));
}

TEST_F(RecordingSessionTest, ARecordingGetsASeedALanguageAndTheContentItRunsOn) {
    engine::LaunchOptions options;
    options.contentRoot = KALVEXA_CONTENT_DIR;
    options.record = (directory_ / "new.jsonl").string();
    engine::RecordingSession session;
    std::string error;
    ASSERT_TRUE(session.Prepare(options, error)) << error;
    EXPECT_TRUE(options.hasSeed);
    // No shuffle seed was asked for, so it takes the value of the chosen seed.
    EXPECT_EQ(options.shuffleSeed, options.seed);
    EXPECT_FALSE(options.language.empty());

    // The first Prepare filled in the seeds and the language. Starting from fresh options keeps
    // those from reaching the second case.
    options = engine::LaunchOptions();
    options.contentRoot = (directory_ / "missing").string();
    options.record = (directory_ / "new.jsonl").string();
    EXPECT_FALSE(engine::RecordingSession().Prepare(options, error));
    EXPECT_NE(error.find("cannot read the content"), std::string::npos) << error;
}

TEST_F(RecordingSessionTest, AReplayWritesItsDatesInTheRecordedTimeZone) {
    // The text is copied because changing the environment may invalidate the pointer. The pointer
    // itself is kept only to tell an unset TZ from an empty one.
    const char* before = std::getenv("TZ");
    std::string saved = before ? before : "";
    std::time_t now = 1767225600;
    // Nine hours east, four and a half hours west, and none. A reversed sign or a dropped half
    // hour would fail on one of the first two.
    for (int32_t offset : {32400, -16200, 0}) {
        engine::UseFixedUtcOffset(offset);
        EXPECT_EQ(engine::UtcOffsetAt(now), offset);
    }
    // The time zone belongs to the whole process, so it is put back for the tests that run after
    // this one. The call to tzset makes the C library take up the restored value.
    if (before) {
        setenv("TZ", saved.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}

TEST_F(RecordingSessionTest, TheStartFilesAreTheDirectorysPlainFilesInNameOrder) {
    // Written before extra.json, though it comes later by name, so a list in order of creation
    // would fail.
    WriteFile(directory_ / "save" / "tomb.json", "[]");
    WriteFile(directory_ / "save" / "extra.json", "{}");
    WriteFile(directory_ / "save" / "nested" / "x", "not taken");
    WriteFile(directory_ / "save" / ".hidden", "not taken");
    std::vector<engine::RecordedFile> files;
    std::string error;
    ASSERT_TRUE(engine::SnapshotWritableFiles((directory_ / "save").string(), files, error)) << error;
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0].name, "extra.json");
    // The second file is tomb.json. Its bytes show that content and name stay together when the
    // list is sorted.
    EXPECT_EQ(files[1].bytes, "[]");

    // One byte over the limit. The whole snapshot fails, because a list without this file would
    // start the replay from a different state.
    WriteFile(directory_ / "big" / "game0.sav", std::string(engine::kMaxRecordedFileBytes + 1, 'x'));
    EXPECT_FALSE(engine::SnapshotWritableFiles((directory_ / "big").string(), files, error));
    EXPECT_NE(error.find("too large"), std::string::npos) << error;
    // A name that is not plain is never written, whoever made the list.
    EXPECT_FALSE(engine::RestoreWritableFiles((directory_ / "out").string(), {{"../escape", "x"}}, error));
    // From inside "out", the name ../escape would land here, one level up.
    EXPECT_FALSE(fs::exists(directory_ / "escape"));
}

TEST_F(RecordingSessionTest, TheDigestChangesWithAnyByteAnyNameAndAnyFile) {
    // The two trees get the same files in opposite order, so a digest that followed the order in
    // which the file system lists them could differ.
    WriteFile(directory_ / "a" / "data" / "system.json", "{\"A\":1}");
    WriteFile(directory_ / "a" / "images" / "x.png", "png");
    WriteFile(directory_ / "b" / "images" / "x.png", "png");
    WriteFile(directory_ / "b" / "data" / "system.json", "{\"A\":1}");
    std::string a = engine::ContentDigest((directory_ / "a").string());
    EXPECT_EQ(a.size(), 16u);
    EXPECT_EQ(engine::ContentDigest((directory_ / "b").string()), a)
        << "the same files, made in another order";

    // The new file is as long as the old one, so only reading its bytes can show the change.
    WriteFile(directory_ / "b" / "data" / "system.json", "{\"A\":2}");
    std::string changedByte = engine::ContentDigest((directory_ / "b").string());
    EXPECT_NE(changedByte, a);
    // The byte is put back before the rename, so that each change is tested by itself.
    WriteFile(directory_ / "b" / "data" / "system.json", "{\"A\":1}");
    fs::rename(directory_ / "b" / "images" / "x.png", directory_ / "b" / "images" / "y.png");
    std::string renamed = engine::ContentDigest((directory_ / "b").string());
    EXPECT_NE(renamed, a);
    fs::rename(directory_ / "b" / "images" / "y.png", directory_ / "b" / "images" / "x.png");
    // The files have been rewritten and renamed in the meantime, so an equal digest shows that
    // file times play no part in it.
    EXPECT_EQ(engine::ContentDigest((directory_ / "b").string()), a);
    // An empty file adds no content, so the digest can change only because the file's presence or
    // name counts.
    WriteFile(directory_ / "b" / "sounds" / "new.ogg", "");
    EXPECT_NE(engine::ContentDigest((directory_ / "b").string()), a);
    // A directory that does not exist gives an empty string, which cannot be mistaken for a digest
    // of 16 characters.
    EXPECT_EQ(engine::ContentDigest((directory_ / "none").string()), "");
}

}  // namespace
