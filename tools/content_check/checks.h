#pragma once

#include "tools/content_check/content_set.h"
#include "tools/content_check/report.h"
#include "tools/content_check/requirements.h"

namespace content_check {

// Each group of checks reports its findings into the report and never stops at the first one.
void CheckTexts(const Requirements& req, const ContentSet& content, Report& report);
void CheckPictures(const Requirements& req, const ContentSet& content, Report& report);
void CheckSounds(const Requirements& req, const ContentSet& content, Report& report);
void CheckSkills(const Requirements& req, const ContentSet& content, Report& report);
void CheckItems(const Requirements& req, const ContentSet& content, Report& report);
void CheckMiniEvents(const Requirements& req, const ContentSet& content, Report& report);
void CheckEndings(const Requirements& req, const ContentSet& content, Report& report);

// The text keys the content itself adds: names and help of items, skills and mini events, and the
// text of every ending page.
std::vector<std::string> DerivedTextKeys(const Requirements& req, const ContentSet& content);

}  // namespace content_check
