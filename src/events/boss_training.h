#pragma once
// How the boss learns from a confrontation: a win with an excuse adds 3 to his experience
// with it, a loss adds 1; a win that brings the experience to 9 or more raises his matching
// skill by one and starts the experience again from 0. Causes without a contest (the sick
// excuse, "no", a relative, an item) teach him nothing.
class GameData;

// The boss's experience and skill assets for an excuse; false for a cause that trains nothing.
bool BossTrainingAssets(int cause, int& experience, int& skill);
// After the worker won with the excuse; true when the boss levelled up.
bool TrainBossAfterWin(GameData& game, int cause);
// After the worker lost with it.
void TrainBossAfterLoss(GameData& game, int cause);
