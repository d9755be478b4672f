// kalvexa-content-check: checks that the shipped content holds everything the game names.
#include <CLI/CLI.hpp>

#include <cstdio>

#include "tools/content_check/checker.h"

// The exit code tells the outcome: 0 when the report is clean, 1 when it holds problems, 2 when
// the requirements could not be read and nothing was checked.
int main(int argc, char** argv) {
    content_check::CheckOptions options;
    // Set before parsing, so these defaults stay when the options are not given; sourcesDir stays
    // empty, which leaves the source check out.
    options.contentDir = KALVEXA_DEFAULT_CONTENT_DIR;
    options.requirementsPath = KALVEXA_DEFAULT_REQUIREMENTS;

    CLI::App app{"Checks that the content has every text, picture, sound and record the game names."};
    app.add_option("--content", options.contentDir, "content root holding data/, images/ and sounds/");
    app.add_option("--requirements", options.requirementsPath, "the list of what the game names");
    app.add_option("--sources", options.sourcesDir, "the game's sources: their ID literals must exist too");
    // The macro returns from main by itself, both for wrong arguments and for --help.
    CLI11_PARSE(app, argc, argv);

    content_check::Report report;
    std::string error;
    if (!content_check::RunContentCheck(options, report, error)) {
        // This goes to stderr, while findings and the verdict go to stdout.
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    for (const std::string& note : report.Skipped()) std::printf("skipped: %s\n", note.c_str());
    for (const content_check::Problem& problem : report.Problems())
        std::printf("%s\n", problem.Format().c_str());
    if (report.Clean()) {
        std::printf("content check passed: %s\n", options.contentDir.c_str());
        return 0;
    }
    std::printf("content check failed: %zu problems in %s\n", report.Problems().size(),
                options.contentDir.c_str());
    return 1;
}
