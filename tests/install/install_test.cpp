// Installs the build into a temporary prefix the way a packager would (cmake --install),
// then checks what a desktop finds there and starts the installed game from it. The tests
// run in the build directory.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A status of -1 means the command could not be started or did not exit normally. Exit codes run
// from 0 to 255, so the two cannot be confused.
struct Outcome {
    int status = -1;
    std::string output;  // stdout and stderr together
};

// Runs the command through the shell and returns once it has ended. The redirect is added at the
// end, so in a chain such as "cd / && game" it applies to the last command.
Outcome RunCommand(const std::string& command) {
    Outcome outcome;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return outcome;
    char buffer[4096];
    size_t read;
    while ((read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) outcome.output.append(buffer, read);
    // pclose gives a wait status and not the exit code, so the code has to be unpacked from it.
    int status = pclose(pipe);
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

// Reads in binary, so pictures come back byte for byte. A file that cannot be opened gives an
// empty string, which callers must tell from real content.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The [Desktop Entry] group's keys, localised ones under their full name ("Name[ko]").
std::map<std::string, std::string> DesktopEntry(const fs::path& path) {
    std::map<std::string, std::string> keys;
    std::istringstream lines(ReadText(path));
    std::string line;
    while (std::getline(lines, line)) {
        size_t equals = line.find('=');
        // Only a bracket at the start of a line marks a group header, so "Name[ko]=..." is kept as
        // a key.
        if (line.empty() || line[0] == '#' || line[0] == '[' || equals == std::string::npos) continue;
        // The split is at the first equals sign; any later ones stay in the value.
        keys[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return keys;
}

// Looks in the directory itself, not below it. A missing directory gives an empty list, so the
// caller's check fails instead of an exception being thrown. The order of the files is not fixed.
std::vector<fs::path> FilesIn(const fs::path& directory, const std::string& suffix) {
    std::vector<fs::path> found;
    if (!fs::is_directory(directory)) return found;
    for (const auto& entry : fs::directory_iterator(directory)) {
        std::string name = entry.path().filename().string();
        // The size is tested first because the subtraction is unsigned and would wrap for a name
        // shorter than the suffix.
        if (name.size() >= suffix.size() &&
            name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
            found.push_back(entry.path());
    }
    return found;
}

bool IsPng(const fs::path& path) {
    std::string bytes = ReadText(path);
    // The letters PNG follow one leading byte in the file's 8-byte signature, and more than the
    // signature must be there. A missing file reads as empty and fails.
    return bytes.size() > 8 && bytes.compare(1, 3, "PNG") == 0;
}

// The build is installed once for the whole suite, and the tests share that prefix. What they
// write into it needs names of its own, as with the two save directories in the last test.
class InstallTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // mkdtemp writes the chosen name over the X's, so this must be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/kalvexa-install-XXXXXX";
        // Both pointers stay null on this path, and SetUp then fails each test with a message.
        if (mkdtemp(pattern) == nullptr) return;
        prefix_ = new fs::path(pattern);
        install_ = new Outcome(RunCommand("cmake --install . --prefix " + prefix_->string()));
    }
    static void TearDownTestSuite() {
        // The directory is removed while the path still exists; the pointers are cleared after the
        // deletes.
        if (prefix_) fs::remove_all(*prefix_);
        delete prefix_;
        delete install_;
        prefix_ = nullptr;
        install_ = nullptr;
    }
    // A fatal failure here skips the test's body, so the tests can rely on a finished install and
    // on exactly one desktop entry.
    void SetUp() override {
        ASSERT_TRUE(prefix_ && install_) << "no temporary prefix";
        ASSERT_EQ(install_->status, 0) << install_->output;
        std::vector<fs::path> entries = FilesIn(Share() / "applications", ".desktop");
        ASSERT_EQ(entries.size(), 1u) << "one desktop entry";
        desktopEntry_ = entries[0];
        // The stem drops only the last extension, so an id with dots in it stays whole.
        appId_ = desktopEntry_.stem().string();
    }
    // Dereferences the shared prefix, so it may be called only after SetUp has checked it.
    static fs::path Share() { return *prefix_ / "share"; }
    fs::path Metainfo() const { return Share() / "metainfo" / (appId_ + ".metainfo.xml"); }

    static fs::path* prefix_;
    static Outcome* install_;
    fs::path desktopEntry_;
    std::string appId_;
};

fs::path* InstallTest::prefix_ = nullptr;
Outcome* InstallTest::install_ = nullptr;

TEST_F(InstallTest, TheDesktopFindsTheGameItsNameInThreeLanguagesAndItsIcon) {
    // Looking up a key that is not there gives an empty string, so a missing entry fails the
    // comparison instead of throwing.
    std::map<std::string, std::string> entry = DesktopEntry(desktopEntry_);
    EXPECT_EQ(entry["Type"], "Application");
    EXPECT_EQ(entry["Name"], "Kalvexa");
    EXPECT_FALSE(entry["Name[ko]"].empty());
    EXPECT_FALSE(entry["Name[ja]"].empty());
    EXPECT_NE(entry["Name[ko]"], entry["Name"]);
    EXPECT_NE(entry["Name[ja]"], entry["Name"]);
    EXPECT_NE(entry["Categories"].find("Game;"), std::string::npos) << entry["Categories"];

    // What Exec names is the installed executable.
    std::string program = entry["Exec"].substr(0, entry["Exec"].find(' '));
    // The program is the first word of Exec, or all of it when no arguments follow. access returns
    // 0 when the file may be executed.
    EXPECT_EQ(access((*prefix_ / "bin" / program).c_str(), X_OK), 0) << program;

    // The icon theme finds the icon by the name the entry gives, in the usual sizes.
    ASSERT_EQ(entry["Icon"], appId_);
    fs::path hicolor = Share() / "icons" / "hicolor";
    for (const char* size : {"16x16", "32x32", "48x48", "64x64", "128x128", "256x256", "512x512"}) {
        fs::path png = hicolor / size / "apps" / (appId_ + ".png");
        EXPECT_TRUE(IsPng(png)) << png;
    }
    EXPECT_TRUE(fs::is_regular_file(hicolor / "scalable" / "apps" / (appId_ + ".svg")));
}

TEST_F(InstallTest, BothValidatorsAcceptTheInstalledFiles) {
    Outcome desktop = RunCommand("desktop-file-validate " + desktopEntry_.string());
    EXPECT_EQ(desktop.status, 0) << desktop.output;
    EXPECT_EQ(desktop.output, "") << "warnings and hints count too";

    // --strict fails on warnings and hints as well as errors.
    Outcome metainfo = RunCommand("appstreamcli validate --no-net --strict " + Metainfo().string());
    EXPECT_EQ(metainfo.status, 0) << metainfo.output;
    // The launchable holds the full file name with its .desktop suffix, not the bare id.
    std::string xml = ReadText(Metainfo());
    EXPECT_NE(
        xml.find("<launchable type=\"desktop-id\">" + desktopEntry_.filename().string() + "</launchable>"),
        std::string::npos)
        << "the metainfo names the installed desktop entry";
}

TEST_F(InstallTest, TheVersionIsTheBuildsEverywhere) {
    const std::string version = KALVEXA_VERSION;
    Outcome run = RunCommand((*prefix_ / "bin" / "kalvexa").string() + " --version");
    EXPECT_EQ(run.status, 0) << run.output;
    // The output holds stderr too, so an extra message on either stream fails this as well as a
    // wrong version.
    EXPECT_EQ(run.output, "kalvexa " + version + "\n");
    // The search stops after the version's closing quote, so other attributes may follow it.
    EXPECT_NE(ReadText(Metainfo()).find("<release version=\"" + version + "\""), std::string::npos);
}

TEST_F(InstallTest, TheInstalledGameReachesItsTitleFromTheContentInstalledWithIt) {
    fs::path content = Share() / "kalvexa";
    for (const char* file :
         {"data/system.json", "data/resource.json", "images/ui.json", "images/ui.png", "images/icon.png"})
        EXPECT_TRUE(fs::is_regular_file(content / file)) << file;
    EXPECT_FALSE(FilesIn(content / "sounds" / "music", ".ogg").empty());

    // Started from elsewhere, with no content next to it, as a desktop would start it; and
    // the game of the build tree, from its own content, to the same frame.
    const std::string run = " --headless --frames 120 --seed 7 --lang ENG --save-dir ";
    // Both runs get the same seed, frame count and language, and a save directory each, so neither
    // can see what the other saved.
    fs::path installedShot = *prefix_ / "installed.png", builtShot = *prefix_ / "built.png";
    Outcome installed = RunCommand("cd / && " + (*prefix_ / "bin" / "kalvexa").string() + run +
                                   (*prefix_ / "save1").string() + " --screenshot " + installedShot.string());
    ASSERT_EQ(installed.status, 0) << installed.output;
    EXPECT_NE(installed.output.find("title presented"), std::string::npos) << installed.output;
    // The log is searched as well, so a complaint about a file fails the test even when the exit
    // status is 0.
    for (const char* complaint : {"not found", "Cannot open file", "open failed", "Cannot read"})
        EXPECT_EQ(installed.output.find(complaint), std::string::npos) << complaint << "\n"
                                                                       << installed.output;

    Outcome built =
        RunCommand("./kalvexa" + run + (*prefix_ / "save2").string() + " --screenshot " + builtShot.string());
    ASSERT_EQ(built.status, 0) << built.output;
    std::string picture = ReadText(installedShot);
    // Two missing pictures would both read as empty and compare equal, so the installed one must
    // first prove to be a real PNG.
    EXPECT_TRUE(IsPng(installedShot));
    EXPECT_TRUE(picture == ReadText(builtShot)) << "the installed title looks exactly like the built one";
}

}  // namespace
