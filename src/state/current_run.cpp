// The catalogue owns the current run, but only the run's folder knows what a run is: the
// catalogue's own files never include it, and the members that make and destroy runs live
// here.
#include "content/game_state.h"
#include "state/game_data.h"

// Making and destroying a GameState makes and destroys its hold on the run.
GameState::GameState() = default;

// The run points into the records, so it goes first.
GameState::~GameState() {
    game.reset();
}

void GameState::CreateGame() {
    game.reset();
    game.reset(new GameData());
    game->Init();
}

void GameState::DeleteGame() {
    game.reset();
}
