// The steady player's next skill: the first step of his plan (steady_aim.cpp) that is not
// yet learned and can be learned now. A skill whose parent he has not learned is locked: the
// skill screen would only answer its icon with a notice, so he never asks for one.
#include "content/skill_data.h"
#include "state/game_data.h"
#include "state/skill.h"
#include "steady_aim.h"
#include "steady_policy.h"

namespace bot {

Skill* SteadyPolicy::NextSkill(const GameData& game, int target) {
    if (game.GetPlayerAsset(GameData::ASSET_EXTRA) < game.GetNextSkillPoint()) return nullptr;
    for (const PlanStep& step : PlanFor(target)) {
        Skill* skill = game.FindSkill(step.skill);
        if (skill == nullptr || skill->GetLevel() >= step.level) continue;
        // A step that cannot be taken yet (its parent is missing) waits; the next one may not.
        if (!skill->IsLock() && skill->IsEnableLevelUp()) return skill;
    }
    return nullptr;
}

}  // namespace bot
