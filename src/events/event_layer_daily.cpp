// The ordinary answers of the daily cards, the weekend, the lottery and the police.
#include "events/event_layer.h"

void EventLayer::AnswerTakeTaxi(Pressed) {
    Close();
}
void EventLayer::AnswerWalk(Pressed) {
    Close();
}
void EventLayer::AnswerFollow(Pressed) {
    Close();
}
void EventLayer::EatYogurt(Pressed) {
    Close();
}
void EventLayer::BuyLoan(Pressed) {
    Close();
}
void EventLayer::SoftwareRun(Pressed) {
    Close();
}
void EventLayer::BuyFromMerchant(Pressed) {
    Close();
}
void EventLayer::DamageByFood(Pressed) {
    Close();
}
void EventLayer::SleepToNight(Pressed) {
    Close();
}
void EventLayer::RunFromPolice(Pressed) {
    Close();
}
void EventLayer::RunFromPoliceSuccess() {}
void EventLayer::RunFromPoliceFail() {}
void EventLayer::SurrenderToPolice(Pressed) {
    Close();
}
void EventLayer::ReceiveMiracleMoney(Pressed) {
    Close();
}
void EventLayer::Punish(Pressed) {
    Close();
}
void EventLayer::ExtraToMoney(Pressed) {
    Close();
}
void EventLayer::BuySansam(Pressed) {
    Close();
}
void EventLayer::BuyHerb(Pressed) {
    Close();
}
void EventLayer::WishMoney(Pressed) {
    Close();
}
void EventLayer::WishExtra(Pressed) {
    Close();
}
void EventLayer::GetWallet(Pressed) {
    Close();
}

void EventLayer::ShowWeekend() {
    Close();
}
void EventLayer::CreateWeekendAction(engine::DrawNode*, engine::Menu*, const char*, const char*, int, float,
                                     float) {}
void EventLayer::WeekendSelection(Pressed) {
    Close();
}
void EventLayer::SimpleEvent(const std::string&, const std::string&) {
    Close();
}
void EventLayer::NewRelative() {}
void EventLayer::NewDoll() {}
void EventLayer::NewMedicine() {}

std::string EventLayer::DrawLotto() {
    return "";
}
void EventLayer::DrawPrize(std::string&, int64_t&, const char*, int, int) {}
