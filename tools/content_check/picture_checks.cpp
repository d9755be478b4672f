/*
 * Checks that the pictures named by the resource, item, skill and ending records exist, either as
 * a frame of a loaded sprite sheet or as a file under the content root. CheckPictures first looks
 * at the load state of the resource and language files, then loads the sheets into a FrameIndex,
 * and only then builds the PictureResolver that answers from it. The resource paths, the frame
 * families and the records all pass their names through that one resolver, which writes what it
 * cannot find into the shared Report.
 */
#include <algorithm>
#include <set>

#include "tools/content_check/checks.h"
#include "tools/content_check/json_file.h"
#include "tools/content_check/sheets.h"

namespace content_check {
namespace {

const char* kResourceFile = "data/resource.json";

// The length test comes first because the subtraction is unsigned and would wrap for a text
// shorter than the suffix.
bool EndsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Keeps references only, so the content, the index and the report must outlive it. The index must
// already be loaded, since an empty one makes every frame look absent.
class PictureResolver {
  public:
    PictureResolver(const ContentSet& content, const FrameIndex& frames, Report& report)
        : content(content), frames(frames), report(report) {}

    // A frame name, drawn from whichever loaded sheet carries it.
    void Frame(const std::string& file, const std::string& key, const std::string& frame) {
        const std::vector<std::string> missing = frames.MissingIn(frame);
        // A lone "*" covers all languages at once and gives one problem without a language. A
        // frame that only the JPN sheet lacks gives one problem marked JPN instead.
        if (missing.size() == 1 && missing[0] == "*") {
            report.Add(file, key, "frame " + frame + " is in no sprite sheet");
            return;
        }
        for (const std::string& language : missing) {
            report.AddInLanguage(file, key, language, "frame " + frame + " missing from its interface sheet");
        }
    }

    // A path by the game's rule: "#" and a name is a frame, anything else a file under the content root.
    void Path(const std::string& file, const std::string& key, const std::string& path) {
        // "#coin" is looked up as the frame "coin". A lone "#" is too short to hold a name and is
        // looked up as a file.
        if (path.size() >= 2 && path[0] == '#') {
            Frame(file, key, path.substr(1));
        } else if (!frames.IsSheet(path) && !FileExists(content.Path(path))) {
            report.Add(file, key, "picture " + path + " not found");
        }
    }

  private:
    const ContentSet& content;
    const FrameIndex& frames;
    Report& report;
};

std::vector<std::string> SheetResources(const Requirements& req, const ContentSet& content) {
    std::vector<std::string> sheets = req.spriteSheetResources;
    for (const auto& resource : content.resources) {
        const std::string& path = resource.second;
        // A path that starts with '#' is a frame name even when it ends in ".json".
        const bool description = !path.empty() && path[0] != '#' && EndsWith(path, ".json");
        // A listed ID is not added again, which would read its sheet twice and repeat its
        // problems.
        if (description && std::find(sheets.begin(), sheets.end(), resource.first) == sheets.end()) {
            sheets.push_back(resource.first);
        }
    }
    return sheets;
}

void CheckFamilies(const Requirements& req, const ContentSet& content, PictureResolver& resolve,
                   Report& report) {
    for (const FrameFamily& family : req.frameFamilies) {
        auto found = content.resources.find(family.resource);
        // An absent ID is passed over here; CheckPictures reports those in the required list.
        if (found == content.resources.end()) continue;
        const std::string& path = found->second;
        const std::string::size_type at = path.find(family.replace);
        if (at == std::string::npos) {
            report.Add(kResourceFile, family.resource,
                       "PATH should contain " + family.replace + " where the game puts the number");
            continue;
        }
        for (const std::string& value : family.values) {
            // Each member starts from the untouched path, so the position found once stays right
            // whatever the length of the values. With the path "#face_NN", the token "NN" and the
            // value "7", the name checked is "#face_7".
            std::string member = path;
            member.replace(at, family.replace.size(), value);
            resolve.Path(kResourceFile, family.resource, member);
        }
    }
}

void CheckRecordPictures(const Requirements& req, const ContentSet& content, PictureResolver& resolve,
                         Report& report) {
    for (const ItemRecord& item : content.items) {
        if (item.image.empty()) {
            report.Add("data/item.json", item.id, "has no IMAGE");
        } else if (item.image[0] == '#') {
            // Frame takes the name as it stands, so a '#' has to be turned away before the lookup.
            // A skill's IMAGE goes through Path instead and may be a frame or a file.
            report.Add("data/item.json", item.id, "IMAGE should be a bare frame name, without '#'");
        } else {
            resolve.Frame("data/item.json", item.id, item.image);
        }
    }
    for (const SkillRecord& skill : content.skills) {
        if (skill.id == req.skillRoot) continue;  // the root is never drawn
        if (skill.image.empty()) {
            report.Add("data/skill.json", skill.id, "has no IMAGE");
        } else {
            resolve.Path("data/skill.json", skill.id, skill.image);
        }
    }
    for (std::size_t i = 0; i < content.endings.size(); ++i) {
        const EndingPage& page = content.endings[i];
        const std::string key = "ending " + std::to_string(page.ending) + " (" + page.text + ")";
        // What gets past this test is neither empty nor a frame name, so Path treats it as a file
        // path.
        if (page.picture.empty() || page.picture[0] == '#') {
            report.Add("data/ending.json", key, "PICTURE should name an image file");
        } else {
            resolve.Path("data/ending.json", key, page.picture);
        }
    }
}

}  // namespace

void CheckPictures(const Requirements& req, const ContentSet& content, Report& report) {
    if (content.resourceState == FileState::Missing) {
        report.Skip("data/resource.json not found yet: resource, sprite-frame and picture checks skipped");
        return;
    }
    if (content.resourceState == FileState::Invalid) return;
    // This is only a note: the shared sheets are still loaded and the checks below still run.
    if (content.languageState == FileState::Missing) {
        report.Skip("data/language.json not found yet: the language interface sheets are not checked");
    }

    FrameIndex frames;
    frames.Load(content, SheetResources(req, content), report);
    PictureResolver resolve(content, frames, report);

    for (const std::string& id : req.resources) {
        auto found = content.resources.find(id);
        if (found == content.resources.end()) {
            report.Add(kResourceFile, id, "missing");
        } else if (found->second.empty()) {
            report.Add(kResourceFile, id, "has no PATH");
        }
    }
    // A family's own PATH may hold a token that only the game fills; its members are checked below.
    std::set<std::string> families;
    for (const FrameFamily& family : req.frameFamilies) families.insert(family.resource);
    // Empty paths are left out because the loop above has already reported them for the required
    // IDs.
    for (const auto& resource : content.resources) {
        if (!resource.second.empty() && families.count(resource.first) == 0) {
            resolve.Path(kResourceFile, resource.first, resource.second);
        }
    }
    CheckFamilies(req, content, resolve, report);
    for (const std::string& file : req.files) {
        if (!FileExists(content.Path(file))) report.Add(file, "", "not found");
    }
    CheckRecordPictures(req, content, resolve, report);
}

}  // namespace content_check
