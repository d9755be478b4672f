// The ordinary answers of the daily cards, the shop over them, the police and the lottery.
#include <algorithm>
#include <climits>

#include "content/game_state.h"
#include "events/event_layer.h"
#include "events/lotto.h"
#include "state/game_data.h"
#include "ui/shopping_layer.h"

namespace {

// May be null here, and the helpers below each test for it, so an answer pressed without a game
// changes no assets.
GameData* Game() {
    return GameState::getGame();
}

// Null without a game and also when the game has no main screen attached; callers then skip the
// host's step but still close the card.
GameMainHost* Host() {
    GameData* game = Game();
    return game ? game->GetGameMain() : nullptr;
}

// Without a game this is 0, so the answers with a fixed price refuse with a warning.
int Money() {
    GameData* game = Game();
    return game ? game->GetPlayerAsset(GameData::ASSET_MONEY) : 0;
}

// Reckoned in 64 bits; the asset saturates at its bound.
void AddAsset(int id, int64_t amount) {
    // The clamp comes before the cast, which would otherwise lose the high bits: 2,500,000,000 is
    // passed on as 2,147,483,647.
    if (GameData* game = Game())
        game->AddPlayerAsset(id, static_cast<int32_t>(std::clamp<int64_t>(amount, INT32_MIN, INT32_MAX)));
}

void IncreaseSin() {
    if (GameData* game = Game()) game->IncreaseSin();
}

constexpr int kArrestEvent = ToInt(EventType::Arrest);
// Causes of death are plain numbers shared with whatever words the death text; the lost trial uses
// 3 in the same series.
constexpr int kDeathByArrest = 6;
constexpr int kDeathByFood = 7;

}  // namespace

// ---- the day's course

void EventLayer::AnswerTakeTaxi(Pressed) {
    // Ten is enough and nine is not. A refusal returns before Close, so the card stays and walking
    // can still be chosen.
    if (Money() <= 9) return Warn("NO_MONEY");
    if (GameMainHost* host = Host()) host->ChangeState(SPOT_TO_HOME, STATE_TAXI);
    Close();
}

void EventLayer::AnswerWalk(Pressed) {
    if (GameMainHost* host = Host()) host->ChangeState(SPOT_TO_HOME, STATE_WALK);
    Close();
}

void EventLayer::AnswerFollow(Pressed) {
    if (GameMainHost* host = Host()) host->DrinkTime();
    Close();
}

// Serves both the software and the blackout cards.
void EventLayer::SoftwareRun(Pressed) {
    if (GameMainHost* host = Host()) host->PrepareToLeave(false);
    Close();
}

void EventLayer::SleepToNight(Pressed) {
    if (GameMainHost* host = Host()) host->FinishDay();
    Close();
    PlayEffect("ZZZ");
}

// The ten points of health were already taken when the card was built; this settles the
// consequence.
void EventLayer::DamageByFood(Pressed) {
    if (GameData* game = Game()) {
        // Recovery gets its chance before the death test, so a worker it restores does not die.
        game->TryAutoRecover();
        GameMainHost* host = Host();
        if (game->IsDie() && host != nullptr) host->Die(kDeathByFood);
    }
    Close();
}

// ---- money, health and points

void EventLayer::EatYogurt(Pressed) {
    if (GameData* game = Game()) game->AddHealth(100);
    IncreaseSin();
    Close();
}

// Swaps money for the other asset one to one, using the amount that PrepareCard set with the card.
// With 100 on offer, 99 in hand is refused.
void EventLayer::BuyLoan(Pressed) {
    if (Money() < amount) return Warn("NO_MONEY");
    AddAsset(GameData::ASSET_KALVEXA, amount);
    // Widened before the sign is changed, so the negation cannot overflow an int.
    AddAsset(GameData::ASSET_MONEY, -int64_t{amount});
    Close();
}

void EventLayer::ReceiveMiracleMoney(Pressed) {
    AddAsset(GameData::ASSET_MONEY, amount);
    IncreaseSin();
    Close();
}

void EventLayer::ExtraToMoney(Pressed) {
    if (GameData* game = Game()) {
        // The points are read before they are zeroed, and held in 64 bits so the product fits: 12
        // points give 60 money.
        int64_t points = game->GetPlayerAsset(GameData::ASSET_EXTRA);
        game->SetPlayerAsset(GameData::ASSET_EXTRA, 0);
        AddAsset(GameData::ASSET_MONEY, 5 * points);
    }
    Close();
}

void EventLayer::BuySansam(Pressed) {
    // Exactly 100 is accepted and leaves 0. The price is also written into the answer by
    // PrepareCard, so change both together.
    if (Money() <= 99) return Warn("NO_MONEY");
    AddAsset(GameData::ASSET_MONEY, -100);
    AddAsset(GameData::ASSET_EXTRA_HEALTH, 5);
    Close();
}

void EventLayer::BuyHerb(Pressed) {
    if (Money() <= 9) return Warn("NO_MONEY");
    AddAsset(GameData::ASSET_MONEY, -10);
    if (GameData* game = Game()) game->RecoverHealth();
    Close();
}

void EventLayer::WishMoney(Pressed) {
    AddAsset(GameData::ASSET_MONEY, 100);
    Close();
}

void EventLayer::WishExtra(Pressed) {
    AddAsset(GameData::ASSET_EXTRA, 20);
    Close();
}

void EventLayer::GetWallet(Pressed) {
    AddAsset(GameData::ASSET_MONEY, 100);
    IncreaseSin();
    Close();
}

// ---- the shop, over the merchant's card or the weekend

void EventLayer::BuyFromMerchant(Pressed) {
    OpenShop();
}

void EventLayer::OpenShop() {
    // Closing the shop returns to what is under it: the card, whose other answer closes
    // the event, or the weekend, where another choice is still to be made.
    auto shop = ShoppingLayer::create();
    if (!shop) return;
    shop->SetPosition(0, 0);
    // Filled before it is attached. It goes on the layer itself at order 100, not into the
    // content, so the card below is untouched.
    shop->Refresh();
    AddChild(shop, 100);
}

// ---- the police

void EventLayer::RunFromPolice(Pressed pressed) {
    // BossBlock only schedules the next step, so the two callbacks set after it are in place
    // before the excuse is judged. They replace the event's own.
    BossBlock(pressed);
    onSuccess = [this] { RunFromPoliceSuccess(); };
    onFailure = [this] { RunFromPoliceFail(); };
}

void EventLayer::RunFromPoliceSuccess() {
    if (GameMainHost* host = Host()) host->PrepareToLeave(false);
}

void EventLayer::RunFromPoliceFail() {
    // The arrest is queued as an event of its own; its card then leads to Punish.
    if (GameMainHost* host = Host()) host->AddEvent(kArrestEvent, -1);
}

void EventLayer::SurrenderToPolice(Pressed) {
    // Surrender ends like a failed escape. The arrest is queued before the card closes, so it is
    // already waiting when the layer is done.
    RunFromPoliceFail();
    Close();
}

void EventLayer::Punish(Pressed) {
    if (GameMainHost* host = Host()) host->Die(kDeathByArrest);
    Close();
}

// ---- the lottery

std::string EventLayer::DrawLotto() {
    GameData* game = Game();
    // Only the text of the draw is used here; without a game it is empty.
    return game ? lotto::Draw(*game).text : std::string();
}

void EventLayer::DrawPrize(std::string& text, int64_t& total, const char* key, int count, int prize) {
    lotto::DrawPrize(text, total, key, count, prize);
}
