#pragma once
// What every hostile file must leave true, whatever it holds:
// - no crash and no sanitizer report (the process goes on; under the sanitizers a report
//   ends it);
// - no hang: a case that runs past 10 s stops the whole run with its name;
// - at most 256 MB of memory: the process's peak, over the whole table, stays within
//   256 MB of what it was before the first case;
// - nothing written outside the writable folder: the sandbox's "outside" folder, which the
//   planted links point into, keeps every name and every byte;
// - a clear message: each case names what the player or the log must be told.
//
//     HostileSandbox box;                  // save/, content/ and outside/ in a fresh folder
//     box.Case("a FIFO as setting.json", [&] { ... return messages; }, "FIFO");
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace kalvexa_hostile {

namespace fs = std::filesystem;

constexpr double kLongestCaseSeconds = 10;
constexpr long kMostMemoryGrowthKb = 256 * 1024;

inline long PeakMemoryKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

inline std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

inline void WriteAll(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Stops the process when a case does not come back in time: a hang cannot be undone from
// inside, and the case's name is what the run must say.
class Watchdog {
  public:
    explicit Watchdog(const std::string& name) : name_(name), thread_([this] { Watch(); }) {}
    ~Watchdog() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            done_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }

  private:
    void Watch() {
        std::unique_lock<std::mutex> lock(mutex_);
        auto limit = std::chrono::duration<double>(kLongestCaseSeconds);
        if (!wake_.wait_for(lock, limit, [this] { return done_; })) {
            std::fprintf(stderr, "HANG: the hostile case \"%s\" ran past %.0f s\n", name_.c_str(),
                         kLongestCaseSeconds);
            std::fflush(stderr);
            std::_Exit(3);
        }
    }

    std::string name_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    std::thread thread_;
};

class HostileSandbox {
  public:
    HostileSandbox() {
        char pattern[] = "/tmp/kalvexa-hostile-XXXXXX";
        root_ = mkdtemp(pattern);
        fs::create_directories(Writable());
        fs::create_directories(Outside());
        fs::create_directories(Content());
        // What a planted link would write through to.
        WriteAll(Outside() / "victim.json", R"({"LANGUAGE":2,"MUSIC_VOL":3,"EFFECT_VOL":3})");
        WriteAll(Outside() / "victim.sav", "the player's other file");
        baselineOutside_ = Snapshot(Outside());
        baselineMemoryKb_ = PeakMemoryKb();
    }
    ~HostileSandbox() {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }

    fs::path Root() const { return root_; }
    fs::path Writable() const { return root_ / "save"; }
    fs::path Outside() const { return root_ / "outside"; }
    fs::path Content() const { return root_ / "content"; }
    std::string WritableDir() const { return Writable().string() + "/"; }

    // Runs one case: `body` returns every message it saw (log lines, errors, notices), and
    // one of them must contain `message`.
    void Case(const std::string& name, const std::function<std::vector<std::string>()>& body,
              const std::string& message) {
        SCOPED_TRACE(name);
        std::vector<std::string> said;
        {
            Watchdog watchdog(name);
            said = body();
        }
        bool told = false;
        for (const std::string& line : said) told = told || line.find(message) != std::string::npos;
        EXPECT_TRUE(told) << "no message with \"" << message << "\"; said:\n" << Joined(said);
        for (const std::string& line : said) {
            EXPECT_LT(line.size(), 2000u) << "a message quotes too much: " << line.substr(0, 200);
            for (char c : line) {
                // Quoted file text carries no control characters but the line feeds of the
                // fixed messages.
                if (static_cast<unsigned char>(c) < 0x20 && c != '\n') {
                    ADD_FAILURE() << "a message carries a control character: " << line.substr(0, 200);
                    break;
                }
            }
        }
        EXPECT_EQ(Snapshot(Outside()), baselineOutside_)
            << "something was written outside the writable folder";
        for (const auto& entry : fs::directory_iterator(root_)) {
            std::string leaf = entry.path().filename().string();
            EXPECT_TRUE(leaf == "save" || leaf == "outside" || leaf == "content" || leaf == "files")
                << "a file appeared beside the writable folder: " << leaf;
        }
        long grown = PeakMemoryKb() - baselineMemoryKb_;
        EXPECT_LE(grown, kMostMemoryGrowthKb) << "the peak memory grew by " << grown / 1024 << " MB";
    }

    // Empties the writable folder between cases.
    void ClearWritable() const {
        std::error_code ignored;
        fs::remove_all(Writable(), ignored);
        fs::create_directories(Writable());
    }

    static std::string Joined(const std::vector<std::string>& lines) {
        std::string text;
        for (const std::string& line : lines) text += "  " + line.substr(0, 300) + "\n";
        return text;
    }

  private:
    // Every entry under `folder` with its kind and bytes.
    static std::map<std::string, std::string> Snapshot(const fs::path& folder) {
        std::map<std::string, std::string> entries;
        std::error_code failure;
        for (fs::recursive_directory_iterator it(folder, failure), end; !failure && it != end;
             it.increment(failure)) {
            auto status = it->symlink_status(failure);
            std::string kind = fs::is_regular_file(status) ? "file:" + ReadAll(it->path()) : "other";
            entries[fs::relative(it->path(), folder).string()] = kind;
        }
        return entries;
    }

    fs::path root_;
    std::map<std::string, std::string> baselineOutside_;
    long baselineMemoryKb_ = 0;
};

}  // namespace kalvexa_hostile
