#include "state/current_run.h"

#include "content/game_state.h"
#include "state/game_data.h"

namespace current {

GameData* Run() {
    return GameState::getGame();
}

GameMainHost* MainScreen() {
    GameData* run = Run();
    return run ? run->GetGameMain() : nullptr;
}

}  // namespace current
