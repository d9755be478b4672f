// The boss stepping in, his level-up, the trial and the ways to finish him.
#include "events/event_layer.h"

#include "content/game_state.h"
#include "state/game_data.h"

void EventLayer::BossBlock(Pressed) {
    ShowCause();
}
void EventLayer::BossCall() {
    ShowCallCause();
}
void EventLayer::CallToCompany(Pressed) {
    BossCall();
    onSuccess = [this] { OffWork(); };
}
void EventLayer::OffWork() {
    GameData* game = GameState::getGame();
    if (game && game->GetGameMain()) game->GetGameMain()->OffDay();
}
void EventLayer::BossLevelUpAnimation1() {}
void EventLayer::BossLevelUpAnimation2() {}
void EventLayer::AccuseCheck() {
    Dismiss();
}
void EventLayer::AccuseYes(Pressed) {}
void EventLayer::AccuseNo(Pressed) {
    Dismiss();
}
void EventLayer::FinishHim() {}
void EventLayer::EndingBegin(Pressed) {}
void EventLayer::Lose() {
    Die(3);
}
void EventLayer::HammerEffect() {
    PlayEffect("HAMMER");
}
void EventLayer::FinishHimEffect() {
    PlayEffect("FINISH_HIM");
}
