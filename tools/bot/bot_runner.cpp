#include "bot_runner.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/app/content_digest.h"

extern char** environ;

namespace bot {
namespace {

namespace fs = std::filesystem;

struct Running {
    size_t index = 0;
    GameSpec spec;
    bool rerun = false;
    std::string firstKind, firstDetail;  // how the first run died, for a rerun
    std::string result, log;
};

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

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

double CpuSecondsOfChildren() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Runs `executable arguments...` with stdout and stderr into `log`; -1 when it cannot start.
pid_t Launch(const std::string& executable, const std::vector<std::string>& arguments,
             const std::string& log) {
    std::vector<std::string> all = {executable};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& argument : all) argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = -1;
    int failed = posix_spawn(&pid, executable.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return failed == 0 ? pid : -1;
}

class Batch {
  public:
    explicit Batch(const BatchSpec& spec) : spec_(spec) {}
    BatchResult Run();

  private:
    void Start(size_t index, bool rerun, const std::string& firstKind, const std::string& firstDetail);
    void Finished(Running running, int status);
    void Keep(GameResult& result, const Running& running);
    void Discard(const Running& running);
    void ShowProgress(bool last);
    std::string Work(const std::string& name) const { return (fs::path(spec_.out) / "work" / name).string(); }

    BatchSpec spec_;
    std::vector<GameResult> results_;
    std::vector<bool> done_;
    size_t finished_ = 0;
    std::map<pid_t, Running> running_;
    std::map<std::string, int> tally_;
    std::chrono::steady_clock::time_point start_;
    size_t lastShown_ = 0;
};

void Batch::Start(size_t index, bool rerun, const std::string& firstKind, const std::string& firstDetail) {
    Running running;
    running.index = index;
    running.spec = spec_.game;
    running.spec.seed = spec_.game.seed + static_cast<uint32_t>(index);
    running.rerun = rerun;
    running.firstKind = firstKind;
    running.firstDetail = firstDetail;
    std::string name = std::to_string(running.spec.seed) + (rerun ? "-rerun" : "");
    running.spec.recording = Work(name + ".jsonl");
    running.spec.writeEveryFrame = rerun;
    running.result = Work(name + ".json");
    running.log = Work(name + ".log");
    std::remove(running.result.c_str());
    pid_t pid = Launch(spec_.executable, PlayOneArguments(running.spec, running.result), running.log);
    if (pid < 0) {
        GameResult result;
        result.seed = running.spec.seed;
        result.policy = running.spec.policy;
        result.outcome = GameResult::Outcome::Failure;
        result.failureKind = "exception";
        result.failureDetail = "the bot could not start " + spec_.executable + ": " + std::strerror(errno);
        results_[index] = result;
        done_[index] = true;
        ++finished_;
        return;
    }
    running_[pid] = running;
}

void Batch::Keep(GameResult& result, const Running& running) {
    fs::path failures = fs::path(spec_.out) / "failures";
    std::error_code ignored;
    for (const std::string& path : {running.spec.recording, running.log}) {
        fs::path target = failures / fs::path(path).filename();
        fs::rename(path, target, ignored);
        if (path == running.spec.recording) result.replay = target.string();
    }
    std::remove(running.result.c_str());
}

void Batch::Discard(const Running& running) {
    for (const std::string& path : {running.spec.recording, running.log, running.result})
        std::remove(path.c_str());
}

void Batch::Finished(Running running, int status) {
    GameResult result;
    bool exited = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (exited && ReadResult(running.result, result)) {
        if (running.rerun) {
            // The game died once and not the second time: the fault hides from its replay.
            result.outcome = GameResult::Outcome::Failure;
            result.failureKind = running.firstKind;
            result.failureDetail =
                running.firstDetail + " (a second run of the seed did not fail: not reproducible)";
        }
        if (result.outcome == GameResult::Outcome::Failure) {
            Keep(result, running);
        } else {
            Discard(running);
        }
    } else {
        std::string kind, detail;
        ClassifyDeath(ReadText(running.log), WIFEXITED(status) ? WEXITSTATUS(status) : -1,
                      WIFSIGNALED(status) ? WTERMSIG(status) : 0, kind, detail);
        if (!running.rerun) {
            Discard(running);
            Start(running.index, true, kind, detail);
            return;
        }
        result.seed = running.spec.seed;
        result.policy = running.spec.policy;
        result.outcome = GameResult::Outcome::Failure;
        result.failureKind = kind;
        result.failureDetail = detail;
        Keep(result, running);
    }
    results_[running.index] = result;
    done_[running.index] = true;
    ++finished_;
    ++tally_[result.outcome == GameResult::Outcome::Failure ? result.failureKind
                                                            : OutcomeName(result.outcome)];
    ShowProgress(false);
}

void Batch::ShowProgress(bool last) {
    if (!spec_.progress) return;
    bool terminal = isatty(STDOUT_FILENO);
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
    size_t next = 0;
    const size_t jobs = static_cast<size_t>(std::max(1, spec_.jobs));
    while (finished_ < results_.size()) {
        while (running_.size() < jobs && next < results_.size()) Start(next++, false, "", "");
        if (running_.empty()) continue;
        int status = 0;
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
    fs::remove(fs::path(spec_.out) / "work", ignored);
    BatchResult batch;
    batch.results = results_;
    batch.speed.cpuSeconds = CpuSecondsOfChildren() - cpuBefore;
    batch.speed.wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    return batch;
}

}  // namespace

std::vector<std::string> PlayOneArguments(const GameSpec& spec, const std::string& result) {
    std::vector<std::string> arguments = {
        "--play-one",
        "--seed",
        std::to_string(spec.seed),
        "--policy",
        spec.policy,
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
    if (!spec.contentDigest.empty()) arguments.insert(arguments.end(), {"--content-digest", spec.contentDigest});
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

void ClassifyDeath(const std::string& log, int exitCode, int signal, std::string& kind, std::string& detail) {
    // The sanitizers' reports start with these; the first such line says what went wrong.
    for (const char* mark : {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer",
                             "runtime error:", "ERROR: UndefinedBehaviorSanitizer"}) {
        size_t at = log.find(mark);
        if (at == std::string::npos) continue;
        size_t begin = log.rfind('\n', at);
        begin = begin == std::string::npos ? 0 : begin + 1;
        size_t end = log.find('\n', at);
        kind = "sanitizer";
        detail = log.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
        return;
    }
    size_t thrown = log.find("terminate called");
    if (thrown != std::string::npos) {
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
