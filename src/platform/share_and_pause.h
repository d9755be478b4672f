#pragma once
// What the game does when the application goes to the background and comes back: a game
// the player has paused stays exactly as it is; otherwise the frame loop and the music
// stop, and start again on return.
#include <string>

void GameEnterBackground();
void GameEnterForeground();

// The two texts every share carries: "[<title>]" and "<title> <store link>".
struct ShareTexts {
    std::string subject;
    std::string body;
};
ShareTexts MakeShareTexts(const std::string& gameTitle, const std::string& storeLink);
// The store link this build was configured with.
const char* StoreLink();
