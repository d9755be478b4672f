/*
 * Looks a cause up in a fixed table pairing it with an experience and a skill asset, then changes
 * those in the game state. Only a win turns experience into a level.
 */
#include "events/boss_training.h"

#include "state/game_data.h"

namespace {

struct Training {
    int cause;
    int experience;
    int skill;
};

const Training kTraining[] = {
    {2, GameData::ASSET_BOSS_SKILL1_EXP, GameData::ASSET_BOSS_SKILL1},
    {3, GameData::ASSET_BOSS_SKILL2_EXP, GameData::ASSET_BOSS_SKILL2},
    {4, GameData::ASSET_BOSS_SKILL3_EXP, GameData::ASSET_BOSS_SKILL3},
    {5, GameData::ASSET_BOSS_SKILL4_EXP, GameData::ASSET_BOSS_SKILL4},
    {7, GameData::ASSET_BOSS_SKILL5_EXP, GameData::ASSET_BOSS_SKILL5},
    {8, GameData::ASSET_TOLERANCE_EXP, GameData::ASSET_TOLERANCE},
};

}  // namespace

// Leaves both outputs untouched when it returns false.
bool BossTrainingAssets(int cause, int& experience, int& skill) {
    for (const Training& row : kTraining) {
        if (row.cause == cause) {
            experience = row.experience;
            skill = row.skill;
            return true;
        }
    }
    return false;
}

bool TrainBossAfterWin(GameData& game, int cause) {
    int experience = 0, skill = 0;
    if (!BossTrainingAssets(cause, experience, skill)) return false;
    game.AddPlayerAsset(experience, 3);
    // Read after the addition: 5 becomes 8 and waits, while 8 becomes 11 and levels up, losing the
    // surplus.
    if (game.GetPlayerAsset(experience) < 9) return false;
    game.AddPlayerAsset(skill, 1);
    game.SetPlayerAsset(experience, 0);
    return true;
}

void TrainBossAfterLoss(GameData& game, int cause) {
    int experience = 0, skill = 0;
    // A loss may bring the experience to 9 without a level; the next win grants it.
    if (BossTrainingAssets(cause, experience, skill)) game.AddPlayerAsset(experience, 1);
}
