// SetEvent: the sequences some types hand over to, and the card of every other type with
// its answers, the effects applied while it is built, and its sound.
#include <algorithm>
#include <climits>
#include <cstdint>

#include "content/game_state.h"
#include "content/text_assembly.h"
#include "engine/core/actions.h"
#include "events/event_card.h"
#include "events/event_layer.h"
#include "state/game_data.h"
#include "state/random.h"
#include "ui/creation.h"

namespace {

using Handler = void (EventLayer::*)(engine::MenuItem*);

// One balloon of a card. A null key marks an unused slot, which is what the entries left out of a
// row become.
struct Answer {
    const char* key;
    Handler handler;
};

// Describes a card without code: the picture, title and text are keys looked up when it is shown.
// A new plain card needs just a row; one that changes the game or fills in placeholders also needs
// a case in PrepareCard.
struct CardRow {
    EventType type;
    const char* picture;
    const char* title;
    // Null for the lottery, whose whole text PrepareCard supplies.
    const char* text;
    // Fill from the front. ShowCard packs the texts together but takes handlers by position, so a
    // lone answer in the second slot would be paired with the wrong handler.
    Answer answers[2];
    const char* sound;  // null: the card plays nothing
};

// One row per event type shown as a card; the effects applied while a card is built are
// in PrepareCard below.
const CardRow kCards[] = {
    {EventType::TryLeave,
     "TRY_LEAVE",
     "WORK_END_TIME",
     "LEAVE_QUESTION",
     {{"LEAVE_ANSWER1", &EventLayer::BossBlock}, {"LEAVE_ANSWER2", &EventLayer::SelectAnswer}},
     nullptr},
    {EventType::Taxi,
     "EVENT_TAXI",
     "TAKE_TAXI",
     "TAKE_TAXI_QUESTION",
     {{"TAKE_TAXI_ANSWER1", &EventLayer::AnswerTakeTaxi}, {"TAKE_TAXI_ANSWER2", &EventLayer::AnswerWalk}},
     "EVENT"},
    {EventType::Dung,
     "EVENT_DUNG",
     "EVENT_DUNG",
     "EVENT_DUNG_QUESTION",
     {{"DAMN", &EventLayer::SelectAnswer}},
     "FAILED"},
    {EventType::HouseFeeUp,
     "EVENT_HOUSE",
     "EVENT_HOUSE",
     "EVENT_HOUSE_QUESTION",
     {{"DAMN", &EventLayer::SelectAnswer}},
     "FAILED"},
    {EventType::Summer,
     "EVENT_SUMMER",
     "EVENT_SUMMER",
     "EVENT_SUMMER_TEXT",
     {{"DAMN", &EventLayer::SelectAnswer}},
     "EVENT"},
    {EventType::Fall,
     "EVENT_FALL",
     "EVENT_FALL",
     "EVENT_FALL_TEXT",
     {{"OK", &EventLayer::SelectAnswer}},
     "EVENT"},
    {EventType::Winter,
     "EVENT_WINTER",
     "EVENT_WINTER",
     "EVENT_WINTER_TEXT",
     {{"DAMN", &EventLayer::SelectAnswer}},
     "EVENT"},
    {EventType::CompanyDinner,
     "EVENT_COMPANY_DINNER",
     "EVENT_COMPANY_DINNER",
     "EVENT_COMPANY_DINNER_QUESTION",
     {{"EVENT_COMPANY_DINNER_ANSWER1", &EventLayer::AnswerFollow},
      {"EVENT_COMPANY_DINNER_ANSWER2", &EventLayer::BossBlock}},
     "EVENT"},
    {EventType::TutorialOffer,
     "EVENT_TUTORIAL",
     "EVENT_TUTORIAL",
     "EVENT_TUTORIAL_QUESTION",
     {{"YES", &EventLayer::TutorialBegin}, {"NO", &EventLayer::SelectAnswer}},
     nullptr},
    {EventType::TutorialTip3,
     "EVENT_TUTORIAL",
     "TIP_TEXT",
     "TUTORIAL3",
     {{"OK", &EventLayer::SelectAnswer}},
     nullptr},
    {EventType::TutorialTip4, "EVENT_TUTORIAL", "TIP_TEXT", "TUTORIAL4", {}, nullptr},
    {EventType::TutorialTip5,
     "EVENT_TUTORIAL",
     "TIP_TEXT",
     "TUTORIAL5",
     {{"OK", &EventLayer::SelectAnswer}},
     nullptr},
    {EventType::TutorialChangeImage,
     "EVENT_TUTORIAL",
     "TIP_TEXT",
     "TUTORIAL_CHANGE_IMAGE",
     {{"OK", &EventLayer::SelectAnswer}},
     nullptr},
    {EventType::Yogurt,
     "ME_YOGURT",
     "MINI_EVENT_TITLE1",
     "MINI_EVENT_CONTENT1",
     {{"MINI_EVENT_CONTENT1_S1", &EventLayer::EatYogurt},
      {"MINI_EVENT_CONTENT1_S2", &EventLayer::SelectAnswer}},
     "EVENT"},
    {EventType::Loan,
     "ME_LOAN",
     "MINI_EVENT_TITLE2",
     "MINI_EVENT_CONTENT2",
     {{"MINI_EVENT_CONTENT2_S1", &EventLayer::BuyLoan},
      {"MINI_EVENT_CONTENT2_S2", &EventLayer::SelectAnswer}},
     "EVENT"},
    {EventType::Software,
     "ME_SOFTWARE",
     "MINI_EVENT_TITLE3",
     "MINI_EVENT_CONTENT3",
     {{"OK", &EventLayer::SoftwareRun}},
     "EVENT"},
    {EventType::Merchant,
     "ME_MERCHANT",
     "MINI_EVENT_TITLE5",
     "MINI_EVENT_CONTENT5",
     {{"MINI_EVENT_CONTENT5_S1", &EventLayer::BuyFromMerchant},
      {"MINI_EVENT_CONTENT5_S2", &EventLayer::SelectAnswer}},
     "EVENT"},
    {EventType::SalesPitch,
     "ME_AMWAY",
     "MINI_EVENT_TITLE4",
     "MINI_EVENT_CONTENT4",
     {{"OK", &EventLayer::SelectAnswer}},
     "FAILED"},
    {EventType::Ill,
     "ME_ILL",
     "MINI_EVENT_TITLE6",
     "MINI_EVENT_CONTENT6",
     {{"MINI_EVENT_CONTENT6_S1", &EventLayer::CallToCompany},
      {"MINI_EVENT_CONTENT6_S2", &EventLayer::SelectAnswer}},
     "EVENT"},
    {EventType::FoodPoison,
     "ME_FOOD_POISON",
     "MINI_EVENT_TITLE7",
     "MINI_EVENT_CONTENT7",
     {{"OK", &EventLayer::DamageByFood}},
     "EVENT"},
    {EventType::Ill2,
     "ME_ILL2",
     "MINI_EVENT_TITLE8",
     "MINI_EVENT_CONTENT8",
     {{"MINI_EVENT_CONTENT8_S1", &EventLayer::BossBlock},
      {"MINI_EVENT_CONTENT8_S2", &EventLayer::SelectAnswer}},
     "EVENT"},
    {EventType::Sleep,
     "ME_SLEEP",
     "MINI_EVENT_TITLE9",
     "MINI_EVENT_CONTENT9",
     {{"MINI_EVENT_CONTENT9_S1", &EventLayer::SleepToNight},
      {"MINI_EVENT_CONTENT9_S2", &EventLayer::SelectAnswer}},
     "EVENT"},
    {EventType::StockUp,
     "ME_STOCK_UP",
     "MINI_EVENT_TITLE10",
     "MINI_EVENT_CONTENT10",
     {{"OK", &EventLayer::SelectAnswer}},
     "EVENT"},
    {EventType::StockDown,
     "ME_STOCK_DOWN",
     "MINI_EVENT_TITLE11",
     "MINI_EVENT_CONTENT11",
     {{"OK", &EventLayer::SelectAnswer}},
     "EVENT"},
    {EventType::Police,
     "ME_POLICE",
     "MINI_EVENT_TITLE12",
     "MINI_EVENT_CONTENT12",
     {{"MINI_EVENT_CONTENT12_S1", &EventLayer::RunFromPolice},
      {"MINI_EVENT_CONTENT12_S2", &EventLayer::SurrenderToPolice}},
     "EVENT"},
    {EventType::Miracle,
     "ME_MIRACLE",
     "MINI_EVENT_TITLE13",
     "MINI_EVENT_CONTENT13",
     {{"MINI_EVENT_CONTENT13_S1", &EventLayer::ReceiveMiracleMoney},
      {"MINI_EVENT_CONTENT13_S2", &EventLayer::SelectAnswer}},
     "EVENT"},
    {EventType::Arrest,
     "EVENT_ARREST",
     "EVENT_ARREST",
     "EVENT_ARREST_DETAIL",
     {{"DAMN", &EventLayer::Punish}},
     "REGRET"},
    {EventType::Wanted,
     "EVENT_WANTED",
     "WANTED",
     "WANTED_DETAIL",
     {{"OK", &EventLayer::SelectAnswer}},
     "TADA"},
    {EventType::WantedUp,
     "EVENT_WANTED",
     "WANTED_UP",
     "WANTED_UP_DETAIL",
     {{"OK", &EventLayer::SelectAnswer}},
     "TADA"},
    {EventType::Present,
     "ME_PRESENT",
     "MINI_EVENT_TITLE14",
     "MINI_EVENT_CONTENT14",
     {{"OK", &EventLayer::SelectAnswer}},
     "EVENT"},
    {EventType::StealItem,
     "EVENT_STEAL_ITEM",
     "EVENT_STEAL_ITEM",
     "EVENT_STEAL_ITEM_DETAIL",
     {{"OK", &EventLayer::SelectAnswer}},
     "EVENT"},
    {EventType::WeekendWork,
     "EVENT_COMPANY_DINNER",
     "EVENT_WEEKEND_WORK",
     "EVENT_WEEKEND_WORK_DETAIL",
     {{"EVENT_WEEKEND_WORK_S1", &EventLayer::CallToCompany},
      {"EVENT_WEEKEND_WORK_S2", &EventLayer::SelectAnswer}},
     "PHONE_RING"},
    {EventType::ExtraGod,
     "EVENT_EXTRA_GOD",
     "MINI_EVENT_TITLE15",
     "MINI_EVENT_CONTENT15",
     {{"MINI_EVENT_CONTENT15_S1", &EventLayer::ExtraToMoney},
      {"MINI_EVENT_CONTENT15_S2", &EventLayer::SelectAnswer}},
     "TADA"},
    {EventType::Extra1,
     "EVENT_CHAIR",
     "MINI_EVENT_TITLE18",
     "MINI_EVENT_CONTENT18",
     {{"OK", &EventLayer::SelectAnswer}},
     "EVENT"},
    {EventType::Extra2,
     "EVENT_777",
     "MINI_EVENT_TITLE17",
     "MINI_EVENT_CONTENT17",
     {{"OK", &EventLayer::SelectAnswer}},
     "EVENT"},
    {EventType::Sansam,
     "EVENT_SANSAM",
     "MINI_EVENT_TITLE19_2",
     "MINI_EVENT_CONTENT19_2",
     {{"MINI_EVENT_CONTENT19_S1", &EventLayer::BuySansam},
      {"MINI_EVENT_CONTENT19_S2", &EventLayer::SelectAnswer}},
     "EVENT"},
    {EventType::Herb,
     "EVENT_HERB",
     "MINI_EVENT_TITLE19",
     "MINI_EVENT_CONTENT19",
     {{"MINI_EVENT_CONTENT19_S1", &EventLayer::BuyHerb},
      {"MINI_EVENT_CONTENT19_S2", &EventLayer::SelectAnswer}},
     "EVENT"},
    {EventType::ShootingStar,
     "EVENT_SHOOTING_STAR",
     "MINI_EVENT_TITLE20",
     "MINI_EVENT_CONTENT20",
     {{"MINI_EVENT_CONTENT20_S1", &EventLayer::WishMoney},
      {"MINI_EVENT_CONTENT20_S2", &EventLayer::WishExtra}},
     "EVENT"},
    {EventType::Wallet,
     "EVENT_WALLET",
     "MINI_EVENT_TITLE21",
     "MINI_EVENT_CONTENT21",
     {{"MINI_EVENT_CONTENT21_S1", &EventLayer::GetWallet},
      {"MINI_EVENT_CONTENT21_S2", &EventLayer::SelectAnswer}},
     "EVENT"},
    {EventType::Lotto, "EVENT_LOTTO", "LOTTO_RESULT", nullptr, {{"OK", &EventLayer::SelectAnswer}}, "EVENT"},
    {EventType::Brawl,
     "EVENT_FIGHT",
     "EVENT_FIGHT",
     "EVENT_FIGHT_DETAIL",
     {{"DAMN", &EventLayer::SelectAnswer}},
     "EVENT"},
    {EventType::Blackout,
     "EVENT_BLACKOUT",
     "BLACKOUT",
     "BLACKOUT_DETAIL",
     {{"OK", &EventLayer::SoftwareRun}},
     "EVENT"},
};

// Returns the first row with this type, so a second row for the same type would have no effect.
// Null means the type is not shown as a card.
const CardRow* FindCard(int type) {
    for (const CardRow& row : kCards) {
        // Compared as numbers because an event carries a plain int, which may match no enumerator.
        if (ToInt(row.type) == type) return &row;
    }
    return nullptr;
}

// The game must exist: PrepareCard and the share price in ShowCard use it without a test.
GameData& Game() {
    return *GameState::getGame();
}

// Unlike Game, this may be null, and the effects that go through it are then left out.
GameMainHost* Host() {
    GameData* game = GameState::getGame();
    return game ? game->GetGameMain() : nullptr;
}

std::string Text(const char* key) {
    // The null test lets the lottery row go through the same path as the others.
    return key ? GameState::getInstance().GetSystemString(key) : "";
}

std::string Money(int amount, GameState::MONEY_FORMAT format) {
    return GameState::MoneyUnit(amount, format);
}

// A money amount too large for the game's money texts shows as the largest one.
int Saturate(int64_t amount) {
    // Clamped before narrowing: INT_MAX plus 10 stays INT_MAX instead of turning negative.
    return static_cast<int>(std::clamp<int64_t>(amount, INT_MIN, INT_MAX));
}

void Bob(engine::Node* node) {
    node->RunAction(engine::RepeatForever::Create(engine::Sequence::Create(
        {engine::MoveBy::Create(0.4f, {0, 10}), engine::MoveBy::Create(0.4f, {0, -10})})));
}

}  // namespace

// The texts of one card once its effects are applied.
struct EventLayer::CardTexts {
    // Starts as the row's text with its placeholders still in it; PrepareCard fills them in before
    // the card is made.
    std::string text;
    // In the same order as the row's answers, so PrepareCard can write a price into answer 0 and
    // know which handler it belongs to.
    std::string answers[2];
    // Stays at -1 for the cards that move no price, which is how ShowCard tells them apart.
    int stockIndex = -1;  // the share whose price the card moves
    int stockPrice = 0;   // its new price, stored once the card is shown
};

// Entry point for an event. It resets the layer, stores the type and callbacks, then either starts
// a sequence or shows a card. The stored values must be set before the switch, since the steps it
// starts and the answers pressed later work from them.
void EventLayer::SetEvent(const EventData& event) {
    ++shownEvents;
    SetVisible(true);
    // What the previous event left on screen goes before anything new is added, since several
    // sequences, Die among them, only add to the content.
    ClearContent();
    eventType = event.type;
    // All three callbacks are replaced for each event, so none left from the previous one can run.
    // Some answers put their own onSuccess or onFailure over these later.
    onSuccess = event.onSuccess;
    onFailure = event.onFailure;
    onClose = event.onClose;

    switch (event.type) {
        case ToInt(EventType::Death):
            // The meaning of the value depends on the type: here the cause of death, for the
            // endings the ending number, for the wanted cards a sum of money.
            Die(event.value);
            return;
        case ToInt(EventType::Weekend):
            ShowWeekend();
            return;
        case ToInt(EventType::Accuse):
            AccuseCheck();
            return;
        case ToInt(EventType::EndingReached):
        case ToInt(EventType::EndingReplay):
            // Both ending types start the pages from 1. The game is neither cleared nor saved
            // here, unlike when an ending is reached through FinishHim or EndingBegin.
            endingNumber = event.value;
            endingPage = 1;
            Ending();
            return;
        case ToInt(EventType::SucceedOffer):
            Succeed();
            return;
        default:
            break;
    }
    // Types 6 and 16, and numbers that name no event at all, have nothing to show.
    if (FindCard(event.type) == nullptr) {
        Close();
        return;
    }
    ShowCard(event);
}

// Builds a card in a fixed order: look up the texts, apply the effects and fill in the values,
// create the card from the finished texts, then add what lies on top and play the sound.
void EventLayer::ShowCard(const EventData& event) {
    // SetEvent has already made sure that the row exists, so the pointer is not tested again.
    const CardRow& row = *FindCard(event.type);
    GameState& state = GameState::getInstance();
    CardTexts texts;
    texts.text = Text(row.text);
    int answerCount = 0;
    for (const Answer& answer : row.answers) {
        // Empty slots are not counted. The fourth tutorial tip has none filled, so its card gets
        // no balloon and is closed by the hint's button instead.
        if (answer.key != nullptr) texts.answers[answerCount++] = Text(answer.key);
    }

    const Item* stolen = nullptr;
    if (event.type == ToInt(EventType::StealItem)) {
        // The event names the stolen item in its text. The lookup comes before PrepareCard and the
        // card, so an item that is not found leaves nothing half built.
        stolen = state.GetItem(event.text);
        if (stolen == nullptr) {
            // Nothing was taken after all: no card, and the queue moves on.
            Dismiss();
            PlayEffect(row.sound);
            return;
        }
        ReplaceString(texts.text, "{ITEM}", stolen->GetName());
    }
    // Must come before the card is created, because the texts quote results of the effects: a
    // house fee raised from 50 to 60 has to read 60.
    PrepareCard(event, texts);

    auto card = EventCard::create(row.picture, Text(row.title).c_str(), texts.text.c_str());
    if (!card) {
        Close();
        return;
    }
    // Told to the card before the balloons are added, and only when there are two.
    if (answerCount == 2) card->SetTagMax(2);
    // Text i and handler i belong together, which holds as long as the row's answers are filled
    // from the front.
    for (int i = 0; i < answerCount; ++i)
        card->CreateBalloonSelection(texts.answers[i].c_str(), Bind(row.answers[i].handler));
    content->AddChild(card);

    engine::Size screen = Visible();
    if (stolen != nullptr) {
        // The item's own picture is laid over the card at order 10, 350 below the top edge: at 610
        // on a screen 960 high.
        CreateSprite(card.get(), ResourceData(std::string("#") + stolen->GetImagePath()), screen.width / 2,
                     screen.height - 350, 10);
    }
    // Stored once the card exists, so if the card cannot be created the share keeps its old price.
    if (texts.stockIndex >= 0) Game().SetPlayerAsset(texts.stockIndex, texts.stockPrice);
    // Added after the card, so the arrow and its button lie over it.
    if (event.type == ToInt(EventType::TutorialTip4)) AddSkillCommandHint();
    PlayEffect(row.sound);
}

// Applies what an event does by merely happening, and fills the figures into the texts. It runs
// once per card, before any answer. Where the player has a choice to pay or receive, only the text
// is filled here and the answer's handler moves the money.
void EventLayer::PrepareCard(const EventData& event, CardTexts& texts) {
    GameData& game = Game();
    GameMainHost* host = Host();
    switch (static_cast<EventType>(event.type)) {
        // Each of these three makes work harder by one, while Fall takes one off again.
        case EventType::Dung:
        case EventType::Summer:
        case EventType::Winter:
            game.AddPlayerAsset(GameData::ASSET_WORK_DIFFICULT, 1);
            break;
        case EventType::Fall:
            game.AddPlayerAsset(GameData::ASSET_WORK_DIFFICULT, -1);
            break;
        case EventType::HouseFeeUp:
            // Raised first and then read back, so the text shows the new fee as it was actually
            // stored.
            game.AddPlayerAsset(GameData::ASSET_HOUSE_FEE, 10);
            ReplaceString(texts.text, "{MONEY}",
                          Money(game.GetPlayerAsset(GameData::ASSET_HOUSE_FEE), GameState::SIGN_NONE));
            break;
        case EventType::Loan:
            // BuyLoan reads this member when its answer is pressed. The text below repeats the
            // 100, so the two must change together.
            amount = 100;
            ReplaceString(texts.answers[0], "{MONEY}", Money(100, GameState::SIGN_NONE));
            break;
        case EventType::SalesPitch:
            // Negative, so adding it takes ten away. It happens as the card is built, and the OK
            // answer only closes it.
            amount = -10;
            ReplaceString(texts.text, "{MONEY}", Money(amount, GameState::SIGN_MINUS));
            game.AddPlayerAsset(GameData::ASSET_MONEY, amount);
            break;
        case EventType::Ill:
        case EventType::Ill2:
            // Sickness sets in whichever answer is chosen.
            if (host) host->Sick();
            break;
        case EventType::FoodPoison:
            ReplaceString(texts.text, "{HP}", 10);
            // The loss is taken now, but whether it kills is tested in DamageByFood when OK is
            // pressed. The 10 in the text repeats this figure.
            game.AddHealth(-10);
            break;
        case EventType::StockUp:
        case EventType::StockDown: {
            // Picks one share at random. Adding the number to ASSET_STOCK1 requires the share
            // assets to have consecutive ids, with kStockCount equal to how many there are.
            int i = GameRand(GameData::kStockCount);
            texts.stockIndex = GameData::ASSET_STOCK1 + i;
            int price = game.GetPlayerAsset(texts.stockIndex);
            // A share at 15 goes up to 25 or down to 5. One at 8 falls to 1, since the price never
            // drops below that, and a rise past INT_MAX stops there.
            texts.stockPrice =
                event.type == ToInt(EventType::StockUp) ? Saturate(int64_t{price} + 10) : Max(price - 10, 1);
            // Names are numbered from 1, so the share with index 0 is ITEM_STOCK1.
            ReplaceString(texts.text, "{COMPANY}", Text(("ITEM_STOCK" + std::to_string(i + 1)).c_str()));
            ReplaceString(texts.text, "{MONEY1}", Money(price, GameState::SIGN_MINUS));
            // Read from the pending price, as the asset itself still holds the old one until
            // ShowCard stores it.
            ReplaceString(texts.text, "{MONEY2}", Money(texts.stockPrice, GameState::SIGN_MINUS));
            break;
        }
        case EventType::Miracle:
            // Paid out by ReceiveMiracleMoney if the player accepts; declining leaves it unused.
            amount = 100;
            ReplaceString(texts.answers[0], "{MONEY}", Money(100, GameState::SIGN_MINUS));
            break;
        case EventType::Wanted:
        case EventType::WantedUp:
            ReplaceString(texts.text, "{MONEY}", Money(event.value, GameState::SIGN_MINUS));
            break;
        case EventType::Present:
            // The present takes effect before it is seen: health is recovered and hunger set to 0
            // while the card is built.
            game.RecoverHealth();
            game.SetPlayerAsset(GameData::ASSET_HUNGRY, 0);
            break;
        case EventType::WeekendWork:
            // The day becomes a working day as the card appears. If the player then rings the
            // company and succeeds, OffWork calls OffDay on the same host.
            if (host) host->WorkDay();
            break;
        case EventType::ExtraGod: {
            // Only a preview: 12 points are shown as worth 60. The points stay until ExtraToMoney
            // reads them again and makes the exchange at the same rate of 5.
            int points = game.GetPlayerAsset(GameData::ASSET_EXTRA);
            ReplaceString(texts.text, "{POINT}", points);
            ReplaceString(texts.text, "{MONEY}", Money(Saturate(int64_t{points} * 5), GameState::SIGN_NONE));
            break;
        }
        case EventType::Extra1:
            game.AddPlayerAsset(GameData::ASSET_EXTRA, 5);
            break;
        case EventType::Extra2:
            game.AddPlayerAsset(GameData::ASSET_EXTRA, 10);
            break;
        case EventType::Sansam:
            // The handlers BuySansam and BuyHerb charge their own fixed 100 and 10, so the prices
            // shown here must be kept equal to those.
            ReplaceString(texts.answers[0], "{MONEY}", Money(100, GameState::SIGN_MINUS));
            break;
        case EventType::Herb:
            ReplaceString(texts.answers[0], "{MONEY}", Money(10, GameState::SIGN_MINUS));
            break;
        case EventType::ShootingStar:
            // Repeats what the two wishes give: 100 money from WishMoney, 20 points from
            // WishExtra.
            ReplaceString(texts.answers[0], "{MONEY}", Money(100, GameState::SIGN_MINUS));
            ReplaceString(texts.answers[1], "{POINT}", 20);
            break;
        case EventType::Lotto:
            // The draw takes place here, while the card is being built, and its result becomes the
            // whole text.
            texts.text = DrawLotto();
            break;
        case EventType::Brawl:
            if (host) host->WakeUp();
            break;
        // The remaining cards need no preparation; whatever they do is left to their answers.
        default:
            break;
    }
}

// Puts a bobbing arrow and an invisible button at the position of the host's command 1, so the
// player leaves the card by touching the place it teaches.
void EventLayer::AddSkillCommandHint() {
    // The card has no balloon: only the skill command's place answers, and then onClose
    // opens the skill screen.
    GameMainHost* host = Host();
    engine::Vec2 at = host ? host->GetCommandPos(1) : engine::Vec2{};
    auto arrow =
        CreateSprite(content.get(), GameState::getInstance().GetResource("TUTORIAL_ARROW"), at.x, at.y, 10);
    if (arrow) {
        arrow->SetScale(1.5f);
        // Anchored at the middle of its lower edge, so the enlarged arrow stands on the command's
        // position and bobs above it.
        arrow->SetAnchorPoint({0.5f, 0.0f});
        Bob(arrow.get());
    }
    auto menu = engine::Menu::Create();
    menu->SetPosition(0, 0);
    content->AddChild(menu);
    // The item has no picture to take a size from, so the touch area is set by hand to 120 by 120.
    auto button = engine::MenuItem::Create(Bind(&EventLayer::PushClose));
    button->SetContentSize({120, 120});
    button->SetPosition(at.x, at.y);
    menu->AddItem(button);
}
