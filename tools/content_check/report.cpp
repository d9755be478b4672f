/*
 * Turns a problem into one line of text and searches those lines, so a search covers file, key,
 * language and message together.
 */
#include "tools/content_check/report.h"

namespace content_check {

std::string Problem::Format() const {
    std::string line = file;
    // An empty key drops its separator too, as in "data/item.json: not found".
    if (!key.empty()) line += ": " + key;
    line += ": ";
    if (!language.empty()) line += language + " ";
    return line + message;
}

bool Report::Mentions(const std::vector<std::string>& pieces) const {
    for (const Problem& problem : problems) {
        const std::string line = problem.Format();
        // The pieces may stand in any order but must share one line; an empty list matches any
        // problem.
        bool all = true;
        for (const std::string& piece : pieces) {
            if (line.find(piece) == std::string::npos) {
                all = false;
                break;
            }
        }
        if (all) return true;
    }
    return false;
}

}  // namespace content_check
