/*
 * Answers questions about one skill by setting its level against its catalogue record and, through
 * the owning game, against its prerequisite and the points in hand.
 */
#include "state/skill.h"

#include <cstring>

#include "content/skill_data.h"
#include "state/game_data.h"

void Skill::LevelUp() {
    if (level < data->GetMax()) ++level;
}

bool Skill::IsMaster() const {
    return level >= data->GetMax();
}

Skill* Skill::GetNeedSkill() const {
    SkillData* need = data->GetNeedSkill();
    if (need == nullptr || owner == nullptr) return nullptr;
    return owner->FindSkill(need);
}

bool Skill::IsLock() const {
    SkillData* need = data->GetNeedSkill();
    if (need == nullptr || std::strcmp(need->GetID(), "S_ROOT") == 0) return false;
    Skill* needSkill = GetNeedSkill();
    // A prerequisite that cannot be looked up, for want of an owner or a match, counts as
    // unlearned and locks the skill.
    return needSkill == nullptr || needSkill->GetLevel() == 0;
}

bool Skill::IsEnableLevelUp() const {
    if (level >= data->GetMax() || owner == nullptr) return false;
    return owner->GetPlayerAsset(GameData::ASSET_EXTRA) >= owner->GetNextSkillPoint();
}
