// kalvexa-bot: plays complete games of Kalvexa headless on the real scenes and rules.
//
//   kalvexa-bot [--policy random|steady [--target 0..10|year]] [--difficulty normal|relaxed] [--games N]
//   [--jobs J] [--games-per-process K]
//               [--seed S] [--out DIR]
//               [--screenshots DIR [--screenshot-every N]] [--content DIR] [--lang KOR|ENG|JPN]
//               [--frame-ms MS] [--max-hours H] [--charts]
//   kalvexa-bot --replay FILE [--last-frame PNG]   plays a game's recording back the way the
//                                                   bot played it
//
// Game i of a batch plays seed S + i; a process plays K games in turn, each from a fresh
// start, and the same seed and policy always play the same game. Exit status: 0, or 3 when a game failed in a
// way --fail-on names (all kinds unless told), 1 when the report cannot be written, 2 for a usage error. The
// balance report goes to DIR/report.json (and the charts to DIR/*.png with --charts), the replays of failed
// games to DIR/failures/.
#include <SDL.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "balance_report.h"
#include "bot_game.h"
#include "bot_runner.h"
#include "platform/game_launch.h"
#include "policy.h"

namespace {

namespace fs = std::filesystem;

constexpr int kUsageError = 2;

std::string ThisExecutable(const char* argv0) {
    std::error_code failure;
    fs::path self = fs::read_symlink("/proc/self/exe", failure);
    return failure ? std::string(argv0) : self.string();
}

std::string DefaultContentRoot(const std::string& executable) {
    return (fs::path(executable).parent_path() / "content").string();
}

bool WriteJson(const std::string& path, const Json::Value& value) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "  ";
    builder["emitUTF8"] = true;
    std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << Json::writeString(builder, value) << "\n";
        if (!out.flush()) return false;
    }
    std::error_code failure;
    fs::rename(temporary, path, failure);
    return !failure;
}

struct Options {
    bot::GameSpec game;
    int games = 1;
    int jobs = 1;
    int gamesPerProcess = 0;
    std::string out = "bot-results";
    bool charts = false;
    std::vector<std::string> failOn = {"crash", "sanitizer", "exception", "soft-lock"};
    bool playOne = false;
    int inTurn = 1;
    std::string result;
    std::string replay;
    std::string screenshot;
    int frameMs = 100;
    double maxHours = 6;
};

// Plays inTurn games from the seed on, one after the other; each one's result is written
// as soon as it is over, so the batch knows which game a death of the process cut short.
int PlayOne(const Options& options) {
    for (int i = 0; i < options.inTurn; ++i) {
        bot::GameSpec spec = options.game;
        spec.seed = options.game.seed + static_cast<uint32_t>(i);
        spec.recording = bot::SeedPath(options.game.recording, spec.seed);
        std::string path = bot::SeedPath(options.result, spec.seed);
        bot::GameResult result = bot::PlayGame(spec);
        if (!WriteJson(path, bot::ToJson(result))) {
            std::cerr << "kalvexa-bot: cannot write " << path << "\n";
            return 1;
        }
    }
    if (options.game.fault == "abort-at-exit") std::abort();
    return 0;
}

int Replay(const Options& options) {
    std::string error;
    bot::GameSpec spec = options.game;
    spec.lastFrame = options.screenshot;
    bool played = bot::ReplayGame(options.replay, spec, nullptr, error);
    if (!played) {
        std::cerr << "kalvexa-bot: " << error << "\n";
        return 1;
    }
    std::cout << "kalvexa-bot: " << options.replay << " played to its end\n";
    if (!spec.lastFrame.empty()) std::cout << "kalvexa-bot: its last frame is in " << spec.lastFrame << "\n";
    return 0;
}

int RunBatch(const Options& options, const std::string& executable) {
    bot::BatchSpec batch;
    batch.game = options.game;
    batch.games = options.games;
    batch.jobs = options.jobs;
    batch.gamesPerProcess = options.gamesPerProcess;
    batch.out = options.out;
    batch.executable = executable;
    std::string aim =
        options.game.target >= 0 ? " aiming at ending " + std::to_string(options.game.target) : "";
    std::cout << "kalvexa-bot: " << options.games << " " << options.game.policy << aim << " games ("
              << options.game.difficulty << ") from seed " << options.game.seed << ", " << options.jobs
              << " at a time, into " << options.out << "\n";
    bot::BatchResult done = bot::RunBatch(batch);
    Json::Value report = bot::BalanceReport(done.results, done.speed);
    Json::Value games(Json::arrayValue);
    for (const bot::GameResult& result : done.results) games.append(bot::ToJson(result));
    std::string reportPath = (fs::path(options.out) / "report.json").string();
    if (!WriteJson(reportPath, report) ||
        !WriteJson((fs::path(options.out) / "games.json").string(), games)) {
        std::cerr << "kalvexa-bot: cannot write the report into " << options.out << "\n";
        return 1;
    }
    const Json::Value& speed = report["speed"];
    std::printf("kalvexa-bot: report in %s: %.1f game weeks per CPU-second, %.1f complete games per minute\n",
                reportPath.c_str(), speed["gameWeeksPerCpuSecond"].asDouble(),
                speed["gamesPerMinute"].asDouble());
    int failures = 0;
    for (const Json::Value& failure : report["failures"]) {
        const std::string kind = failure["kind"].asString();
        failures +=
            std::find(options.failOn.begin(), options.failOn.end(), kind) != options.failOn.end() ? 1 : 0;
        std::printf("  FAILED seed %u: %s: %s\n    replay: %s\n", failure["seed"].asUInt(),
                    failure["kind"].asCString(), failure["detail"].asCString(),
                    failure["replay"].asCString());
    }
    if (options.charts) {
        // Debian's own interpreter, which has Debian's matplotlib.
        std::string python = fs::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
        std::string command =
            python + " '" + KALVEXA_BOT_CHARTS + "' '" + options.out + "' '" + options.out + "'";
        if (std::system(command.c_str()) != 0) std::cerr << "kalvexa-bot: the charts could not be drawn\n";
    }
    return failures == 0 ? 0 : 3;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App cli{
        "Plays complete games of Kalvexa headless, finds crashes and soft-locks, reports the balance.",
        "kalvexa-bot"};
    cli.add_option("--policy", options.game.policy, "random or steady")
        ->check(CLI::IsMember({"random", "steady"}));
    cli.add_option("--difficulty", options.game.difficulty, "normal or relaxed, chosen on the settings page")
        ->check(CLI::IsMember({"normal", "relaxed"}));
    std::string target;
    cli.add_option("--target", target, "With --policy steady: the ending to aim at, 0 to 10, or year (0)")
        ->check(CLI::IsMember({"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "year"}));
    cli.add_option("--games", options.games, "Games to play")->check(CLI::PositiveNumber);
    cli.add_option("--jobs", options.jobs, "Games played at once")->check(CLI::Range(1, 256));
    cli.add_option("--games-per-process", options.gamesPerProcess,
                   "Games a process plays in turn (0: up to 16, fewer in small batches)")
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--seed", options.game.seed, "The first game's seed; game i plays seed + i");
    cli.add_option("--out", options.out, "Directory for the report and the failures' replays");
    cli.add_option("--screenshots", options.game.screenshots, "Draw every Nth frame into DIR");
    cli.add_option("--screenshot-every", options.game.screenshotEvery, "N for --screenshots")
        ->check(CLI::PositiveNumber);
    cli.add_option("--content", options.game.contentRoot, "Content directory (default: next to the program)");
    cli.add_option("--lang", options.game.language, "The game's language")
        ->check(CLI::IsMember({"KOR", "ENG", "JPN"}));
    cli.add_option("--frame-ms", options.frameMs, "Frame length in milliseconds")->check(CLI::Range(1, 100));
    cli.add_option("--max-hours", options.maxHours, "Game time after which the bot gives a game up")
        ->check(CLI::PositiveNumber);
    cli.add_flag("--trace", options.game.trace, "Log every action of the bot (with --games 1)");
    cli.add_option("--fail-on", options.failOn, "Kinds of failure that make the exit status 3")
        ->delimiter(',')
        ->check(CLI::IsMember({"crash", "sanitizer", "exception", "soft-lock"}));
    cli.add_flag("--charts", options.charts, "Draw the report's charts (python3-matplotlib)");
    cli.add_option("--replay", options.replay, "Play a recording of a bot game back")
        ->check(CLI::ExistingFile);
    cli.add_option("--last-frame", options.screenshot, "With --replay: write the last frame to FILE (.png)");
    // Internal: one game, run by the batch in a process of its own.
    cli.add_flag("--play-one", options.playOne)->group("");
    cli.add_option("--result", options.result)->group("");
    cli.add_option("--in-turn", options.inTurn)->check(CLI::PositiveNumber)->group("");
    cli.add_option("--scratch", options.game.scratchRoot)->group("");
    cli.add_option("--record", options.game.recording)->group("");
    cli.add_option("--content-digest", options.game.contentDigest)->group("");
    cli.add_flag("--every-frame", options.game.writeEveryFrame)->group("");
    cli.add_option("--fault", options.game.fault)->group("");
    cli.add_option("--fault-frame", options.game.faultFrame)->group("");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return cli.exit(error) == 0 ? 0 : kUsageError;
    }
    if (!target.empty()) {
        if (options.game.policy != "steady") {
            std::cerr << "kalvexa-bot: --target is for --policy steady\n";
            return kUsageError;
        }
        options.game.target = target == "year" ? 0 : std::stoi(target);
    }
    std::string executable = ThisExecutable(argv[0]);
    if (options.game.contentRoot.empty()) options.game.contentRoot = DefaultContentRoot(executable);
    // Every game would stand at an empty title until the soft-lock detector gave up on it.
    if (!HasGameContent(options.game.contentRoot)) {
        std::cerr << "kalvexa-bot: no game content in " << options.game.contentRoot
                  << " (--content DIR names it)\n";
        return kUsageError;
    }
    options.game.frameSeconds = static_cast<float>(options.frameMs) / 1000.0f;
    options.game.maxSeconds = options.maxHours * 3600;
    if (!options.game.screenshots.empty()) fs::create_directories(options.game.screenshots);
    if (options.playOne) return PlayOne(options);
    if (!options.replay.empty()) return Replay(options);
    return RunBatch(options, executable);
}
