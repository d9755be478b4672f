/*
 * Compares the loaded sound, skill, item and ending records with the requirements and with each
 * other, and writes every mismatch to the shared Report as a file, a key and a message. The entry
 * points only read the content, so they do not depend on each other's order. Each one looks at the
 * load state of its own file first, then at single records and at rules for the set as a whole.
 * Some checks cross files: items look up their skill among the skill records, and ending pages add
 * to the sounds that must exist.
 */
#include <algorithm>
#include <map>
#include <set>

#include "tools/content_check/checks.h"
#include "tools/content_check/json_file.h"

namespace content_check {
namespace {

const char* kSkillFile = "data/skill.json";
const char* kItemFile = "data/item.json";
const char* kEndingFile = "data/ending.json";
const char* kSoundFile = "data/sound.json";

bool Contains(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

// Steps from the skill to the end of its NEED chain, the skill included; -1 when the chain loops.
int ChainLength(const ContentSet& content, const SkillRecord& skill) {
    // Every ID on the way is remembered, so a loop ends the walk at its first repeated skill. When
    // A needs B and B needs A, the walk from A stores A and B, fails to store A again and gives
    // -1. A skill that hangs from such a loop gives -1 too.
    std::set<std::string> visited;
    const SkillRecord* at = &skill;
    int length = 0;
    while (at != nullptr) {
        if (!visited.insert(at->id).second) return -1;
        ++length;
        // A NEED that names no skill ends the chain just as an empty one does. A skill that needs
        // a child of the root gives 3: itself, that child and the root.
        at = at->need.empty() ? nullptr : content.FindSkill(at->need);
    }
    return length;
}

void CheckTreeShape(const Requirements& req, const ContentSet& content, Report& report) {
    std::set<std::string> parents;
    for (const SkillRecord& skill : content.skills) {
        if (content.FindSkill(skill.need) != nullptr) parents.insert(skill.need);
    }
    // Rows are counted as leaves: a root with children A and B, where only B has a child C, gives
    // two rows, for A and C.
    int rows = 0;
    for (const SkillRecord& skill : content.skills) {
        const int length = ChainLength(content, skill);
        // A looping skill has no depth to compare, and the continue also keeps it out of the row
        // count.
        if (length < 0) {
            report.Add(kSkillFile, skill.id, "its NEED chain loops");
            continue;
        }
        // A limit of 0, the default, turns the test off. The length includes the root, so a limit
        // of 4 lets a skill have three others above it.
        if (req.skillTreeMaxDepth > 0 && length > req.skillTreeMaxDepth) {
            report.Add(kSkillFile, skill.id,
                       "sits " + std::to_string(length) + " deep; the skill screen has columns for " +
                           std::to_string(req.skillTreeMaxDepth));
        }
        // Each skill that no other skill needs ends a row of the skill screen.
        if (skill.id != req.skillRoot && parents.count(skill.id) == 0) ++rows;
    }
    // The key stays empty because the row count belongs to the whole tree and not to one skill.
    if (req.skillTreeMaxRows > 0 && rows > req.skillTreeMaxRows) {
        report.Add(kSkillFile, "",
                   "the tree needs " + std::to_string(rows) + " rows; the skill screen scrolls through " +
                       std::to_string(req.skillTreeMaxRows));
    }
}

}  // namespace

void CheckSounds(const Requirements& req, const ContentSet& content, Report& report) {
    if (content.soundState == FileState::Missing) {
        report.Skip("data/sound.json not found yet: sound checks skipped");
        return;
    }
    if (content.soundState == FileState::Invalid) return;
    // This is a copy, so that the sounds of the ending pages can join the required ones. A name
    // used by several pages is added once and so reported once.
    std::vector<std::string> needed = req.sounds;
    for (const EndingPage& page : content.endings) {
        if (!page.sound.empty() && !Contains(needed, page.sound)) needed.push_back(page.sound);
    }
    for (const std::string& name : needed) {
        if (content.sounds.count(name) == 0) report.Add(kSoundFile, name, "missing");
    }
    // This pass covers every sound on record, needed or not. The value is a path without its
    // extension: "bgm/town" is looked up as "bgm/town.ogg".
    for (const auto& sound : content.sounds) {
        const std::string file = sound.second + ".ogg";
        if (sound.second.empty() || !FileExists(content.Path(file))) {
            report.Add(kSoundFile, sound.first, "file " + file + " not found");
        }
    }
}

void CheckSkills(const Requirements& req, const ContentSet& content, Report& report) {
    if (content.skillState == FileState::Missing) {
        report.Add(kSkillFile, "", "not found");
        return;
    }
    for (const std::string& id : req.skills) {
        if (content.FindSkill(id) == nullptr) report.Add(kSkillFile, id, "missing");
    }
    // The rule for the root is the reverse of the one for the other skills: it must have no NEED.
    // The loop below skips it before the NEED tests for that reason.
    const SkillRecord* root = content.FindSkill(req.skillRoot);
    if (root != nullptr && !root->need.empty())
        report.Add(kSkillFile, root->id, "the root should have no NEED");
    for (const SkillRecord& skill : content.skills) {
        // This stands before the root is skipped, so the root must have a valid MAX as well.
        if (skill.max < 1) report.Add(kSkillFile, skill.id, "MAX should be at least 1");
        if (skill.id == req.skillRoot) continue;
        if (skill.need.empty()) {
            report.Add(kSkillFile, skill.id, "has no NEED: it would be a second root of the tree");
        } else if (content.FindSkill(skill.need) == nullptr) {
            report.Add(kSkillFile, skill.id, "NEED " + skill.need + " names no skill");
        }
    }
    for (const std::string& top : req.skillBranchTops) {
        const SkillRecord* skill = content.FindSkill(top);
        // A branch top that does not exist is passed over; only one that hangs from something
        // other than the root is reported here.
        if (skill != nullptr && skill->need != req.skillRoot) {
            report.Add(kSkillFile, top, "a branch top should need " + req.skillRoot);
        }
    }
    // The tree walk copes with unknown NEEDs and loops by itself, so it can run even when the
    // checks above found problems.
    CheckTreeShape(req, content, report);
}

void CheckItems(const Requirements& req, const ContentSet& content, Report& report) {
    if (content.itemState == FileState::Missing) {
        report.Add(kItemFile, "", "not found");
        return;
    }
    // These lists are closed: a new TYPE or EFFECT must be added here before items that use it can
    // pass.
    static const std::vector<std::string> types = {"USE", "EQUIP"};
    static const std::vector<std::string> effects = {"HP",    "DOLL",  "EXTRA", "FOOD",
                                                     "STOCK", "BRIBE", "LOTTO", "LETTER"};
    // The pointers lead into content.items, which does not change during the call. With duplicate
    // IDs emplace keeps the first record, so the effect rules below look at that one.
    std::map<std::string, const ItemRecord*> byId;
    for (const ItemRecord& item : content.items) byId.emplace(item.id, &item);

    for (const std::string& id : req.items) {
        if (byId.count(id) == 0) report.Add(kItemFile, id, "missing");
    }
    for (const ItemRecord& item : content.items) {
        if (!Contains(types, item.type))
            report.Add(kItemFile, item.id, "TYPE " + item.type + " is neither USE nor EQUIP");
        if (!Contains(effects, item.effect))
            report.Add(kItemFile, item.id, "EFFECT " + item.effect + " is not an effect");
        if (item.cost < 1) report.Add(kItemFile, item.id, "COST should be at least 1");
        if (item.content.empty()) report.Add(kItemFile, item.id, "has no CONTENT");
        if (!item.skill.empty()) {
            const SkillRecord* skill = content.FindSkill(item.skill);
            // The null test must come before max is read. With a MAX of 3, the levels 1, 2 and 3
            // pass while 0 and 4 are reported.
            if (skill == nullptr) {
                report.Add(kItemFile, item.id, "SKILL " + item.skill + " names no skill");
            } else if (item.skillLevel < 1 || item.skillLevel > skill->max) {
                report.Add(kItemFile, item.id,
                           "SKILL_LV should be 1 to " + std::to_string(skill->max) + " of " + item.skill);
            }
        }
    }
    for (const auto& rule : req.itemEffects) {
        auto item = byId.find(rule.first);
        // An absent item is passed over, as this rule only ties an effect to an item that exists.
        if (item != byId.end() && item->second->effect != rule.second) {
            report.Add(kItemFile, rule.first, "EFFECT should be " + rule.second);
        }
    }
    for (const std::string& effect : req.itemEffectsNeeded) {
        // One item with the effect is enough, whichever it is, so a failure has no item ID to give
        // as its key.
        const bool used = std::any_of(content.items.begin(), content.items.end(),
                                      [&](const ItemRecord& item) { return item.effect == effect; });
        if (!used) report.Add(kItemFile, "", "no item has EFFECT " + effect);
    }
}

void CheckEndings(const Requirements& req, const ContentSet& content, Report& report) {
    if (content.endingState == FileState::Missing) {
        report.Add(kEndingFile, "", "not found");
        return;
    }
    std::map<int, int> pages;
    for (const EndingPage& page : content.endings) {
        const std::string key = "ending " + std::to_string(page.ending) + " (" + page.text + ")";
        // Endings are numbered from 0, so with 5 endings the valid numbers are 0 to 4.
        if (page.ending < 0 || page.ending >= req.endings) {
            report.Add(kEndingFile, key, "ENDING should be 0 to " + std::to_string(req.endings - 1));
        }
        // A page with a number out of range is counted too, but the loop below reads only the
        // valid numbers, so that count has no effect.
        ++pages[page.ending];
        if (page.text.empty()) report.Add(kEndingFile, key, "has no TEXT");
        if (page.textSize <= 0) report.Add(kEndingFile, key, "TEXT_SIZE should be above 0");
        if (page.delay <= 0) report.Add(kEndingFile, key, "DELAY should be above 0");
    }
    for (int ending = 0; ending < req.endings; ++ending) {
        // The lookup creates a zero for an ending without pages, so such an ending is measured
        // like the others. Both bounds are inclusive: 2 to 4 accepts 2, 3 and 4 pages.
        const int count = pages[ending];
        if (count < req.endingPagesMin || count > req.endingPagesMax) {
            report.Add(kEndingFile, "ending " + std::to_string(ending),
                       "has " + std::to_string(count) + " pages; a story needs " +
                           std::to_string(req.endingPagesMin) + " to " + std::to_string(req.endingPagesMax));
        }
    }
}

}  // namespace content_check
