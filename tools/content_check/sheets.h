#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "tools/content_check/content_set.h"
#include "tools/content_check/report.h"

namespace content_check {

// Every frame the content's sprite sheets provide. Frames of the shared sheets are found whatever the
// language; the interface sheet of each language must carry its own copy of a language frame.
class FrameIndex {
  public:
    // Reads the sheets named by the given resources and the UI_PLIST of every language; a sheet that
    // cannot be read is reported against the file that names it.
    void Load(const ContentSet& content, const std::vector<std::string>& sheetResources, Report& report);

    // Empty when the frame can be drawn in every language; otherwise the languages that lack it, or
    // {"*"} when no sheet has it at all.
    std::vector<std::string> MissingIn(const std::string& frame) const;

    // True when the path names a sheet description that Load has read.
    bool IsSheet(const std::string& path) const { return sheetPaths.count(path) != 0; }

  private:
    bool ReadSheet(const ContentSet& content, const std::string& path, const std::string& ownerFile,
                   const std::string& ownerKey, std::set<std::string>& frames, Report& report);

    std::set<std::string> shared;
    std::map<std::string, std::set<std::string>> byLanguage;
    std::set<std::string> sheetPaths;
};

}  // namespace content_check
