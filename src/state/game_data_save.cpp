#include "state/game_data.h"

// The save file's view of the run is written together with the save slot container;
// until then a run neither writes nor reads anything here.
void GameData::LoadCore(Json::Value& root) {}

void GameData::SaveCore(Json::Value& root, Json::Value& info) {}
