/*
 * Looks the cause up among the excuse contests and applies the result to the two assets named
 * there, so an unknown cause leaves the run untouched.
 */
#include "events/boss_training.h"

#include "events/excuse_odds.h"
#include "state/game_data.h"

bool BossTrainingAssets(int cause, int& experience, int& skill) {
    const excuse::Contest* contest = excuse::FindContest(cause);
    if (contest == nullptr) return false;
    experience = contest->bossExperience;
    skill = contest->bossLevel;
    return true;
}

bool TrainBossAfterWin(GameData& game, int cause) {
    int experience = 0, skill = 0;
    if (!BossTrainingAssets(cause, experience, skill)) return false;
    game.AddPlayerAsset(experience, 3);
    // From 8 a win gives 11, and the 2 points past 9 are lost in the reset.
    if (game.GetPlayerAsset(experience) < 9) return false;
    game.AddPlayerAsset(skill, 1);
    game.SetPlayerAsset(experience, 0);
    return true;
}

void TrainBossAfterLoss(GameData& game, int cause) {
    int experience = 0, skill = 0;
    if (BossTrainingAssets(cause, experience, skill)) game.AddPlayerAsset(experience, 1);
}
