/*
 * Checks reading and writing against real files, links, FIFOs and folders in a temporary directory
 * made for each test. AtomicReplace writes a temporary beside the target and moves it into place
 * once the writing has succeeded, so a failure leaves the old file whole. Reads go through the one
 * FileSystem that the tests share: relative paths are looked up under the content root, and the
 * FileKind sets how large a file may be. Tests that change its roots end with Reset, so that the
 * next test does not inherit them.
 */
#include "engine/base/files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/base/log.h"

namespace {

// Gives each test an empty directory of its own and a target path in it, and removes the directory
// with whatever the test left there, links and FIFOs included.
class FilesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the X's, so the pattern has to be an array that can
        // be changed, not a pointer to a literal.
        char pattern[] = "/tmp/kalvexa-files-XXXXXX";
        directory_ = mkdtemp(pattern);
        target_ = directory_ + "/save.json";
    }
    void TearDown() override { std::system(("rm -rf " + directory_).c_str()); }
    // The outcome of the read is dropped on purpose: a file that is missing or refused reads as an
    // empty text here, which then fails the comparison in the test.
    std::string Read(const std::string& path) {
        std::string text;
        engine::FileSystem::Get().ReadText(path, text, engine::FileKind::Progress);
        return text;
    }
    std::string directory_;
    std::string target_;
};

TEST_F(FilesTest, AtomicReplaceWritesNewContentAndLeavesNoTemporary) {
    ASSERT_TRUE(engine::AtomicReplace(target_, "tmp.json", "old", 3));
    // The second write finds the target already there, so this covers replacing as well as
    // creating.
    ASSERT_TRUE(engine::AtomicReplace(target_, "tmp.json", "new!", 4));
    EXPECT_EQ(Read(target_), "new!");
    EXPECT_NE(access((directory_ + "/tmp.json").c_str(), F_OK), 0);
}

TEST_F(FilesTest, AtomicReplaceKeepsOldFileWhenWriteFailsMidway) {
    ASSERT_TRUE(engine::AtomicReplace(target_, "tmp.json", "previous save", 13));
    // The callback form lets the caller write the file itself, and its result decides: false means
    // that the temporary is removed and never takes the target's place, though bytes have already
    // gone into it.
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
    // The switch holds for the whole process. The results are therefore kept in variables and
    // checked after it is back on: an ASSERT that failed in between would leave the test at once
    // and let the later tests run without syncs.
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
    // The temporary belongs in the target's directory, and AtomicReplace does not create that
    // directory.
    EXPECT_FALSE(engine::AtomicReplace(directory_ + "/absent/x.json", "tmp.json", "x", 1));
}

TEST_F(FilesTest, ReadResolvesRelativePathsAgainstContentRoot) {
    auto& files = engine::FileSystem::Get();
    files.SetContentRoot(directory_);
    ASSERT_TRUE(engine::AtomicReplace(target_, "tmp.json", "{}", 2));
    // The relative and the absolute path reach the same file: the content root is put before the
    // first and left off the second.
    EXPECT_EQ(Read("save.json"), "{}");
    EXPECT_EQ(Read(target_), "{}");
    // The byte placed here beforehand shows that a failed read empties the buffer, so a caller
    // can't mistake old content for the file's.
    std::vector<char> bytes{'x'};
    EXPECT_FALSE(files.ReadBytes("missing.json", bytes, engine::FileKind::Content));
    EXPECT_TRUE(bytes.empty());
    files.Reset();
}

TEST_F(FilesTest, RelativeWritableDirectoryIsMadeAbsolute) {
    auto& files = engine::FileSystem::Get();
    // Called this way, getcwd allocates the buffer itself, which is why it is freed below. The
    // test has to return to the old directory, since the working directory belongs to the whole
    // process and the temporary one is about to be deleted.
    char* cwd = getcwd(nullptr, 0);
    ASSERT_EQ(chdir(directory_.c_str()), 0);
    files.SetContentRoot("/nonexistent-content");
    // "saves" is fixed against the working directory of this moment and gets a closing slash, so a
    // later chdir does not move the player's files.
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

// The one rule for reading: what is not a regular file, a link inside the writable
// directory, a relative path out of the content root or a file past its kind's size is
// refused with a line naming it, and nothing of it is read; a FIFO never blocks the read.
TEST_F(FilesTest, ReadsRefuseWhatIsNotAPlainFileOfItsSize) {
    auto& files = engine::FileSystem::Get();
    const std::string writable = directory_ + "/save/";
    const std::string content = directory_ + "/content/";
    ASSERT_EQ(mkdir(writable.c_str(), 0755), 0);
    ASSERT_EQ(mkdir(content.c_str(), 0755), 0);
    files.SetContentRoot(content);
    files.SetWritablePath(writable);
    // This file lies beside both folders and serves as the goal of the links and of the paths that
    // climb out. The stream is a temporary object, so it is flushed and closed at the end of the
    // statement.
    std::ofstream(directory_ + "/outside.json") << "{}";
    std::ofstream(content + "plain.json") << "{}";
    // Opening a FIFO to read normally waits until someone writes to it. Nobody does here, so a
    // read that opened it in the plain way would hang the test.
    ASSERT_EQ(mkfifo((writable + "fifo.json").c_str(), 0644), 0);
    ASSERT_EQ(mkfifo((content + "fifo.png").c_str(), 0644), 0);
    ASSERT_EQ(mkdir((writable + "folder.json").c_str(), 0755), 0);
    ASSERT_EQ(symlink((directory_ + "/outside.json").c_str(), (writable + "link.json").c_str()), 0);
    ASSERT_EQ(symlink((directory_ + "/outside.json").c_str(), (content + "link.json").c_str()), 0);
    ASSERT_EQ(symlink("/dev/zero", (writable + "zero.json").c_str()), 0);
    // One byte past the limit is the smallest size that must be refused.
    std::ofstream(writable + "large.json")
        << std::string(engine::FileSizeLimit(engine::FileKind::Progress) + 1, ' ');
    std::ofstream(content + "large.sav")
        << std::string(engine::FileSizeLimit(engine::FileKind::Progress) + 1, ' ');

    std::vector<std::string> log;
    // The sink holds a reference to the local log, so it is taken out again below before the log
    // goes out of scope.
    engine::SetLogSink([&log](const std::string& line) { log.push_back(line); });
    // The reason is a piece of the log line that must name the fault. Climbing is judged by the
    // text of the path: "images/../../outside.json" goes down one folder and up two, and is
    // refused although there is no images folder, where a look at the disk would have said
    // missing. The link to /dev/zero is reported as a link and not as a device, so links in the
    // writable directory are caught before their goal is looked at.
    const struct {
        std::string path;
        engine::FileKind kind;
        engine::FileRead expected;
        const char* reason;
    } cases[] = {
        {"plain.json", engine::FileKind::Content, engine::FileRead::Read, ""},
        // The content root's own links are followed: the build links data/ into it.
        {"link.json", engine::FileKind::Content, engine::FileRead::Read, ""},
        {"absent.json", engine::FileKind::Content, engine::FileRead::Missing, ""},
        {"absent/deeper.json", engine::FileKind::Content, engine::FileRead::Missing, ""},
        {"../outside.json", engine::FileKind::Content, engine::FileRead::Refused, "climbs out"},
        {"images/../../outside.json", engine::FileKind::Content, engine::FileRead::Refused, "climbs out"},
        {"", engine::FileKind::Content, engine::FileRead::Refused, "empty"},
        {"fifo.png", engine::FileKind::Picture, engine::FileRead::Refused, "FIFO"},
        {"/dev/zero", engine::FileKind::Content, engine::FileRead::Refused, "device"},
        {content, engine::FileKind::Content, engine::FileRead::Refused, "directory"},
        {writable + "fifo.json", engine::FileKind::Progress, engine::FileRead::Refused, "FIFO"},
        {writable + "folder.json", engine::FileKind::Progress, engine::FileRead::Refused, "directory"},
        {writable + "link.json", engine::FileKind::Progress, engine::FileRead::Refused, "link"},
        {writable + "zero.json", engine::FileKind::Progress, engine::FileRead::Refused, "link"},
        {writable + "large.json", engine::FileKind::Progress, engine::FileRead::Refused, "more than"},
        // The same bytes are a small picture.
        {"large.sav", engine::FileKind::Picture, engine::FileRead::Read, ""},
    };
    // The buffer starts with one byte, so an empty one afterwards shows that both a missing and a
    // refused file clear it. Only a refusal is logged, with exactly one line; a missing file is
    // left for the caller to judge.
    for (const auto& c : cases) {
        log.clear();
        std::vector<char> bytes{'x'};
        EXPECT_EQ(files.ReadFile(c.path, c.kind, bytes), c.expected) << c.path;
        if (c.expected != engine::FileRead::Read) {
            EXPECT_TRUE(bytes.empty()) << c.path;
        }
        if (c.expected == engine::FileRead::Refused) {
            ASSERT_EQ(log.size(), 1u) << c.path;
            EXPECT_NE(log[0].find("Refused file"), std::string::npos) << log[0];
            EXPECT_NE(log[0].find(c.reason), std::string::npos) << log[0];
        } else {
            EXPECT_TRUE(log.empty()) << c.path;
        }
    }
    // A refusal asked for in words is not logged (reads on other threads log nothing).
    log.clear();
    // With this fourth argument the reason goes to the caller instead of the log.
    std::string refusal;
    std::vector<char> bytes;
    EXPECT_EQ(files.ReadFile(writable + "fifo.json", engine::FileKind::Progress, bytes, &refusal),
              engine::FileRead::Refused);
    EXPECT_NE(refusal.find("FIFO"), std::string::npos);
    EXPECT_TRUE(log.empty());
    engine::SetLogSink(nullptr);
    // Exists goes by the same rule as reading: a link in the writable directory does not count as
    // a file, while one under the content root does. Otherwise a caller could be told of a file
    // that it is then refused.
    EXPECT_FALSE(files.Exists(writable + "link.json"));
    EXPECT_TRUE(files.Exists("link.json"));
    files.Reset();
}

TEST_F(FilesTest, TheStartOfAFileIsReadWithoutTheRest) {
    auto& files = engine::FileSystem::Get();
    std::ofstream(target_) << "0123456789";
    std::vector<char> bytes;
    // Four of the ten bytes are asked for, then 64. Asking for more than there is counts as a
    // success and gives the whole file, and the second call replaces the four bytes from the first
    // instead of adding to them.
    ASSERT_EQ(files.ReadFileStart(target_, engine::FileKind::Picture, 4, bytes), engine::FileRead::Read);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "0123");
    ASSERT_EQ(files.ReadFileStart(target_, engine::FileKind::Picture, 64, bytes), engine::FileRead::Read);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "0123456789");
}

// A link planted at the temporary's name is replaced, not written through; what stands at
// the target and is not a file (a device, a FIFO, a directory) is refused and left alone.
TEST_F(FilesTest, AtomicReplaceWritesThroughNoLinkAndReplacesNoDevice) {
    const std::string outside = directory_ + "/outside.txt";
    std::ofstream(outside) << "not yours";
    // Opening the temporary's name for writing in the plain way would follow this link and
    // overwrite the file outside.
    ASSERT_EQ(symlink(outside.c_str(), (directory_ + "/tmp.sav").c_str()), 0);
    ASSERT_TRUE(engine::AtomicReplace(target_, "tmp.sav", "save", 4));
    EXPECT_EQ(Read(target_), "save");
    EXPECT_EQ(Read(outside), "not yours");

    // A link at the target itself is replaced by the file; what it pointed to stays.
    const std::string linked = directory_ + "/linked.json";
    ASSERT_EQ(symlink(outside.c_str(), linked.c_str()), 0);
    ASSERT_TRUE(engine::AtomicReplace(linked, "tmp.json", "new", 3));
    EXPECT_EQ(Read(outside), "not yours");
    struct stat info;
    // lstat looks at the name itself. stat would follow a link that was still there, find the
    // regular file behind it and pass the check below for the wrong reason.
    ASSERT_EQ(lstat(linked.c_str(), &info), 0);
    EXPECT_TRUE(S_ISREG(info.st_mode));

    const std::string fifo = directory_ + "/shot.png";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    // A rename would quietly put a file in the FIFO's place, so the target's kind has to be looked
    // at before the move. The lstat below confirms that the FIFO is still there.
    EXPECT_FALSE(engine::AtomicReplace(fifo, "tmp.png", "png", 3));
    ASSERT_EQ(lstat(fifo.c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    const std::string folder = directory_ + "/folder.json";
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
    EXPECT_FALSE(engine::AtomicReplace(folder, "tmp.json", "{}", 2));
    // A directory at the temporary's name fails the write and leaves the target as it was.
    ASSERT_EQ(mkdir((directory_ + "/tmp.blocked").c_str(), 0755), 0);
    EXPECT_FALSE(engine::AtomicReplace(target_, "tmp.blocked", "other", 5));
    EXPECT_EQ(Read(target_), "save");
}

TEST_F(FilesTest, TheWritableDirectoryIsMadeWithItsParentsAndProvenWritable) {
    auto& files = engine::FileSystem::Get();
    // Neither a nor b exists yet, so the whole chain has to be made.
    files.SetWritablePath(directory_ + "/a/b/c");
    std::string error;
    EXPECT_TRUE(files.PrepareWritableDirectory(error)) << error;
    EXPECT_TRUE(files.IsWritableUsable());
    struct stat info;
    ASSERT_EQ(stat((directory_ + "/a/b/c").c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    // Whether the folder can be written to is found out by writing a small file there, and that
    // file must not stay behind.
    EXPECT_NE(access((directory_ + "/a/b/c/.write-check").c_str(), F_OK), 0);

    // The folder may be a link to one.
    ASSERT_EQ(symlink((directory_ + "/a/b/c").c_str(), (directory_ + "/linked").c_str()), 0);
    // Links are refused for files inside the writable directory, but the directory itself may be
    // reached through one.
    files.SetWritablePath(directory_ + "/linked");
    EXPECT_TRUE(files.PrepareWritableDirectory(error)) << error;

    // A file where a folder must be, or a place no one may write: said, with the path.
    std::ofstream(directory_ + "/plain") << "x";
    // The first path runs through a regular file, so no folder can be made below it. The second
    // lies in /proc, where even root can't make one, which keeps the case valid when the tests run
    // as root.
    for (const std::string& unusable :
         {directory_ + "/plain/saves", std::string("/proc/self/kalvexa-saves")}) {
        // Starts each pass afresh, so that the usable directory from before can't answer for this
        // one.
        files.Reset();
        files.SetWritablePath(unusable);
        error.clear();
        EXPECT_FALSE(files.PrepareWritableDirectory(error)) << unusable;
        EXPECT_FALSE(files.IsWritableUsable());
        EXPECT_NE(error.find(unusable), std::string::npos) << error;
    }
    files.Reset();
}

// An empty answer means that the path passes. ".." counts only as a whole part between slashes, so
// "a..b" and "..c" are ordinary names. "images/.." is refused even though it would end in the
// folder itself: the rule turns away such a part wherever it stands and does not work out where
// the path leads.
TEST(RelativePathFaultTest, OnlyPathsThatStayInsideTheirFolderPass) {
    EXPECT_EQ(engine::RelativePathFault("images/ui.json"), "");
    EXPECT_EQ(engine::RelativePathFault("#frame.png"), "");
    EXPECT_EQ(engine::RelativePathFault("a..b/..c"), "");
    EXPECT_NE(engine::RelativePathFault(".."), "");
    EXPECT_NE(engine::RelativePathFault("images/../../x"), "");
    EXPECT_NE(engine::RelativePathFault("images/.."), "");
    EXPECT_NE(engine::RelativePathFault(""), "");
}

}  // namespace
