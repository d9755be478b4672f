/*
 * Turns an excuse into its chance out of six and decides whether the worker may choose it. Chance
 * picks the rule by cause: fixed values for illness and no excuse, a search of the relatives or
 * the bag for those two, and the kContests table for the rest. The results depend on the GameData
 * passed in, which is only read.
 */
#include "events/excuse_odds.h"

#include <algorithm>

#include "content/game_state.h"
#include "content/item.h"
#include "content/skill_data.h"
#include "content/text_assembly.h"
#include "state/game_data.h"

namespace excuse {
namespace {

const Contest kContests[] = {
    {CAUSE_ACTING, "S_ACTING", GameData::ASSET_BOSS_SKILL1, GameData::ASSET_BOSS_SKILL1_EXP},
    {CAUSE_COIN, "S_THROW_COIN", GameData::ASSET_BOSS_SKILL2, GameData::ASSET_BOSS_SKILL2_EXP},
    {CAUSE_TELEPORT, "S_TELEPORT", GameData::ASSET_BOSS_SKILL3, GameData::ASSET_BOSS_SKILL3_EXP},
    {CAUSE_AFTER_IMAGE, "S_AFTER_IMAGE", GameData::ASSET_BOSS_SKILL4, GameData::ASSET_BOSS_SKILL4_EXP},
    {CAUSE_THREAT, "S_THREAT", GameData::ASSET_BOSS_SKILL5, GameData::ASSET_BOSS_SKILL5_EXP},
    {CAUSE_ANESTHESIA, "S_ANESTHESIA", GameData::ASSET_TOLERANCE, GameData::ASSET_TOLERANCE_EXP},
};

// Takes 64 bits so that a caller's sum is cut to 0..6 before it is narrowed. NeededFace relies on
// that range to stay within 1 to 7.
int Clamped(int64_t chance) {
    return static_cast<int>(std::clamp<int64_t>(chance, 0, kFaces));
}

}  // namespace

const Contest* FindContest(int cause) {
    for (const Contest& contest : kContests) {
        if (contest.cause == cause) return &contest;
    }
    return nullptr;
}

int ContestChance(const GameData& game, int cause) {
    const Contest* contest = FindContest(cause);
    if (contest == nullptr) return 0;
    // Equal levels give 3; level 2 against 4 gives 2 - 4 + 3 = 1. Widening the first operand makes
    // the whole sum 64-bit.
    return Clamped(int64_t{game.GetSkillLevel(contest->skill)} - game.GetPlayerAsset(contest->bossLevel) + 3);
}

// 52 gives 12 / 10 + 1 = 2, 30 gives -1 + 1 = 0, and 90 is the first age to reach six.
int RelativeChance(int age) {
    // Truncated toward zero: 31 to 39 still give one.
    return Clamped(int64_t{age - 40} / 10 + 1);
}

int BestRelativeChance(const GameData& game) {
    int best = 0;
    for (const auto& relative : game.GetRelativeList())
        best = std::max(best, RelativeChance(relative->GetAge()));
    return best;
}

int ItemChance(const GameData& game) {
    for (const auto& asset : game.GetItemList()) {
        if (asset->GetCount() > 0 && asset->GetData()->GetEffect() == ITEM_EFFECT_DOLL) return kFaces;
    }
    return 0;
}

int Chance(const GameData& game, int cause) {
    switch (cause) {
        case CAUSE_RELATIVE:
            return BestRelativeChance(game);
        case CAUSE_ITEM:
            return ItemChance(game);
        case CAUSE_SICK:
            return kSickChance;
        case CAUSE_NO:
            return 0;
        // Numbers outside the table land here too and get 0, since FindContest returns null for
        // them.
        default:
            return ContestChance(game, cause);
    }
}

// Skills are looked up before the fixed words. An unknown requirement is refused with an empty
// reason. "ITEM" accepts anything held, so that excuse can be offered while ItemChance still gives
// 0.
bool IsOffered(const GameData& game, const std::string& requirement, std::string& reason) {
    GameState& state = GameState::getInstance();
    reason.clear();
    if (Skill* skill = game.FindSkill(requirement)) {
        if (skill->GetLevel() > 0) return true;
        reason = state.GetSystemString("NEED_SKILL");
        ReplaceString(reason, "{SKILL}", skill->GetData()->GetName());
        return false;
    }
    if (requirement == "NONE") return true;
    if (requirement == "RELATIVE") {
        if (!game.GetRelativeList().empty()) return true;
        reason = state.GetSystemString("NO_RELATIVE");
    } else if (requirement == "ITEM") {
        if (game.GetTotalItemCount() > 0) return true;
        reason = state.GetSystemString("NO_ITEM_SHORT");
    }
    return false;
}

}  // namespace excuse
