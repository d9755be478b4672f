// Process start to the first presented frame, in milliseconds: `kalvexa --headless` is
// started as a player would start it, and the clock stops when it logs its first frame.
// Everything a cold start pays is in it: the dynamic loader, SDL, the software renderer,
// fonts, audio, the first scene and its first draw.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

std::string Executable() {
    std::error_code error;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return (self.parent_path().parent_path() / "kalvexa").string();  // bench/ sits beside it
}

// Milliseconds from spawning the process to the line that reports its first frame; a
// negative value when the program failed or never said so.
double StartToFirstFrame(const std::string& executable, const std::string& saveDirectory) {
    int output[2];
    if (pipe(output) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> arguments = {executable, "--headless", "--frames",
                                          "2",        "--save-dir", saveDirectory};
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    int spawned = posix_spawn(&child, executable.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);
    double elapsed = -1;
    if (spawned == 0) {
        std::string log;
        char buffer[512];
        ssize_t read;
        while (elapsed < 0 && (read = ::read(output[0], buffer, sizeof buffer)) > 0) {
            log.append(buffer, static_cast<size_t>(read));
            if (log.find("first frame presented") != std::string::npos) {
                elapsed = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                              .count();
            }
        }
        while (::read(output[0], buffer, sizeof buffer) > 0) {
        }
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) elapsed = -1;
    }
    close(output[0]);
    return elapsed;
}

void BM_StartToFirstFrame(benchmark::State& state) {
    const std::string executable = Executable();
    char pattern[] = "/tmp/kalvexa-start-XXXXXX";
    const std::string saveDirectory = mkdtemp(pattern);
    double total = 0;
    int64_t runs = 0;
    for (auto _ : state) {
        double ms = StartToFirstFrame(executable, saveDirectory);
        if (ms < 0) {
            state.SkipWithError(("could not start " + executable).c_str());
            break;
        }
        total += ms;
        ++runs;
    }
    std::error_code ignored;
    std::filesystem::remove_all(saveDirectory, ignored);
    state.counters["value"] = runs > 0 ? total / static_cast<double>(runs) : 0.0;
    state.SetLabel("ms");
}
BENCHMARK(BM_StartToFirstFrame)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
