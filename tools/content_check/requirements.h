#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace content_check {

// A resource that names one picture per value: its path with the first `replace` swapped for a value.
struct FrameFamily {
    std::string resource;
    std::string replace;
    std::vector<std::string> values;
};

// What the game's code names, read from tools/content-requirements.json.
struct Requirements {
    std::vector<std::string> languages;
    std::vector<std::string> texts;
    std::set<std::string> koreanOnlyTexts;
    std::map<std::string, std::set<std::string>> placeholders;
    std::set<std::string> itemTextPlaceholders;
    std::map<std::string, std::string> noParticleAfter;
    std::vector<std::string> koreanParticles;
    std::vector<std::string> resources;
    std::vector<std::string> spriteSheetResources;
    std::vector<FrameFamily> frameFamilies;
    std::vector<std::string> files;
    std::vector<std::string> sounds;
    std::vector<std::string> skills;
    std::string skillRoot;
    std::vector<std::string> skillBranchTops;
    int skillTreeMaxDepth = 0;
    int skillTreeMaxRows = 0;
    std::vector<std::string> items;
    std::map<std::string, std::string> itemEffects;
    std::vector<std::string> itemEffectsNeeded;
    std::vector<std::string> miniEvents;
    int miniEventWeeklyMinimum = 0;
    int endings = 0;
    int endingPagesMin = 0;
    int endingPagesMax = 0;
};

// Reads the list; false with a message in error when the file is absent or malformed.
bool LoadRequirements(const std::string& path, Requirements& out, std::string& error);

}  // namespace content_check
