// The cards: what each one changes while it is built and what its answers change, in one
// table of every event type shown as a card.
#include "events/card_rules.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <deque>

#include "content/game_state.h"
#include "content/item.h"
#include "content/text_assembly.h"
#include "events/lotto.h"
#include "state/game_data.h"
#include "state/random.h"

namespace cards {
namespace {

// The amounts the cards name in their texts and their answers change.
constexpr int kHouseFeeRise = 10;
constexpr int kSalesPitchCost = 10;
constexpr int kFoodPoisonDamage = 10;
constexpr int kShareMove = 10;
// Serves only as the least money the taxi answer asks for; TakeTaxiHome debits nothing.
constexpr int kTaxiFare = 10;
constexpr int kYogurtHealth = 100;
// One constant sets the price shown, the money asked for and both amounts BuyLoan moves, so they
// change together. The sansam and herb prices are shared in the same way.
constexpr int kLoan = 100;
constexpr int kMiracleMoney = 100;
constexpr int kMoneyPerLeisurePoint = 5;
constexpr int kChairPoints = 5;
constexpr int kLuckyPoints = 10;
constexpr int kSansamPrice = 100;
constexpr int kSansamExtraHealth = 5;
constexpr int kHerbPrice = 10;
constexpr int kWishedMoney = 100;
constexpr int kWishedPoints = 20;
constexpr int kWalletMoney = 100;

std::string Money(int amount, GameState::MONEY_FORMAT format) {
    return GameState::MoneyUnit(amount, format);
}

// A money amount too large for the game's money texts shows as the largest one.
int Saturate(int64_t amount) {
    // The clamp comes before the narrowing cast, so 3,000,000,000 turns into 2,147,483,647 and not
    // a wrapped value. The template argument is spelled out because the bounds are int and the
    // amount is not.
    return static_cast<int>(std::clamp<int64_t>(amount, INT_MIN, INT_MAX));
}

// Reckoned in 64 bits; the asset saturates at its bound.
void AddAsset(GameData& game, int id, int64_t amount) {
    game.AddPlayerAsset(id, Saturate(amount));
}

// These rules allow for a null result: each caller tests it, and without a main screen the host's
// step is skipped while the rest of the rule still runs.
GameMainHost* Host(GameData& game) {
    return game.GetGameMain();
}

// ---- what the cards change while they are built

void HarderWork(GameData& game, const EventData&, Face&) {
    // Applied on building the card, before any tap, which is why the dung, summer and winter rows
    // have an answer that only closes.
    game.AddPlayerAsset(GameData::ASSET_WORK_DIFFICULT, 1);
}

void EasierWork(GameData& game, const EventData&, Face&) {
    game.AddPlayerAsset(GameData::ASSET_WORK_DIFFICULT, -1);
}

void RaiseHouseFee(GameData& game, const EventData&, Face& face) {
    // The fee goes up first because the text quotes the asset read back: a fee of 50 is raised to
    // 60 and the card says 60.
    game.AddPlayerAsset(GameData::ASSET_HOUSE_FEE, kHouseFeeRise);
    ReplaceString(face.text, "{MONEY}",
                  Money(game.GetPlayerAsset(GameData::ASSET_HOUSE_FEE), GameState::SIGN_NONE));
}

void OfferLoan(GameData&, const EventData&, Face& face) {
    // The answers already hold their texts when a preparation runs, so the placeholder is there to
    // fill. Index 0 is the first answer in the card's row; the money itself moves later, in
    // BuyLoan.
    ReplaceString(face.answers[0], "{MONEY}", Money(kLoan, GameState::SIGN_NONE));
}

// Charged whether or not the worker has the money: the card offers no choice, so no price check
// comes before it and the balance may drop below zero.
void PayTheSalesman(GameData& game, const EventData&, Face& face) {
    ReplaceString(face.text, "{MONEY}", Money(-kSalesPitchCost, GameState::SIGN_MINUS));
    game.AddPlayerAsset(GameData::ASSET_MONEY, -kSalesPitchCost);
}

void FallIll(GameData& game, const EventData&, Face&) {
    if (GameMainHost* host = Host(game)) host->Sick();
}

// Only the health is taken here. Whether the worker dies of it is settled by SufferFoodPoisoning
// on the OK answer, so the card can be read first.
void EatBadFood(GameData& game, const EventData&, Face& face) {
    ReplaceString(face.text, "{HP}", kFoodPoisonDamage);
    game.AddHealth(-kFoodPoisonDamage);
}

// One share, drawn, moves by ten; a falling one stays at 1 at least.
void MoveShare(GameData& game, int direction, Face& face) {
    // One index picks both the asset and the name: 0 stands for ASSET_STOCK1 and the text
    // ITEM_STOCK1. The share assets must therefore keep consecutive numbers in the order of those
    // texts.
    int i = GameRand(GameData::kStockCount);
    int asset = GameData::ASSET_STOCK1 + i;
    int price = game.GetPlayerAsset(asset);
    // A rise is added in 64 bits so that it cannot overflow. A fall from 25 gives 15, while one
    // from 8 gives -2 and is lifted to 1.
    game.SetPlayerAsset(
        asset, direction > 0 ? Saturate(int64_t{price} + kShareMove) : std::max(price - kShareMove, 1));
    // The text names the price the share now has: a rise past the largest price stops there.
    ReplaceString(face.text, "{COMPANY}", Text(("ITEM_STOCK" + std::to_string(i + 1)).c_str()));
    ReplaceString(face.text, "{MONEY1}", Money(price, GameState::SIGN_MINUS));
    ReplaceString(face.text, "{MONEY2}", Money(game.GetPlayerAsset(asset), GameState::SIGN_MINUS));
}

void ShareUp(GameData& game, const EventData&, Face& face) {
    MoveShare(game, 1, face);
}

void ShareDown(GameData& game, const EventData&, Face& face) {
    MoveShare(game, -1, face);
}

void OfferMiracleMoney(GameData&, const EventData&, Face& face) {
    ReplaceString(face.answers[0], "{MONEY}", Money(kMiracleMoney, GameState::SIGN_MINUS));
}

void NameTheBounty(GameData&, const EventData& event, Face& face) {
    ReplaceString(face.text, "{MONEY}", Money(event.value, GameState::SIGN_MINUS));
}

void ShowStolenItem(GameData&, const EventData& event, Face& face) {
    const Item* stolen = GameState::getInstance().GetItem(event.text);
    if (stolen == nullptr) {
        // An ID that finds no item leaves nothing to name, so the face is marked as not to be
        // shown and the placeholder stays unfilled.
        face.shown = false;
        return;
    }
    ReplaceString(face.text, "{ITEM}", stolen->GetName());
    face.itemPicture = std::string("#") + stolen->GetImagePath();
}

void OpenPresent(GameData& game, const EventData&, Face&) {
    game.RecoverHealth();
    game.SetPlayerAsset(GameData::ASSET_HUNGRY, 0);
}

// The working day is the default: it is set while the card is built, so the closing answer needs
// no effect. Winning the argument by phone runs TakeTheDayOff afterwards, which must come second
// to have the last word.
void CallInOnTheWeekend(GameData& game, const EventData&, Face&) {
    if (GameMainHost* host = Host(game)) host->WorkDay();
}

// A quotation only: 12 points show as 60 in money. SellLeisurePoints works the sum out again from
// the points held when the answer is taken, so both must use the same rate.
void OfferPointsForMoney(GameData& game, const EventData&, Face& face) {
    int points = game.GetPlayerAsset(GameData::ASSET_EXTRA);
    ReplaceString(face.text, "{POINT}", points);
    ReplaceString(face.text, "{MONEY}",
                  Money(Saturate(int64_t{points} * kMoneyPerLeisurePoint), GameState::SIGN_NONE));
}

void FindAChair(GameData& game, const EventData&, Face&) {
    game.AddPlayerAsset(GameData::ASSET_EXTRA, kChairPoints);
}

void HitTheJackpot(GameData& game, const EventData&, Face&) {
    game.AddPlayerAsset(GameData::ASSET_EXTRA, kLuckyPoints);
}

void OfferSansam(GameData&, const EventData&, Face& face) {
    ReplaceString(face.answers[0], "{MONEY}", Money(kSansamPrice, GameState::SIGN_MINUS));
}

void OfferHerb(GameData&, const EventData&, Face& face) {
    ReplaceString(face.answers[0], "{MONEY}", Money(kHerbPrice, GameState::SIGN_MINUS));
}

// The order of the answers matters: index 0 must be the row's wish for money and index 1 the wish
// for points, or the placeholders would stay in the shown texts.
void OfferWishes(GameData&, const EventData&, Face& face) {
    ReplaceString(face.answers[0], "{MONEY}", Money(kWishedMoney, GameState::SIGN_MINUS));
    ReplaceString(face.answers[1], "{POINT}", kWishedPoints);
}

void DrawTheLottery(GameData& game, const EventData&, Face& face) {
    // The row has no text key, so this fills an empty text. The draw itself happens here, and
    // building the card a second time would draw again.
    face.text = lotto::Draw(game).text;
}

void BrawlAtNight(GameData& game, const EventData&, Face&) {
    if (GameMainHost* host = Host(game)) host->WakeUp();
}

// ---- what the answers change

void TakeTaxiHome(GameData& game) {
    if (GameMainHost* host = Host(game)) host->ChangeState(SPOT_TO_HOME, STATE_TAXI);
}

// Carries no price, so a worker refused the taxi for lack of money can still choose this answer.
void WalkHome(GameData& game) {
    if (GameMainHost* host = Host(game)) host->ChangeState(SPOT_TO_HOME, STATE_WALK);
}

void FollowToDinner(GameData& game) {
    if (GameMainHost* host = Host(game)) host->DrinkTime();
}

void LeaveEarly(GameData& game) {
    if (GameMainHost* host = Host(game)) host->PrepareToLeave(false);
}

void SleepTillNight(GameData& game) {
    if (GameMainHost* host = Host(game)) host->FinishDay();
}

void SufferFoodPoisoning(GameData& game) {
    // Recovery comes before the check for death: tested the other way round, a worker whom it
    // could restore would be reported dead.
    game.TryAutoRecover();
    GameMainHost* host = Host(game);
    if (game.IsDie() && host != nullptr) host->Die(DEATH_FOOD);
}

void TakeTheDayOff(GameData& game) {
    if (GameMainHost* host = Host(game)) host->OffDay();
}

// The arrest is queued as an event of its own and kills nobody yet: its card has a single answer,
// and that one calls BePunished. On the police card this is both the outcome of a lost argument
// and the effect of the second answer.
void GetArrested(GameData& game) {
    if (GameMainHost* host = Host(game)) host->AddEvent(ToInt(EventType::Arrest), -1);
}

void BePunished(GameData& game) {
    if (GameMainHost* host = Host(game)) host->Die(DEATH_PUNISHMENT);
}

void EatYogurt(GameData& game) {
    game.AddHealth(kYogurtHealth);
    game.IncreaseSin();
}

// Moves the same sum from money to ASSET_KALVEXA: 150 and 0 become 50 and 100. TakeAnswer has
// checked that the worker holds the price, so the effect does not check again.
void BuyLoan(GameData& game) {
    AddAsset(game, GameData::ASSET_KALVEXA, kLoan);
    AddAsset(game, GameData::ASSET_MONEY, -int64_t{kLoan});
}

void TakeMiracleMoney(GameData& game) {
    AddAsset(game, GameData::ASSET_MONEY, kMiracleMoney);
    game.IncreaseSin();
}

void SellLeisurePoints(GameData& game) {
    // The points are read before they are cleared; the other way round the sale would pay 0. They
    // are held in 64 bits so the product cannot overflow: 40 points bring 200.
    int64_t points = game.GetPlayerAsset(GameData::ASSET_EXTRA);
    game.SetPlayerAsset(GameData::ASSET_EXTRA, 0);
    AddAsset(game, GameData::ASSET_MONEY, kMoneyPerLeisurePoint * points);
}

void BuySansam(GameData& game) {
    AddAsset(game, GameData::ASSET_MONEY, -kSansamPrice);
    AddAsset(game, GameData::ASSET_EXTRA_HEALTH, kSansamExtraHealth);
}

void BuyHerb(GameData& game) {
    AddAsset(game, GameData::ASSET_MONEY, -kHerbPrice);
    game.RecoverHealth();
}

void WishForMoney(GameData& game) {
    AddAsset(game, GameData::ASSET_MONEY, kWishedMoney);
}

void WishForPoints(GameData& game) {
    AddAsset(game, GameData::ASSET_EXTRA, kWishedPoints);
}

void KeepTheWallet(GameData& game) {
    AddAsset(game, GameData::ASSET_MONEY, kWalletMoney);
    game.IncreaseSin();
}

// One row a card: what it shows (type, the mini event that plans it, picture, title, text,
// sound), then its answers and what it changes while it is built.
// clang-format off
const Card kCards[] = {
    {EventType::TryLeave, nullptr, "TRY_LEAVE", "WORK_END_TIME", "LEAVE_QUESTION", nullptr,
     {Leads("LEAVE_ANSWER1", Next::Confront), Closes("LEAVE_ANSWER2")}},
    // The fare is charged by the hour of the ride, not by the answer.
    {EventType::Taxi, nullptr, "EVENT_TAXI", "TAKE_TAXI", "TAKE_TAXI_QUESTION", "EVENT",
     {Costs("TAKE_TAXI_ANSWER1", kTaxiFare, TakeTaxiHome), Does("TAKE_TAXI_ANSWER2", WalkHome)}},
    {EventType::Dung, nullptr, "EVENT_DUNG", "EVENT_DUNG", "EVENT_DUNG_QUESTION", "FAILED",
     {Closes("DAMN")}, HarderWork},
    {EventType::HouseFeeUp, nullptr, "EVENT_HOUSE", "EVENT_HOUSE", "EVENT_HOUSE_QUESTION", "FAILED",
     {Closes("DAMN")}, RaiseHouseFee},
    {EventType::Summer, nullptr, "EVENT_SUMMER", "EVENT_SUMMER", "EVENT_SUMMER_TEXT", "EVENT",
     {Closes("DAMN")}, HarderWork},
    {EventType::Fall, nullptr, "EVENT_FALL", "EVENT_FALL", "EVENT_FALL_TEXT", "EVENT",
     {Closes("OK")}, EasierWork},
    {EventType::Winter, nullptr, "EVENT_WINTER", "EVENT_WINTER", "EVENT_WINTER_TEXT", "EVENT",
     {Closes("DAMN")}, HarderWork},
    {EventType::CompanyDinner, nullptr, "EVENT_COMPANY_DINNER", "EVENT_COMPANY_DINNER",
     "EVENT_COMPANY_DINNER_QUESTION", "EVENT",
     {Does("EVENT_COMPANY_DINNER_ANSWER1", FollowToDinner),
      Leads("EVENT_COMPANY_DINNER_ANSWER2", Next::Confront)}},
    {EventType::TutorialOffer, nullptr, "EVENT_TUTORIAL", "EVENT_TUTORIAL", "EVENT_TUTORIAL_QUESTION",
     nullptr,
     {Leads("YES", Next::Tour), Closes("NO")}},
    {EventType::TutorialTip3, nullptr, "EVENT_TUTORIAL", "TIP_TEXT", "TUTORIAL3", nullptr,
     {Closes("OK")}},
    {EventType::TutorialTip4, nullptr, "EVENT_TUTORIAL", "TIP_TEXT", "TUTORIAL4", nullptr,
     {}, nullptr, true},
    {EventType::TutorialTip5, nullptr, "EVENT_TUTORIAL", "TIP_TEXT", "TUTORIAL5", nullptr,
     {Closes("OK")}},
    {EventType::TutorialChangeImage, nullptr, "EVENT_TUTORIAL", "TIP_TEXT", "TUTORIAL_CHANGE_IMAGE", nullptr,
     {Closes("OK")}},
    {EventType::Yogurt, "ME_YOGURT", "ME_YOGURT", "MINI_EVENT_TITLE1", "MINI_EVENT_CONTENT1", "EVENT",
     {Does("MINI_EVENT_CONTENT1_S1", EatYogurt), Closes("MINI_EVENT_CONTENT1_S2")}},
    {EventType::Loan, "ME_LOAN", "ME_LOAN", "MINI_EVENT_TITLE2", "MINI_EVENT_CONTENT2", "EVENT",
     {Costs("MINI_EVENT_CONTENT2_S1", kLoan, BuyLoan), Closes("MINI_EVENT_CONTENT2_S2")}, OfferLoan},
    {EventType::Software, "ME_SOFTWARE", "ME_SOFTWARE", "MINI_EVENT_TITLE3", "MINI_EVENT_CONTENT3", "EVENT",
     {Does("OK", LeaveEarly)}},
    {EventType::Merchant, "ME_MERCHANT", "ME_MERCHANT", "MINI_EVENT_TITLE5", "MINI_EVENT_CONTENT5", "EVENT",
     {Leads("MINI_EVENT_CONTENT5_S1", Next::Shop), Closes("MINI_EVENT_CONTENT5_S2")}},
    {EventType::SalesPitch, "ME_AMWAY", "ME_AMWAY", "MINI_EVENT_TITLE4", "MINI_EVENT_CONTENT4", "FAILED",
     {Closes("OK")}, PayTheSalesman},
    {EventType::Ill, "ME_ILL", "ME_ILL", "MINI_EVENT_TITLE6", "MINI_EVENT_CONTENT6", "EVENT",
     {Leads("MINI_EVENT_CONTENT6_S1", Next::ConfrontByPhone, TakeTheDayOff),
      Closes("MINI_EVENT_CONTENT6_S2")},
     FallIll},
    {EventType::FoodPoison, "ME_FOOD_POISON", "ME_FOOD_POISON", "MINI_EVENT_TITLE7", "MINI_EVENT_CONTENT7",
     "EVENT",
     {Does("OK", SufferFoodPoisoning)}, EatBadFood},
    {EventType::Ill2, "ME_ILL2", "ME_ILL2", "MINI_EVENT_TITLE8", "MINI_EVENT_CONTENT8", "EVENT",
     {Leads("MINI_EVENT_CONTENT8_S1", Next::Confront), Closes("MINI_EVENT_CONTENT8_S2")}, FallIll},
    {EventType::Sleep, "ME_SLEEP", "ME_SLEEP", "MINI_EVENT_TITLE9", "MINI_EVENT_CONTENT9", "EVENT",
     {Does("MINI_EVENT_CONTENT9_S1", SleepTillNight, "ZZZ"), Closes("MINI_EVENT_CONTENT9_S2")}},
    {EventType::StockUp, "ME_STOCK_UP", "ME_STOCK_UP", "MINI_EVENT_TITLE10", "MINI_EVENT_CONTENT10", "EVENT",
     {Closes("OK")}, ShareUp},
    {EventType::StockDown, "ME_STOCK_DOWN", "ME_STOCK_DOWN", "MINI_EVENT_TITLE11", "MINI_EVENT_CONTENT11",
     "EVENT",
     {Closes("OK")}, ShareDown},
    {EventType::Police, "ME_POLICE", "ME_POLICE", "MINI_EVENT_TITLE12", "MINI_EVENT_CONTENT12", "EVENT",
     {Leads("MINI_EVENT_CONTENT12_S1", Next::Confront, LeaveEarly, GetArrested),
      Does("MINI_EVENT_CONTENT12_S2", GetArrested)}},
    {EventType::Miracle, "ME_MIRACLE", "ME_MIRACLE", "MINI_EVENT_TITLE13", "MINI_EVENT_CONTENT13", "EVENT",
     {Does("MINI_EVENT_CONTENT13_S1", TakeMiracleMoney), Closes("MINI_EVENT_CONTENT13_S2")},
     OfferMiracleMoney},
    {EventType::Arrest, nullptr, "EVENT_ARREST", "EVENT_ARREST", "EVENT_ARREST_DETAIL", "REGRET",
     {Does("DAMN", BePunished)}},
    {EventType::Wanted, nullptr, "EVENT_WANTED", "WANTED", "WANTED_DETAIL", "TADA",
     {Closes("OK")}, NameTheBounty},
    {EventType::WantedUp, nullptr, "EVENT_WANTED", "WANTED_UP", "WANTED_UP_DETAIL", "TADA",
     {Closes("OK")}, NameTheBounty},
    {EventType::Present, "ME_PRESENT", "ME_PRESENT", "MINI_EVENT_TITLE14", "MINI_EVENT_CONTENT14", "EVENT",
     {Closes("OK")}, OpenPresent},
    {EventType::StealItem, nullptr, "EVENT_STEAL_ITEM", "EVENT_STEAL_ITEM", "EVENT_STEAL_ITEM_DETAIL",
     "EVENT",
     {Closes("OK")}, ShowStolenItem},
    {EventType::WeekendWork, nullptr, "EVENT_COMPANY_DINNER", "EVENT_WEEKEND_WORK",
     "EVENT_WEEKEND_WORK_DETAIL", "PHONE_RING",
     {Leads("EVENT_WEEKEND_WORK_S1", Next::ConfrontByPhone, TakeTheDayOff), Closes("EVENT_WEEKEND_WORK_S2")},
     CallInOnTheWeekend},
    {EventType::ExtraGod, "ME_EXTRA_GOD", "EVENT_EXTRA_GOD", "MINI_EVENT_TITLE15", "MINI_EVENT_CONTENT15",
     "TADA",
     {Does("MINI_EVENT_CONTENT15_S1", SellLeisurePoints), Closes("MINI_EVENT_CONTENT15_S2")},
     OfferPointsForMoney},
    {EventType::Extra1, "ME_EXTRA1", "EVENT_CHAIR", "MINI_EVENT_TITLE18", "MINI_EVENT_CONTENT18", "EVENT",
     {Closes("OK")}, FindAChair},
    {EventType::Extra2, "ME_EXTRA2", "EVENT_777", "MINI_EVENT_TITLE17", "MINI_EVENT_CONTENT17", "EVENT",
     {Closes("OK")}, HitTheJackpot},
    {EventType::Sansam, "ME_SANSAM", "EVENT_SANSAM", "MINI_EVENT_TITLE19_2", "MINI_EVENT_CONTENT19_2",
     "EVENT",
     {Costs("MINI_EVENT_CONTENT19_S1", kSansamPrice, BuySansam), Closes("MINI_EVENT_CONTENT19_S2")},
     OfferSansam},
    {EventType::Herb, "ME_HERB", "EVENT_HERB", "MINI_EVENT_TITLE19", "MINI_EVENT_CONTENT19", "EVENT",
     {Costs("MINI_EVENT_CONTENT19_S1", kHerbPrice, BuyHerb), Closes("MINI_EVENT_CONTENT19_S2")}, OfferHerb},
    {EventType::ShootingStar, "ME_SHOOTING_STAR", "EVENT_SHOOTING_STAR", "MINI_EVENT_TITLE20",
     "MINI_EVENT_CONTENT20", "EVENT",
     {Does("MINI_EVENT_CONTENT20_S1", WishForMoney), Does("MINI_EVENT_CONTENT20_S2", WishForPoints)},
     OfferWishes},
    {EventType::Wallet, "ME_WALLET", "EVENT_WALLET", "MINI_EVENT_TITLE21", "MINI_EVENT_CONTENT21", "EVENT",
     {Does("MINI_EVENT_CONTENT21_S1", KeepTheWallet), Closes("MINI_EVENT_CONTENT21_S2")}},
    {EventType::Lotto, nullptr, "EVENT_LOTTO", "LOTTO_RESULT", nullptr, "EVENT",
     {Closes("OK")}, DrawTheLottery},
    {EventType::Brawl, "ME_BRAWL", "EVENT_FIGHT", "EVENT_FIGHT", "EVENT_FIGHT_DETAIL", "EVENT",
     {Closes("DAMN")}, BrawlAtNight},
    {EventType::Blackout, "ME_BLACKOUT", "EVENT_BLACKOUT", "BLACKOUT", "BLACKOUT_DETAIL", "EVENT",
     {Does("OK", LeaveEarly)}},
};
// clang-format on

// Cards added beside the table while the game runs; a deque, so a card found stays put.
std::deque<Card>& AddedCards() {
    static std::deque<Card> added;
    return added;
}

}  // namespace

// The first match wins, and the table is searched before the added cards, so an added card with a
// type already in the table is never found. A pointer to an added card is good only until
// RemoveAddedCards.
const Card* Find(int type) {
    for (const Card& card : kCards) {
        if (ToInt(card.type) == type) return &card;
    }
    for (const Card& card : AddedCards()) {
        if (ToInt(card.type) == type) return &card;
    }
    return nullptr;
}

// The struct is copied, but its texts are bare pointers: the strings behind them must outlive the
// added card.
void AddCard(const Card& card) {
    AddedCards().push_back(card);
}

void RemoveAddedCards() {
    AddedCards().clear();
}

// TakeAnswer and PrepareFace use this count as the upper limit of the answer index, so a row must
// fill its places from the front. A row with only the second place filled would count 1 and expose
// the empty first place.
int AnswerCount(const Card& card) {
    int count = 0;
    for (const Answer& answer : card.answers) {
        if (answer.textKey != nullptr) ++count;
    }
    return count;
}

// What the preparation changes does not count, because it is already done when the card is on
// screen: the house fee card raises the fee and still only informs.
bool OnlyInforms(const Card& card) {
    int answers = AnswerCount(card);
    for (int i = 0; i < answers; ++i) {
        const Answer& answer = card.answers[i];
        if (answer.next != Next::Close || answer.effect != nullptr || answer.needsMoney > 0) return false;
    }
    // A card without answers, such as TutorialTip4, gives false, so it is not taken for one that
    // can be dismissed as read.
    return answers > 0;
}

int EventOfMiniEvent(const std::string& id) {
    for (const Card& card : kCards) {
        // The null test must come first: comparing a std::string with a null pointer is undefined,
        // and several rows have no mini event.
        if (card.miniEvent != nullptr && id == card.miniEvent) return ToInt(card.type);
    }
    for (const Card& card : AddedCards()) {
        if (card.miniEvent != nullptr && id == card.miniEvent) return ToInt(card.type);
    }
    return kEventTypeCount;
}

Face PrepareFace(const Card& card, GameData& game, const EventData& event) {
    Face face;
    face.text = Text(card.text);
    for (int i = 0; i < AnswerCount(card); ++i) face.answers[i] = Text(card.answers[i].textKey);
    // Runs last, as it fills placeholders in the texts loaded above. It also changes the run, so
    // calling this function twice for one event applies the change twice.
    if (card.prepare != nullptr) card.prepare(game, event, face);
    return face;
}

Outcome TakeAnswer(const Card& card, int index, GameData& game) {
    // An index outside the offered answers changes nothing yet counts as taken, so NoMoney always
    // means a price was not met.
    if (index < 0 || index >= AnswerCount(card)) return Outcome::Taken;
    const Answer& answer = card.answers[index];
    // Money can run below nothing: only an answer with a price asks for it.
    if (answer.needsMoney > 0 && game.GetPlayerAsset(GameData::ASSET_MONEY) < answer.needsMoney)
        return Outcome::NoMoney;
    // Only the immediate change is made here. The next screen, the sound and the outcomes of a
    // confrontation are left to the caller, who reads them from the same answer.
    if (answer.effect != nullptr) answer.effect(game);
    return Outcome::Taken;
}

}  // namespace cards
