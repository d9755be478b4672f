// The steady player's skill plan: cheaper meals first (every level of cooking saves a
// meal's worth a day), the excuse that gets him out of the office on time, the office work
// that takes the first rise of the work load (the dung of week 9) off the desk, then the law
// that makes the trial certain; after the trial's odds are in, more health and pay.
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
    {"S_LIFE", 1},     {"S_COOKING", 2}, {"S_KNOWLEDGE", 1}, {"S_ACTING", 2},   {"S_COOKING", 5},
    {"S_OA", 2},       {"S_LAW", 5},     {"S_WORK_LAW", 1},  {"S_LAWYER", 5},   {"S_ACTING", 4},
    {"S_PHYSICAL", 1}, {"S_HEALTH", 4},  {"S_OA", 4},        {"S_WORK_LAW", 5}, {"S_HEALTH", 10},
    {"S_SWEEP", 1},    {"S_SLEEP", 4},   {"S_STOMACH", 5},   {"S_ACTING", 5},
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
