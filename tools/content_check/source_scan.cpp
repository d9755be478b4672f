/*
 * Looks for ID literals in the game's source files and reports those that match nothing in the
 * content. CheckSourceIds gathers the known IDs into sets, collects the literals of every .cpp and
 * .h file under the folder with the first file that names each, and then compares each literal
 * with the sets its prefix allows. A literal that is only the beginning of an ID passes as a stem,
 * because the full name is put together at run time.
 */
#include "tools/content_check/source_scan.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace content_check {
namespace {

namespace fs = std::filesystem;

bool IsIdChar(char c) {
    // Lower-case letters are left out, so a literal that contains one is not taken for an ID.
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool HasPrefix(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

// Literals such as "ITEM_STOCK" or "BGM_" are stems the code completes with a number or a name.
bool IsStem(const std::string& literal, const std::set<std::string>& ids) {
    // Reading the last character needs a non-empty literal, which IdLiterals ensures by asking for
    // a whole prefix.
    if (literal.back() == '_') return true;
    // The set is sorted, so the IDs that begin with the literal stand together from lower_bound
    // on. "ITEM_STOCK" is a stem when "ITEM_STOCK2" exists, but not when only "ITEM_STOCK_B" does.
    // The literal's own ID leaves an empty rest and does not count.
    for (auto it = ids.lower_bound(literal); it != ids.end() && HasPrefix(*it, literal); ++it) {
        const std::string rest = it->substr(literal.size());
        if (!rest.empty() &&
            std::all_of(rest.begin(), rest.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            return true;
        }
    }
    return false;
}

// Every "ID" literal of the file with the given prefixes, in order of appearance.
std::vector<std::string> IdLiterals(const std::string& text) {
    static const std::vector<std::string> prefixes = {"S_", "ITEM_", "ME_", "BGM_"};
    std::vector<std::string> found;
    for (std::string::size_type open = text.find('"'); open != std::string::npos;
         open = text.find('"', open + 1)) {
        std::string::size_type end = open + 1;
        while (end < text.size() && IsIdChar(text[end])) ++end;
        // Any other character before the closing quote rules the literal out, as in "S_%d", and
        // the search goes on from the next quote.
        if (end >= text.size() || text[end] != '"') continue;
        const std::string literal = text.substr(open + 1, end - open - 1);
        for (const std::string& prefix : prefixes) {
            // A bare prefix such as "BGM_" is long enough to be collected; IsStem later accepts it
            // for its final underscore.
            if (literal.size() > prefix.size() - 1 && HasPrefix(literal, prefix)) {
                found.push_back(literal);
                break;
            }
        }
        // Moves on to the closing quote, so that it is not taken for the start of the next
        // literal.
        open = end;
    }
    return found;
}

}  // namespace

void CheckSourceIds(const std::string& sourcesDir, const Requirements& req, const ContentSet& content,
                    Report& report) {
    std::error_code error;
    if (!fs::is_directory(sourcesDir, error)) {
        report.Add(sourcesDir, "", "source folder not found");
        return;
    }
    // The sounds start from the required list, so a listed sound without a record is not reported
    // here; that is left to CheckSounds.
    std::set<std::string> skills, items, events, sounds(req.sounds.begin(), req.sounds.end());
    for (const SkillRecord& skill : content.skills) skills.insert(skill.id);
    for (const ItemRecord& item : content.items) items.insert(item.id);
    for (const MiniEventRecord& event : content.miniEvents) events.insert(event.id);
    for (const auto& sound : content.sounds) sounds.insert(sound.first);
    // Item and mini-event IDs double as picture IDs ("ITEM_DOLL", "ME_LOAN"): either kind will do.
    std::set<std::string> pictures(req.resources.begin(), req.resources.end());
    for (const auto& resource : content.resources) pictures.insert(resource.first);
    // Some text keys share the item prefix ("ITEM_WARNING"); a listed text is named rightly.
    std::set<std::string> texts(req.texts.begin(), req.texts.end());

    std::map<std::string, std::string> firstSeen;  // literal -> file that names it
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(sourcesDir, error)) {
        const std::string extension = entry.path().extension().string();
        if (entry.is_regular_file() && (extension == ".cpp" || extension == ".h"))
            files.push_back(entry.path());
    }
    // Directory order is unspecified, and emplace below keeps the first file for each literal.
    // Sorting makes that the same file on every run: an ID in both a.cpp and b.cpp is reported for
    // a.cpp.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        std::ifstream in(file);
        std::ostringstream text;
        text << in.rdbuf();
        for (const std::string& literal : IdLiterals(text.str())) {
            firstSeen.emplace(literal, fs::relative(file, sourcesDir).string());
        }
    }

    // Each literal is held once, so an ID used in many files gives at most one problem, and the
    // problems come in ID order.
    for (const auto& named : firstSeen) {
        const std::string& id = named.first;
        const std::string where = "src/" + named.second;
        if (HasPrefix(id, "S_")) {
            if (!IsStem(id, skills) && skills.count(id) == 0) {
                report.Add(where, id, "named by the code but no skill in data/skill.json has that ID");
            }
        } else if (HasPrefix(id, "ITEM_")) {
            // An ITEM_ name may be an item, a picture or a text key, so it is reported only when
            // all three sets lack it.
            if (!IsStem(id, items) && items.count(id) == 0 && pictures.count(id) == 0 &&
                texts.count(id) == 0) {
                report.Add(where, id, "named by the code but no item in data/item.json has that ID");
            }
        } else if (HasPrefix(id, "ME_")) {
            if (!IsStem(id, events) && events.count(id) == 0 && pictures.count(id) == 0) {
                report.Add(where, id,
                           "named by the code but no mini event in data/mini_event.json has that ID");
            }
        } else if (!IsStem(id, sounds) && sounds.count(id) == 0) {
            // Only BGM_ names are left here, as IdLiterals collects no prefix besides the four.
            report.Add(where, id, "named by the code but is neither listed nor in data/sound.json");
        }
    }
}

}  // namespace content_check
