#pragma once

#include <string>

#include "tools/content_check/report.h"

namespace content_check {

struct CheckOptions {
    std::string contentDir;        // the content root, holding data/, images/ and sounds/
    std::string requirementsPath;  // tools/content-requirements.json
    std::string sourcesDir;        // the game's sources, whose ID literals are checked too; empty: not read
};

// Runs every check on the content. Returns false, with a message in error, only when the
// requirements list itself cannot be read; problems with the content go into the report.
bool RunContentCheck(const CheckOptions& options, Report& report, std::string& error);

}  // namespace content_check
