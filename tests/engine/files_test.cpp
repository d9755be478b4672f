#include "engine/base/files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace {

class FilesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/kalvexa-files-XXXXXX";
        directory_ = mkdtemp(pattern);
        target_ = directory_ + "/save.json";
    }
    void TearDown() override { std::system(("rm -rf " + directory_).c_str()); }
    std::string Read(const std::string& path) {
        std::string text;
        engine::FileSystem::Get().ReadText(path, text);
        return text;
    }
    std::string directory_;
    std::string target_;
};

TEST_F(FilesTest, AtomicReplaceWritesNewContentAndLeavesNoTemporary) {
    ASSERT_TRUE(engine::AtomicReplace(target_, "tmp.json", "old", 3));
    ASSERT_TRUE(engine::AtomicReplace(target_, "tmp.json", "new!", 4));
    EXPECT_EQ(Read(target_), "new!");
    EXPECT_NE(access((directory_ + "/tmp.json").c_str(), F_OK), 0);
}

TEST_F(FilesTest, AtomicReplaceKeepsOldFileWhenWriteFailsMidway) {
    ASSERT_TRUE(engine::AtomicReplace(target_, "tmp.json", "previous save", 13));
    bool ok = engine::AtomicReplace(target_, "tmp.json", [](std::FILE* file) {
        std::fputs("half of the new", file);
        return false;  // the disk filled up halfway
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(Read(target_), "previous save");
    EXPECT_NE(access((directory_ + "/tmp.json").c_str(), F_OK), 0);
}

// Without the syncs (the bot's scratch directories) a replacement is still whole or absent.
TEST_F(FilesTest, AtomicReplaceWithoutDurableWritesStillReplacesWholeFiles) {
    engine::SetDurableWrites(false);
    bool replaced = engine::AtomicReplace(target_, "tmp.json", "old", 3) &&
                    engine::AtomicReplace(target_, "tmp.json", "new!", 4);
    bool failed = engine::AtomicReplace(target_, "tmp.json", [](std::FILE* file) {
        std::fputs("half", file);
        return false;
    });
    engine::SetDurableWrites(true);
    EXPECT_TRUE(engine::AreWritesDurable());
    EXPECT_TRUE(replaced);
    EXPECT_FALSE(failed);
    EXPECT_EQ(Read(target_), "new!");
    EXPECT_NE(access((directory_ + "/tmp.json").c_str(), F_OK), 0);
}

TEST_F(FilesTest, AtomicReplaceFailsCleanlyInMissingDirectory) {
    EXPECT_FALSE(engine::AtomicReplace(directory_ + "/absent/x.json", "tmp.json", "x", 1));
}

TEST_F(FilesTest, ReadResolvesRelativePathsAgainstContentRoot) {
    auto& files = engine::FileSystem::Get();
    files.SetContentRoot(directory_);
    ASSERT_TRUE(engine::AtomicReplace(target_, "tmp.json", "{}", 2));
    EXPECT_EQ(Read("save.json"), "{}");
    EXPECT_EQ(Read(target_), "{}");
    std::vector<char> bytes{'x'};
    EXPECT_FALSE(files.ReadBytes("missing.json", bytes));
    EXPECT_TRUE(bytes.empty());
    files.Reset();
}

TEST_F(FilesTest, RelativeWritableDirectoryIsMadeAbsolute) {
    auto& files = engine::FileSystem::Get();
    char* cwd = getcwd(nullptr, 0);
    ASSERT_EQ(chdir(directory_.c_str()), 0);
    files.SetContentRoot("/nonexistent-content");
    files.SetWritablePath("saves");
    std::string writable = files.GetWritablePath();
    EXPECT_EQ(writable, directory_ + "/saves/");
    // What is written there is read back from there, not from under the content root.
    ASSERT_TRUE(engine::AtomicReplace(writable + "setting.json", "tmp.json", "{}", 2));
    EXPECT_EQ(Read(writable + "setting.json"), "{}");
    ASSERT_EQ(chdir(cwd), 0);
    std::free(cwd);
    files.Reset();
}

}  // namespace
