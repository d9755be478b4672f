#pragma once
// What the skill screen's help panel says about one skill: its name, level and maximum,
// then its help text with the numbers it promises at the current level worked out from
// the run. The rules themselves act where the skills take effect; these are their words.
#include <string>

class Skill;
class GameData;

// "[name Lv.level/max]" and a line break, then the help text with "{NUMBER}" (and, for
// "S_SAVE_MONEY", "{MONEY}") filled in.
std::string SkillHelpText(const Skill& skill, const GameData& game);

// Just the help text with its numbers, without the heading.
std::string SkillHelpBody(const Skill& skill, const GameData& game);
