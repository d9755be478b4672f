// The steady player's skill plan: health and cheaper meals first, then the law (the trial)
// with the excuses that get him out of the office on time, then the rest of the law and
// the psychic road to a certain verdict, then more health.
#include "content/skill_data.h"
#include "state/game_data.h"
#include "state/skill.h"
#include "steady_policy.h"

namespace bot {
namespace {

struct Step {
    const char* skill;
    int level;  // learn it up to this level
};

constexpr Step kPlan[] = {
    {"S_PHYSICAL", 1}, {"S_HEALTH", 2},       {"S_LIFE", 1},    {"S_COOKING", 2},  {"S_KNOWLEDGE", 1},
    {"S_ACTING", 2},   {"S_LAW", 2},          {"S_HEALTH", 4},  {"S_ACTING", 4},   {"S_LAW", 5},
    {"S_MEDICAL", 1},  {"S_WELL", 2},         {"S_PSYCHIC", 1}, {"S_TELEPORT", 3}, {"S_COOKING", 4},
    {"S_HEALTH", 6},   {"S_MIND_CONTROL", 5}, {"S_ACTING", 5},  {"S_TELEPORT", 5}, {"S_WORK_LAW", 5},
    {"S_HEALTH", 10},  {"S_LAWYER", 5},       {"S_COOKING", 5}, {"S_MONEY", 1},    {"S_SAVE_MONEY", 5},
};

}  // namespace

Skill* SteadyPolicy::NextSkill(const GameData& game) {
    if (game.GetPlayerAsset(GameData::ASSET_EXTRA) < game.GetNextSkillPoint()) return nullptr;
    for (const Step& step : kPlan) {
        Skill* skill = game.FindSkill(step.skill);
        if (skill == nullptr || skill->GetLevel() >= step.level) continue;
        // A step that cannot be taken yet (its parent is missing) waits; the next one may not.
        if (skill->IsEnableLevelUp()) return skill;
    }
    return nullptr;
}

}  // namespace bot
