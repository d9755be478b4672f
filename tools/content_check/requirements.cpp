/*
 * Reads the requirements from a JSON file into the struct that the content checks compare against.
 * LoadRequirements first turns away a file that is missing, unparsable or not an object, then
 * resets the output and fills it through small helpers that flatten lists and maps. Absent keys
 * become empty lists, empty strings or zeros; an empty language list is the one gap that makes the
 * load fail.
 */
#include "tools/content_check/requirements.h"

#include "tools/content_check/json_file.h"

namespace content_check {
namespace {

// A list of names, or an object whose members are lists of names (grouped by where they are used).
void AppendNames(const Json::Value& value, std::vector<std::string>& out) {
    if (value.isArray()) {
        for (const Json::Value& name : value) {
            if (name.isString()) out.push_back(name.asString());
        }
    } else if (value.isObject()) {
        // The recursion flattens groups at any depth into the one list: {"shop": ["A"], "town":
        // ["B", "C"]} gives A, B and C. Entries that are not strings are dropped without an error,
        // and repeated names are kept.
        for (const std::string& group : value.getMemberNames()) AppendNames(value[group], out);
    }
}

std::vector<std::string> Names(const Json::Value& value) {
    std::vector<std::string> out;
    AppendNames(value, out);
    return out;
}

std::map<std::string, std::string> StringMap(const Json::Value& value) {
    std::map<std::string, std::string> out;
    if (!value.isObject()) return out;
    for (const std::string& key : value.getMemberNames()) {
        // A member whose value is not a string is left out, so it counts as having no rule.
        if (value[key].isString()) out[key] = value[key].asString();
    }
    return out;
}

}  // namespace

bool LoadRequirements(const std::string& path, Requirements& out, std::string& error) {
    Json::Value root;
    std::string parseError;
    switch (ReadJsonFile(path, root, parseError)) {
        case JsonRead::Missing:
            error = path + ": cannot be read";
            return false;
        case JsonRead::Invalid:
            error = path + ": not valid JSON: " + parseError;
            return false;
        case JsonRead::Ok:
            break;
    }
    // This must come before the lookups by name below, which JsonCpp does not allow on an array or
    // a plain value.
    if (!root.isObject()) {
        error = path + ": not a JSON object";
        return false;
    }

    // Clears what an earlier load may have left, since several members below are only added to.
    // The failures above leave out untouched, but the language test at the end fails with out
    // already filled, so callers should use it only after true.
    out = Requirements();
    out.languages = Names(root["languages"]);
    out.texts = Names(root["texts"]);
    for (const std::string& key : Names(root["korean_only_texts"])) out.koreanOnlyTexts.insert(key);
    const Json::Value& placeholders = root["placeholders"];
    if (placeholders.isObject()) {
        for (const std::string& key : placeholders.getMemberNames()) {
            // The entry is created by its first name, so a key with an empty list gets no entry at
            // all.
            for (const std::string& name : Names(placeholders[key])) out.placeholders[key].insert(name);
        }
    }
    for (const std::string& name : Names(root["item_text_placeholders"]))
        out.itemTextPlaceholders.insert(name);
    out.noParticleAfter = StringMap(root["no_korean_particle_after"]);
    out.koreanParticles = Names(root["korean_particles"]);
    out.resources = Names(root["resources"]);
    out.spriteSheetResources = Names(root["sprite_sheet_resources"]);
    // A missing key reads as null, which has nothing to iterate and gives no families.
    for (const Json::Value& family : root["frame_families"]) {
        out.frameFamilies.push_back(
            {family["resource"].asString(), family["replace"].asString(), Names(family["with"])});
    }
    out.files = Names(root["files"]);
    out.sounds = Names(root["sounds"]);
    out.skills = Names(root["skills"]);
    out.skillRoot = root["skill_root"].asString();
    out.skillBranchTops = Names(root["skill_branch_tops"]);
    // A missing number reads as 0, which CheckTreeShape takes as no limit.
    out.skillTreeMaxDepth = root["skill_tree_max_depth"].asInt();
    out.skillTreeMaxRows = root["skill_tree_max_rows"].asInt();
    out.items = Names(root["items"]);
    out.itemEffects = StringMap(root["item_effects"]);
    out.itemEffectsNeeded = Names(root["item_effects_needed"]);
    out.miniEvents = Names(root["mini_events"]);
    out.miniEventWeeklyMinimum = root["mini_event_weekly_minimum"].asInt();
    out.endings = root["endings"].asInt();
    out.endingPagesMin = root["ending_pages_min"].asInt();
    out.endingPagesMax = root["ending_pages_max"].asInt();
    if (out.languages.empty()) {
        error = path + ": names no languages";
        return false;
    }
    return true;
}

}  // namespace content_check
