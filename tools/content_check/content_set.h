#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "tools/content_check/report.h"

namespace content_check {

struct ItemRecord {
    std::string id, content, type, effect, image, skill;
    int cost = 0, value = 0, skillLevel = 0;
};

struct SkillRecord {
    std::string id, need, image;
    int max = 0;
};

struct MiniEventRecord {
    std::string id, caseName;
    int time = 0, percent = 0;
};

struct EndingPage {
    int ending = 0;
    std::string text, sound, picture;
    int textSize = 0;
    double delay = 0;
};

struct LanguageRecord {
    std::string id, uiPlist;
};

// One content file: whether it was there, and its elements once read.
enum class FileState { Missing, Invalid, Read };

// Everything under <content>/data, read without the game's code so the checker can run on its own.
struct ContentSet {
    std::string root;  // the content root, ending in '/'

    FileState systemState = FileState::Missing;
    std::map<std::string, std::map<std::string, std::string>> texts;  // key -> language -> text

    FileState resourceState = FileState::Missing;
    std::map<std::string, std::string> resources;  // ID -> PATH

    FileState soundState = FileState::Missing;
    std::map<std::string, std::string> sounds;  // name -> path without ".ogg"

    FileState languageState = FileState::Missing;
    std::vector<LanguageRecord> languages;

    FileState itemState = FileState::Missing;
    std::vector<ItemRecord> items;
    FileState skillState = FileState::Missing;
    std::vector<SkillRecord> skills;
    FileState miniEventState = FileState::Missing;
    std::vector<MiniEventRecord> miniEvents;
    FileState endingState = FileState::Missing;
    std::vector<EndingPage> endings;

    std::string Path(const std::string& relative) const { return root + relative; }
    const SkillRecord* FindSkill(const std::string& id) const;
};

// Reads the eight files. Malformed elements and duplicate IDs are reported as they are met; the
// languages are those the text file is expected to carry.
ContentSet LoadContent(const std::string& contentDir, const std::vector<std::string>& languages,
                       Report& report);

}  // namespace content_check
