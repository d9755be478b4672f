/*
 * Plays a batch of seeds in child processes and gathers the result files they leave behind. Run
 * queues runs of game indexes in waiting_, Start turns one into a child, and Finished, called once
 * the child has been waited for, either settles its games through Done or puts them back at the
 * front of the queue. One thread does all this, so Batch needs no lock. Exit status, result files
 * and log together decide what became of a game.
 */
#include "bot_runner.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/app/content_digest.h"

extern char** environ;

namespace bot {
namespace {

namespace fs = std::filesystem;

// A process at work: `count` games from `index` on, played in turn, or the second run of
// one game that died (`rerun`, every frame written).
struct Running {
    size_t index = 0;
    size_t count = 1;
    // Its seed is that of the run's first game, and its recording path still holds kSeedInPath,
    // since one command line serves all the games.
    GameSpec spec;
    bool rerun = false;
    std::string firstKind, firstDetail;  // how the first run died, for a rerun
    std::string log;
    long pid = 0;
    // The recording and the result of each game, by its place in the run.
    std::vector<std::string> recordings, results;
};

// The progress line counts games by outcome, and failures by their kind.
std::string TallyKey(const GameResult& result) {
    // Finished takes a game off the tally by asking for the key again, so the key must follow from
    // the stored result alone.
    return result.outcome == GameResult::Outcome::Failure ? result.failureKind : OutcomeName(result.outcome);
}

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// False for a file that is missing, cut short or not a result. Finished relies on this to tell the
// games that ended from the one that was playing when the process died.
bool ReadResult(const std::string& path, GameResult& result) {
    Json::Value value;
    Json::CharReaderBuilder builder;
    std::ifstream in(path, std::ios::binary);
    std::string errors;
    if (!in || !Json::parseFromStream(builder, in, &value, &errors)) return false;
    try {
        return FromJson(value, result);
    } catch (const Json::Exception&) {
        return false;
    }
}

// The kernel counts a child here once it has been waited for, so Run takes the difference of two
// calls, which leaves out what earlier children used.
double CpuSecondsOfChildren() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Runs `executable arguments...` with stdout and stderr into `log`; -1 when it cannot start.
pid_t Launch(const std::string& executable, const std::vector<std::string>& arguments,
             const std::string& log) {
    // argv points into these strings, so the vector must be complete before the first pointer is
    // taken: a later insert could move them.
    std::vector<std::string> all = {executable};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& argument : all) argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child performs the actions in this order. Stderr is made a copy of stdout after the log
    // is opened, so both share one file position and neither overwrites the other.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = -1;
    int failed = posix_spawn(&pid, executable.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return failed == 0 ? pid : -1;
}

// Between passes of Run's loop an unfinished game belongs to one entry of waiting_ or running_,
// and a settled one is counted in finished_. Code that takes a game out of one place must put it
// in another, or the loop's end condition no longer holds.
class Batch {
  public:
    explicit Batch(const BatchSpec& spec) : spec_(spec) {}
    BatchResult Run();

  private:
    struct Work {
        size_t index = 0, count = 1;
        bool rerun = false;
        std::string firstKind, firstDetail;
    };
    void Start(const Work& work);
    void Finished(const Running& running, int status);
    void Done(size_t index, const GameResult& result);
    void Keep(GameResult& result, const Running& running, size_t game);
    void Discard(const Running& running, size_t game);
    void ShowProgress(bool last);
    std::string WorkPath(const std::string& name) const {
        return (fs::path(spec_.out) / "work" / name).string();
    }

    BatchSpec spec_;
    std::vector<GameResult> results_;
    std::vector<bool> done_;
    size_t finished_ = 0;
    std::deque<Work> waiting_;
    std::map<pid_t, Running> running_;
    std::map<std::string, int> tally_;
    std::chrono::steady_clock::time_point start_;
    size_t lastShown_ = 0;
};

void Batch::Start(const Work& work) {
    Running running;
    running.index = work.index;
    running.count = work.count;
    running.spec = spec_.game;
    running.spec.seed = spec_.game.seed + static_cast<uint32_t>(work.index);
    running.rerun = work.rerun;
    running.firstKind = work.firstKind;
    running.firstDetail = work.firstDetail;
    running.spec.writeEveryFrame = work.rerun;
    const std::string suffix = work.rerun ? "-rerun" : "";
    for (size_t i = 0; i < work.count; ++i) {
        std::string name = std::to_string(running.spec.seed + static_cast<uint32_t>(i)) + suffix;
        running.recordings.push_back(WorkPath(name + ".jsonl"));
        running.results.push_back(WorkPath(name + ".json"));
        // A result left from an earlier batch in the same directory would read as a game that had
        // ended.
        std::remove(running.results.back().c_str());
    }
    running.log = WorkPath(std::to_string(running.spec.seed) + suffix + ".log");
    // The child gets one path with the marker in it. The names it makes by putting in a seed must
    // match those listed above, or Finished would look for the wrong files.
    std::string seed = kSeedInPath;
    running.spec.recording = WorkPath(seed + suffix + ".jsonl");
    std::string results = WorkPath(seed + suffix + ".json");
    pid_t pid = Launch(spec_.executable, PlayOneArguments(running.spec, results, work.count), running.log);
    if (pid < 0) {
        for (size_t i = 0; i < work.count; ++i) {
            GameResult result;
            result.seed = running.spec.seed + static_cast<uint32_t>(i);
            result.policy = running.spec.policy;
            result.difficulty = running.spec.difficulty;
            result.target = running.spec.target;
            result.outcome = GameResult::Outcome::Failure;
            result.failureKind = "exception";
            result.failureDetail =
                "the bot could not start " + spec_.executable + ": " + std::strerror(errno);
            Done(work.index + i, result);
        }
        return;
    }
    running.pid = pid;
    running_[pid] = running;
}

// Moves a failed game's files out of the work directory and writes the replay path into the
// result, so it must be called before Done copies the result and before Finished deletes the log.
void Batch::Keep(GameResult& result, const Running& running, size_t game) {
    fs::path failures = fs::path(spec_.out) / "failures";
    std::error_code ignored;
    fs::path recording = failures / fs::path(running.recordings[game]).filename();
    fs::rename(running.recordings[game], recording, ignored);
    result.replay = recording.string();
    // The log of a run of games tells of them all; each failed game takes a copy.
    fs::path log = failures / (std::to_string(result.seed) + (running.rerun ? "-rerun" : "") + ".log");
    fs::copy_file(running.log, log, fs::copy_options::overwrite_existing, ignored);
    std::remove(running.results[game].c_str());
}

void Batch::Discard(const Running& running, size_t game) {
    std::remove(running.recordings[game].c_str());
    std::remove(running.results[game].c_str());
}

void Batch::Done(size_t index, const GameResult& result) {
    results_[index] = result;
    done_[index] = true;
    ++finished_;
    ++tally_[TallyKey(result)];
    ShowProgress(false);
}

// Reads the results in playing order up to the first one missing, which marks the game in play
// when the process ended. A clean exit with all results settles the run, a bad exit after all of
// them undoes it, and a missing result leads to a rerun or, if this was the rerun, to a failure.
// Exit code 0 with a result missing is treated like a death.
void Batch::Finished(const Running& running, int status) {
    bool exited = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    // A process that died left its game's scratch directory behind.
    if (!exited) RemoveScratchOf(spec_.game.scratchRoot, running.pid);
    // The games that wrote their result are over, whatever became of the process later.
    size_t played = 0;
    for (; played < running.count; ++played) {
        GameResult result;
        if (!ReadResult(running.results[played], result)) break;
        if (running.rerun) {
            if (exited) {
                // The game died once and not the second time: the fault hides from its replay.
                result.outcome = GameResult::Outcome::Failure;
                result.failureKind = running.firstKind;
                result.failureDetail =
                    running.firstDetail + " (a second run of the seed did not fail: not reproducible)";
            } else {
                break;  // it reached its end and died after it: a fault of its own process
            }
        }
        // A game can report a failure in its result while its process lives on; it is then kept
        // without a second run.
        if (result.outcome == GameResult::Outcome::Failure) {
            Keep(result, running, played);
        } else {
            Discard(running, played);
        }
        Done(running.index + played, result);
    }
    if (played == running.count && exited) {
        std::remove(running.log.c_str());
        return;
    }
    // The log is read here because the branches below delete it. Of exit code and signal one is
    // real, and the other is passed as -1 or 0.
    std::string kind, detail;
    ClassifyDeath(ReadText(running.log), WIFEXITED(status) ? WEXITSTATUS(status) : -1,
                  WIFSIGNALED(status) ? WTERMSIG(status) : 0, kind, detail);
    if (played == running.count) {
        // Every game ended and the process died after them (a leak found at its exit): which
        // one it was, only a process per game can tell; a game alone is played again as a
        // game that died.
        for (size_t i = running.count; i-- > 0;) {
            // Takes back what Done counted before the game is queued again. The loop runs
            // downwards because push_front reverses the order: pushing 10, 9, then 8 leaves 8 in
            // front.
            --finished_;
            done_[running.index + i] = false;
            --tally_[TallyKey(results_[running.index + i])];
            if (running.count == 1) {
                waiting_.push_front({running.index, 1, true, kind, detail});
            } else {
                waiting_.push_front({running.index + i, 1, false, "", ""});
            }
        }
        std::remove(running.log.c_str());
        return;
    }
    if (!running.rerun) {
        // The game that was playing when the process died is played again, alone; the
        // games after it start over in a process of their own.
        Discard(running, played);
        // For a run of 4 from index 8 that died in its third game, played is 2: index 11 is queued
        // first, and the rerun of 10 is then put ahead of it.
        if (played + 1 < running.count)
            waiting_.push_front({running.index + played + 1, running.count - played - 1, false, "", ""});
        waiting_.push_front({running.index + played, 1, true, kind, detail});
        std::remove(running.log.c_str());
        return;
    }
    // Reached by a rerun that died as well. Kind and detail are those of the second death,
    // matching the recording and log that Keep saves; days, money and the like stay at their
    // defaults, as no result was accepted.
    GameResult result;
    result.seed = running.spec.seed;
    result.policy = running.spec.policy;
    result.difficulty = running.spec.difficulty;
    result.target = running.spec.target;
    result.outcome = GameResult::Outcome::Failure;
    result.failureKind = kind;
    result.failureDetail = detail;
    Keep(result, running, 0);
    std::remove(running.log.c_str());
    Done(running.index, result);
}

void Batch::ShowProgress(bool last) {
    if (!spec_.progress) return;
    bool terminal = isatty(STDOUT_FILENO);
    // A twentieth of the batch, at least one game: 5 for 100 games, 1 for 12. It spaces the lines
    // when stdout is not a terminal.
    size_t step = std::max<size_t>(1, results_.size() / 20);
    if (!terminal && !last && finished_ - lastShown_ < step) return;
    if (!terminal && last && finished_ == lastShown_) return;
    lastShown_ = finished_;
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    double perMinute = seconds > 0 ? static_cast<double>(finished_) * 60 / seconds : 0;
    double left = perMinute > 0 ? static_cast<double>(results_.size() - finished_) / perMinute : 0;
    std::ostringstream line;
    line << "[" << finished_ << "/" << results_.size() << "] ";
    for (const auto& [name, count] : tally_) line << name << " " << count << "  ";
    char speed[96];
    std::snprintf(speed, sizeof speed, "%.1f games/min, %.0f min left", perMinute, std::ceil(left));
    line << speed;
    // On a terminal the line is rewritten in place and its rest cleared, so a shorter text leaves
    // nothing of a longer one; the last line ends with a newline and stays.
    std::printf(terminal && !last ? "\r%s\033[K" : "%s\n", line.str().c_str());
    std::fflush(stdout);
}

BatchResult Batch::Run() {
    std::error_code ignored;
    fs::create_directories(fs::path(spec_.out) / "work", ignored);
    fs::create_directories(fs::path(spec_.out) / "failures", ignored);
    results_.assign(static_cast<size_t>(std::max(0, spec_.games)), GameResult());
    done_.assign(results_.size(), false);
    start_ = std::chrono::steady_clock::now();
    double cpuBefore = CpuSecondsOfChildren();
    const size_t jobs = static_cast<size_t>(std::max(1, spec_.jobs));
    size_t inTurn = static_cast<size_t>(std::max(0, spec_.gamesPerProcess));
    // Aims at two runs a job, rounded up: 100 games on 4 jobs give (100 + 7) / 8 = 13 a process,
    // while 1000 games give 125, cut to 16.
    if (inTurn == 0) {
        // Runs short enough that every job has work to the end, and the progress moves.
        inTurn = std::clamp<size_t>((results_.size() + 2 * jobs - 1) / (2 * jobs), 1, 16);
    }
    for (size_t index = 0; index < results_.size(); index += inTurn)
        waiting_.push_back({index, std::min(inTurn, results_.size() - index), false, "", ""});
    while (finished_ < results_.size()) {
        while (running_.size() < jobs && !waiting_.empty()) {
            Work work = waiting_.front();
            waiting_.pop_front();
            Start(work);
        }
        // The starts above may all have failed and settled their games, which leaves no child to
        // wait for.
        if (running_.empty()) continue;
        int status = 0;
        // This waits for any child of the program, so one that Batch did not start can turn up; it
        // is skipped below.
        pid_t pid = waitpid(-1, &status, 0);
        if (pid < 0) {
            if (errno == EINTR) continue;
            break;
        }
        auto found = running_.find(pid);
        if (found == running_.end()) continue;
        Running running = found->second;
        running_.erase(found);
        Finished(running, status);
    }
    ShowProgress(true);
    // fs::remove deletes a directory only when it is empty, so files still in it stay.
    fs::remove(fs::path(spec_.out) / "work", ignored);
    BatchResult batch;
    batch.results = results_;
    batch.speed.cpuSeconds = CpuSecondsOfChildren() - cpuBefore;
    batch.speed.wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    return batch;
}

}  // namespace

// Replaces the first marker and leaves a path without one as it is: "work/{seed}-rerun.jsonl" with
// seed 108 becomes "work/108-rerun.jsonl".
std::string SeedPath(const std::string& path, uint32_t seed) {
    size_t at = path.find(kSeedInPath);
    if (at == std::string::npos) return path;
    return path.substr(0, at) + std::to_string(seed) + path.substr(at + std::strlen(kSeedInPath));
}

std::vector<std::string> PlayOneArguments(const GameSpec& spec, const std::string& result, size_t games) {
    std::vector<std::string> arguments = {
        "--play-one",
        "--in-turn",
        std::to_string(games),
        "--seed",
        std::to_string(spec.seed),
        "--policy",
        spec.policy,
        "--difficulty",
        spec.difficulty,
        "--content",
        spec.contentRoot,
        "--lang",
        spec.language,
        "--frame-ms",
        std::to_string(static_cast<int>(std::lround(spec.frameSeconds * 1000))),
        "--max-hours",
        std::to_string(spec.maxSeconds / 3600),
        "--record",
        spec.recording,
        "--result",
        result};
    // Computed once for the batch rather than once a game.
    if (!spec.contentDigest.empty())
        arguments.insert(arguments.end(), {"--content-digest", spec.contentDigest});
    if (spec.target >= 0) arguments.insert(arguments.end(), {"--target", std::to_string(spec.target)});
    if (!spec.scratchRoot.empty()) arguments.insert(arguments.end(), {"--scratch", spec.scratchRoot});
    if (spec.writeEveryFrame) arguments.push_back("--every-frame");
    if (spec.trace) arguments.push_back("--trace");
    if (!spec.fault.empty()) {
        arguments.insert(arguments.end(),
                         {"--fault", spec.fault, "--fault-frame", std::to_string(spec.faultFrame)});
    }
    if (!spec.screenshots.empty()) {
        arguments.insert(arguments.end(), {"--screenshots", spec.screenshots, "--screenshot-every",
                                           std::to_string(spec.screenshotEvery)});
    }
    return arguments;
}

// Goes from the most telling evidence to the least. The log comes before the signal because an
// uncaught exception also ends in an abort, which alone would read as a crash. Among the sanitizer
// marks the order of the list counts, not their order in the log.
void ClassifyDeath(const std::string& log, int exitCode, int signal, std::string& kind, std::string& detail) {
    // The sanitizers' reports start with these; the first such line says what went wrong.
    for (const char* mark : {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer",
                             "runtime error:", "ERROR: UndefinedBehaviorSanitizer"}) {
        size_t at = log.find(mark);
        if (at == std::string::npos) continue;
        // Widens the match to its whole line, since the source position stands before "runtime
        // error:"; the first line has no newline before it.
        size_t begin = log.rfind('\n', at);
        begin = begin == std::string::npos ? 0 : begin + 1;
        size_t end = log.find('\n', at);
        kind = "sanitizer";
        detail = log.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
        return;
    }
    size_t thrown = log.find("terminate called");
    if (thrown != std::string::npos) {
        // The line after "terminate called" usually holds the exception's what(), so the detail
        // takes both lines and the newline between them becomes a space.
        size_t end = log.find('\n', log.find('\n', thrown) + 1);
        kind = "exception";
        detail = log.substr(thrown, end == std::string::npos ? std::string::npos : end - thrown);
        for (char& c : detail) c = c == '\n' ? ' ' : c;
        return;
    }
    kind = "crash";
    if (signal != 0) {
        detail =
            std::string("the game died of signal ") + std::to_string(signal) + " (" + strsignal(signal) + ")";
    } else {
        detail = "the game's process ended with exit code " + std::to_string(exitCode) + " and no result";
    }
}

BatchResult RunBatch(const BatchSpec& spec) {
    BatchSpec once = spec;
    // Once for the batch, not once a game.
    if (once.game.contentDigest.empty())
        once.game.contentDigest = engine::ContentDigest(once.game.contentRoot);
    Batch batch(once);
    return batch.Run();
}

}  // namespace bot
