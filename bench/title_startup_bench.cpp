// Process start to the title presented, in milliseconds: `kalvexa` is started as a player
// starts it, with a fresh save directory, and the clock stops when the title has been
// drawn once (its log line comes on the frame after). Everything a cold start pays is in
// it: the loader, SDL, the renderer, fonts, audio, the logo, the catalogue, the sound
// table, the interface sheets and the title's own build.
//
// Headless always; in a window when an X server can be had: the one in DISPLAY, or an
// Xvfb started here for the run (a window never measured is reported as skipped), with the
// dummy sound device and with the one SDL finds.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <numeric>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr const char* kPresentedLine = "title presented";

std::string Executable() {
    std::error_code error;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return (self.parent_path().parent_path() / "kalvexa").string();  // bench/ sits beside it
}

// The environment of the child: ours, with the given variables replaced or removed.
std::vector<std::string> ChildEnvironment(const std::vector<std::pair<std::string, std::string>>& changes) {
    std::vector<std::string> variables;
    for (char** entry = environ; *entry; ++entry) {
        std::string variable = *entry;
        bool replaced = false;
        for (const auto& [name, value] : changes) replaced |= variable.rfind(name + "=", 0) == 0;
        if (!replaced) variables.push_back(variable);
    }
    for (const auto& [name, value] : changes) {
        if (!value.empty()) variables.push_back(name + "=" + value);
    }
    return variables;
}

// Milliseconds from spawning the process to the line that says the title was presented;
// negative when the program failed or never said so.
double StartToTitle(const std::vector<std::string>& arguments, std::vector<std::string> environment) {
    int output[2];
    if (pipe(output) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> args = arguments;
    std::vector<char*> argv, envp;
    for (std::string& argument : args) argv.push_back(argument.data());
    argv.push_back(nullptr);
    for (std::string& variable : environment) envp.push_back(variable.data());
    envp.push_back(nullptr);

    auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    int spawned = posix_spawn(&child, args[0].c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);
    double elapsed = -1;
    if (spawned == 0) {
        std::string log;
        char buffer[512];
        ssize_t read;
        while (elapsed < 0 && (read = ::read(output[0], buffer, sizeof buffer)) > 0) {
            log.append(buffer, static_cast<size_t>(read));
            if (log.find(kPresentedLine) != std::string::npos) {
                elapsed = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                              .count();
            }
        }
        // A window runs until it is closed: once the title is there, the run has told us enough.
        kill(child, SIGTERM);
        while (::read(output[0], buffer, sizeof buffer) > 0) {
        }
        int status = 0;
        waitpid(child, &status, 0);
    }
    close(output[0]);
    return elapsed;
}

void Measure(benchmark::State& state, const std::vector<std::string>& extraArguments,
             const std::vector<std::string>& environment) {
    char pattern[] = "/tmp/kalvexa-title-XXXXXX";
    const std::string saveDirectory = mkdtemp(pattern);
    std::vector<std::string> arguments = {Executable(), "--save-dir", saveDirectory};
    arguments.insert(arguments.end(), extraArguments.begin(), extraArguments.end());
    std::vector<double> runs;
    for (auto _ : state) {
        std::filesystem::remove_all(saveDirectory);
        std::filesystem::create_directory(saveDirectory);
        double ms = StartToTitle(arguments, environment);
        if (ms < 0) {
            state.SkipWithError(("the title never showed: " + arguments[0]).c_str());
            break;
        }
        runs.push_back(ms);
    }
    std::error_code ignored;
    std::filesystem::remove_all(saveDirectory, ignored);
    if (runs.empty()) return;
    std::sort(runs.begin(), runs.end());
    // On a shared machine a few runs meet the others' load: the median is the figure, the
    // fastest run what the start costs when nothing competes with it.
    const size_t n = runs.size();
    state.counters["value"] = n % 2 ? runs[n / 2] : (runs[n / 2 - 1] + runs[n / 2]) / 2;
    state.counters["best"] = runs.front();
    state.counters["mean"] = std::accumulate(runs.begin(), runs.end(), 0.0) / static_cast<double>(n);
    state.SetLabel("ms");
}

void BM_StartToTitleHeadless(benchmark::State& state) {
    Measure(state, {"--headless", "--frames", "60"}, ChildEnvironment({}));
}
BENCHMARK(BM_StartToTitleHeadless)->Iterations(10)->Unit(benchmark::kMillisecond);

// An X server for the window: DISPLAY when it is set, else an Xvfb of our own.
class XServer {
  public:
    XServer() {
        if (const char* display = std::getenv("DISPLAY"); display && *display) {
            display_ = display;
            return;
        }
        if (std::system("command -v Xvfb > /dev/null 2>&1") != 0) return;
        // The server picks a free display and writes its number once it is ready.
        int ready[2];
        if (pipe(ready) != 0) return;
        std::vector<std::string> args = {"Xvfb",      "-displayfd", std::to_string(ready[1]),
                                         "-screen",   "0",          "800x1200x24",
                                         "-nolisten", "tcp"};
        std::vector<char*> argv;
        for (std::string& argument : args) argv.push_back(argument.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addclose(&actions, ready[0]);
        bool spawned = posix_spawnp(&server_, "Xvfb", &actions, nullptr, argv.data(), environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
        close(ready[1]);
        std::string number;
        char digit;
        while (spawned && ::read(ready[0], &digit, 1) == 1 && digit != '\n') number += digit;
        close(ready[0]);
        if (!number.empty()) display_ = ":" + number;
    }
    ~XServer() {
        if (server_ > 0) {
            kill(server_, SIGTERM);
            waitpid(server_, nullptr, 0);
        }
    }
    const std::string& Display() const { return display_; }

  private:
    pid_t server_ = 0;
    std::string display_;
};

// One X server for every window measured, gone at exit.
const XServer& SharedXServer() {
    static XServer server;
    return server;
}

void BM_StartToTitleWindow(benchmark::State& state) {
    const XServer& server = SharedXServer();
    if (server.Display().empty()) {
        state.SkipWithError("no X server to open a window on");
        return;
    }
    Measure(state, {},
            ChildEnvironment(
                {{"DISPLAY", server.Display()}, {"SDL_VIDEODRIVER", ""}, {"SDL_AUDIODRIVER", "dummy"}}));
}
BENCHMARK(BM_StartToTitleWindow)->Iterations(10)->Unit(benchmark::kMillisecond);

// As a player starts it: SDL looks for a sound device the usual way (on a machine without
// one, it tries every driver before it gives up).
void BM_StartToTitleWindowFindingSound(benchmark::State& state) {
    const XServer& server = SharedXServer();
    if (server.Display().empty()) {
        state.SkipWithError("no X server to open a window on");
        return;
    }
    Measure(
        state, {},
        ChildEnvironment({{"DISPLAY", server.Display()}, {"SDL_VIDEODRIVER", ""}, {"SDL_AUDIODRIVER", ""}}));
}
BENCHMARK(BM_StartToTitleWindowFindingSound)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
