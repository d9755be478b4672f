/*
 * Turns the eight JSON files under data/ into the plain records of a ContentSet, reporting
 * malformed parts on the way. For each file LoadContent gives ReadArray a lambda; ReadArray parses
 * the file and calls it for every object in the array, and the lambda reads the fields through an
 * Element and stores the record. A file that is missing or broken leaves its own container empty
 * and its state set, and the next file is still read.
 */
#include "tools/content_check/content_set.h"

#include <json/json.h>

#include "tools/content_check/json_file.h"

namespace content_check {
namespace {

// Reads one element field with the game's conversions in mind: the game calls asString/asInt/asDouble,
// which turn a wrong type into a crash or a silent 0, so a wrong type is a problem here.
class Element {
  public:
    Element(const Json::Value& value, const std::string& file, const std::string& key, Report& report)
        : value(value), file(file), key(key), report(report) {}

    // An absent or null field gives an empty text without a report; only a value of another type,
    // such as a number, is reported, and it then reads as empty too.
    std::string Text(const char* field) const {
        const Json::Value& v = value[field];
        if (v.isNull()) return "";
        if (!v.isString()) {
            report.Add(file, key, std::string(field) + " should be a text");
            return "";
        }
        return v.asString();
    }
    int Int(const char* field) const {
        const Json::Value& v = value[field];
        if (v.isNull()) return 0;
        // Doubles are let through and lose their fraction in asInt, so 2.5 is read as 2 without a
        // report.
        if (!v.isIntegral() && !v.isDouble()) {
            report.Add(file, key, std::string(field) + " should be a number");
            return 0;
        }
        return v.asInt();
    }
    double Double(const char* field) const {
        const Json::Value& v = value[field];
        if (v.isNull()) return 0;
        if (!v.isNumeric()) {
            report.Add(file, key, std::string(field) + " should be a number");
            return 0;
        }
        return v.asDouble();
    }

  private:
    const Json::Value& value;
    const std::string& file;
    // The key is a copy because callers may pass a temporary, as the ending pages do; the other
    // members are references and must outlive the Element.
    std::string key;
    Report& report;
};

// Reads data/<name> as an array of objects, calling visit(element, index) for each.
template <typename Visit>
FileState ReadArray(const std::string& root, const std::string& file, Report& report, Visit visit) {
    Json::Value value;
    std::string error;
    switch (ReadJsonFile(root + file, value, error)) {
        case JsonRead::Missing:
            // Absence is passed on only through the state; nothing goes into the report here,
            // unlike the two Invalid cases.
            return FileState::Missing;
        case JsonRead::Invalid:
            report.Add(file, "", "not valid JSON: " + error);
            return FileState::Invalid;
        case JsonRead::Ok:
            break;
    }
    if (!value.isArray()) {
        report.Add(file, "", "the top level should be an array");
        return FileState::Invalid;
    }
    for (Json::ArrayIndex i = 0; i < value.size(); ++i) {
        if (!value[i].isObject()) {
            report.Add(file, "element " + std::to_string(i), "should be an object");
            // One bad element doesn't stop the rest, and the index still counts it: if element 1
            // is a plain text, the object after it is visited as 2, its true place in the file.
            continue;
        }
        visit(value[i], static_cast<int>(i));
    }
    return FileState::Read;
}

// Returns an empty text, after reporting, when the ID is absent, empty or not a string (a bare 7,
// for instance); callers take that as the sign to skip the element. With no ID to name it by, the
// report uses the zero-based position.
std::string IdOf(const Json::Value& element, const std::string& file, int index, Report& report) {
    const Json::Value& id = element["ID"];
    if (!id.isString() || id.asString().empty()) {
        report.Add(file, "element " + std::to_string(index), "has no ID");
        return "";
    }
    return id.asString();
}

// The game keeps the later of two elements with one ID; a writer never means that.
void NoteDuplicate(bool inserted, const std::string& file, const std::string& id, Report& report) {
    if (!inserted) report.Add(file, id, "defined twice; the later one wins");
}

}  // namespace

// The pointer leads into the skills vector, so it holds only until that vector changes.
const SkillRecord* ContentSet::FindSkill(const std::string& id) const {
    for (const SkillRecord& skill : skills) {
        if (skill.id == id) return &skill;
    }
    return nullptr;
}

ContentSet LoadContent(const std::string& contentDir, const std::vector<std::string>& languages,
                       Report& report) {
    ContentSet content;
    // Paths are made by plain joining, so the root needs its slash: "content" becomes "content/".
    // An empty root stays empty, since adding a slash would point at the root of the file system
    // instead of the working directory.
    content.root = contentDir.empty() || contentDir.back() == '/' ? contentDir : contentDir + "/";
    const std::string& root = content.root;

    const std::string systemFile = "data/system.json";
    content.systemState = ReadArray(root, systemFile, report, [&](const Json::Value& e, int i) {
        const std::string id = IdOf(e, systemFile, i, report);
        if (id.empty()) return;
        // The count has to be taken before operator[] below, which creates the entry and would
        // make every ID look repeated.
        NoteDuplicate(content.texts.count(id) == 0, systemFile, id, report);
        std::map<std::string, std::string>& entry = content.texts[id];
        // Without this, a repeated key would keep translations from the earlier element in
        // languages the later one lacks.
        entry.clear();
        Element element(e, systemFile, id, report);
        for (const std::string& language : languages) {
            // A language the element lacks gets no entry at all, which keeps it apart from a text
            // that is present but empty.
            if (e.isMember(language)) entry[language] = element.Text(language.c_str());
        }
    });

    const std::string resourceFile = "data/resource.json";
    content.resourceState = ReadArray(root, resourceFile, report, [&](const Json::Value& e, int i) {
        const std::string id = IdOf(e, resourceFile, i, report);
        if (id.empty()) return;
        NoteDuplicate(content.resources.count(id) == 0, resourceFile, id, report);
        // Assignment replaces the path of an earlier element with the same ID, in line with the
        // message above.
        content.resources[id] = Element(e, resourceFile, id, report).Text("PATH");
    });

    const std::string soundFile = "data/sound.json";
    content.soundState = ReadArray(root, soundFile, report, [&](const Json::Value& e, int i) {
        const std::string id = IdOf(e, soundFile, i, report);
        if (id.empty()) return;
        NoteDuplicate(content.sounds.count(id) == 0, soundFile, id, report);
        content.sounds[id] = Element(e, soundFile, id, report).Text("PATH");
    });

    const std::string languageFile = "data/language.json";
    content.languageState = ReadArray(root, languageFile, report, [&](const Json::Value& e, int i) {
        const std::string id = IdOf(e, languageFile, i, report);
        if (!id.empty())
            content.languages.push_back({id, Element(e, languageFile, id, report).Text("UI_PLIST")});
    });

    const std::string itemFile = "data/item.json";
    // Items are kept in a vector, duplicates included, so a separate set remembers which IDs have
    // been seen.
    std::set<std::string> itemIds;
    content.itemState = ReadArray(root, itemFile, report, [&](const Json::Value& e, int i) {
        const std::string id = IdOf(e, itemFile, i, report);
        if (id.empty()) return;
        // The game keeps both items; lookups by ID find only the first.
        if (!itemIds.insert(id).second)
            report.Add(itemFile, id, "defined twice; only the first is found by ID");
        Element element(e, itemFile, id, report);
        ItemRecord item;
        item.id = id;
        item.content = element.Text("CONTENT");
        item.cost = element.Int("COST");
        item.type = element.Text("TYPE");
        item.effect = element.Text("EFFECT");
        item.value = element.Int("VALUE");
        item.image = element.Text("IMAGE");
        item.skill = element.Text("SKILL");
        item.skillLevel = element.Int("SKILL_LV");
        content.items.push_back(item);
    });

    const std::string skillFile = "data/skill.json";
    content.skillState = ReadArray(root, skillFile, report, [&](const Json::Value& e, int i) {
        const std::string id = IdOf(e, skillFile, i, report);
        if (id.empty()) return;
        if (content.FindSkill(id) != nullptr) {
            report.Add(skillFile, id, "defined twice; the later one wins");
            return;
        }
        Element element(e, skillFile, id, report);
        // The values are matched to the fields of SkillRecord by position: id, need and image,
        // then max. Reordering the struct means changing this line too.
        content.skills.push_back({id, element.Text("NEED"), element.Text("IMAGE"), element.Int("MAX")});
    });

    const std::string miniEventFile = "data/mini_event.json";
    content.miniEventState = ReadArray(root, miniEventFile, report, [&](const Json::Value& e, int i) {
        const std::string id = IdOf(e, miniEventFile, i, report);
        if (id.empty()) return;
        Element element(e, miniEventFile, id, report);
        content.miniEvents.push_back({id, element.Text("CASE"), element.Int("TIME"), element.Int("PERCENT")});
    });

    const std::string endingFile = "data/ending.json";
    content.endingState = ReadArray(root, endingFile, report, [&](const Json::Value& e, int i) {
        // Pages carry no ID of their own, so problems name them by position, starting at "page 0".
        Element element(e, endingFile, "page " + std::to_string(i), report);
        EndingPage page;
        page.ending = element.Int("ENDING");
        page.text = element.Text("TEXT");
        page.sound = element.Text("SOUND");
        page.picture = element.Text("PICTURE");
        page.textSize = element.Int("TEXT_SIZE");
        // Both positions are read only to have a wrong type reported; the values are dropped.
        element.Double("TEXT_X");
        element.Double("TEXT_Y");
        page.delay = element.Double("DELAY");
        content.endings.push_back(page);
    });
    return content;
}

}  // namespace content_check
