#pragma once

#include <string>

#include "tools/content_check/content_set.h"
#include "tools/content_check/report.h"
#include "tools/content_check/requirements.h"

namespace content_check {

// Reads every C++ file under sourcesDir for string literals that are skill, item, mini-event or
// music IDs by their prefix ("S_", "ITEM_", "ME_", "BGM_") and reports those the content lacks, so an
// ID the code names but the requirements list forgot still fails the check.
void CheckSourceIds(const std::string& sourcesDir, const Requirements& req, const ContentSet& content,
                    Report& report);

}  // namespace content_check
