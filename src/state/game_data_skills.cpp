#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>

#include "content/skill_data.h"
#include "state/game_data.h"

namespace {
const char* const kRootSkill = "S_ROOT";
const char* const kCrimeBranch = "S_Z_CRIME";
const char* const kPsychicBranch = "S_PSYCHIC";
}  // namespace

Skill* GameData::FindSkill(std::string_view id) const {
    auto found = skillByID.find(id);
    return found == skillByID.end() ? nullptr : found->second;
}

Skill* GameData::FindSkill(const SkillData* data) const {
    auto found = skillByData.find(data);
    return found == skillByData.end() ? nullptr : found->second;
}

int GameData::GetSkillLevel(std::string_view id) const {
    Skill* skill = FindSkill(id);
    return skill == nullptr ? 0 : skill->GetLevel();
}

bool GameData::IsSkillMaster(std::string_view id) const {
    Skill* skill = FindSkill(id);
    return skill != nullptr && skill->IsMaster();
}

int GameData::GetTotalSkillLevel() const {
    int64_t total = 0;
    for (const auto& skill : skills) total += skill->GetLevel();
    return static_cast<int>(std::max<int64_t>(INT32_MIN, std::min<int64_t>(INT32_MAX, total)));
}

int GameData::GetNextSkillPoint(int levels) {
    return static_cast<int>(std::max<int64_t>(INT32_MIN, std::min<int64_t>(5 * int64_t{levels} + 5, 50)));
}

int GameData::GetTotalSkillPoint() const {
    // The first nine levels cost 5, 10, ... 45; every level after them costs 50.
    int64_t levels = GetTotalSkillLevel();
    if (levels <= 0) return 0;
    int64_t cheap = std::min<int64_t>(levels, 9);
    int64_t total = 5 * cheap * (cheap + 1) / 2 + 50 * (levels - cheap);
    return static_cast<int>(std::min<int64_t>(total, INT32_MAX));
}

Skill* GameData::GetRootSkill(Skill* skill) const {
    if (skill == nullptr) return nullptr;
    // Bounded by the number of skills, so a prerequisite loop in the content cannot hang.
    for (size_t steps = 0; steps < skills.size(); ++steps) {
        Skill* need = skill->GetNeedSkill();
        if (need == nullptr || std::strcmp(need->GetData()->GetID(), kRootSkill) == 0) break;
        skill = need;
    }
    return skill;
}

namespace {
// Summed in 64 bits: two branches of huge levels from a damaged save must not wrap.
std::map<std::string, int64_t> BranchTotals(const GameData& game) {
    std::map<std::string, int64_t> totals;
    for (const auto& skill : game.GetSkillList()) {
        Skill* top = game.GetRootSkill(skill.get());
        totals[top->GetData()->GetID()] += skill->GetLevel();
    }
    return totals;
}
}  // namespace

std::string GameData::GetTopSkill() const {
    std::string best;
    int64_t bestTotal = 0;
    // Ascending IDs and a strict comparison: a tie goes to the smaller ID.
    for (const auto& entry : BranchTotals(*this)) {
        if (entry.second > bestTotal) {
            best = entry.first;
            bestTotal = entry.second;
        }
    }
    return best;
}

int GameData::GetPsychicPoint() const {
    std::map<std::string, int64_t> totals = BranchTotals(*this);
    auto found = totals.find(kPsychicBranch);
    if (found == totals.end()) return 0;
    return static_cast<int>(std::max<int64_t>(INT32_MIN, std::min<int64_t>(INT32_MAX, found->second)));
}

bool GameData::LevelUpSkill(Skill* skill) {
    if (skill == nullptr || !skill->IsEnableLevelUp()) return false;
    // Negated in 64 bits: the price of a run of negative levels can be the lowest int.
    int64_t price = GetNextSkillPoint();
    AddPlayerAsset(ASSET_EXTRA, static_cast<int32_t>(std::min<int64_t>(INT32_MAX, -price)));
    skill->LevelUp();
    if (std::strcmp(GetRootSkill(skill)->GetData()->GetID(), kCrimeBranch) == 0) IncreaseSin();
    return true;
}
