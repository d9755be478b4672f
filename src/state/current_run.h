#pragma once
// The run in play and its main screen, reached the same way by every rule and screen.
class GameData;
class GameMainHost;

namespace current {

// The run in play; null between runs.
GameData* Run();
// The main screen of the run in play (or a test's own host); null when there is none.
GameMainHost* MainScreen();

}  // namespace current
