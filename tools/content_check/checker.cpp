/*
 * Loads the requirements, reads the content once, then runs each group of checks over the same two
 * read-only sets, with all findings gathered in one report.
 */
#include "tools/content_check/checker.h"

#include "tools/content_check/checks.h"
#include "tools/content_check/content_set.h"
#include "tools/content_check/requirements.h"
#include "tools/content_check/source_scan.h"

namespace content_check {

bool RunContentCheck(const CheckOptions& options, Report& report, std::string& error) {
    Requirements req;
    if (!LoadRequirements(options.requirementsPath, req, error)) return false;
    // The languages come from the requirements, so that list has to be loaded before the content.
    const ContentSet content = LoadContent(options.contentDir, req.languages, report);
    CheckTexts(req, content, report);
    CheckPictures(req, content, report);
    CheckSounds(req, content, report);
    CheckSkills(req, content, report);
    CheckItems(req, content, report);
    CheckMiniEvents(req, content, report);
    CheckEndings(req, content, report);
    if (!options.sourcesDir.empty()) CheckSourceIds(options.sourcesDir, req, content, report);
    return true;
}

}  // namespace content_check
