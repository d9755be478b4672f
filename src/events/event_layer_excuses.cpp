// The excuse lists, the four roads to the winning face, the die and its outcome.
#include "content/game_state.h"
#include "content/item.h"
#include "content/text_assembly.h"
#include "engine/core/actions.h"
#include "events/boss_training.h"
#include "events/event_layer.h"
#include "events/excuse_odds.h"
#include "state/current_run.h"
#include "state/game_data.h"
#include "state/random.h"
#include "ui/creation.h"
#include "ui/odds_text.h"
#include "ui/relative_layer.h"
#include "ui/tip_layer.h"
#include "ui/vs_layer.h"

// One excuse of a list: where it stands (column 0 to 2 of three, and its height), what it
// shows and what it needs.
struct ExcuseTile {
    excuse::Cause cause;
    // Index into the three column centres that AddExcuse works out from the screen's width.
    int column;
    float y;
    const char* picture;
    const char* textKey;
    // Handed to excuse::IsOffered, which decides whether the tile becomes a button or a covered
    // picture bearing the reason.
    const char* requirement;
};

namespace {

// Lets RollDice find the face of the step before and take it away, so one die shows at a time.
constexpr int kDieFaceTag = 1000;
// How many faces one roll flashes by, not the sides of the die; excuse::kFaces is a separate
// number that Try measures neededFace against.
constexpr int kFaces = 20;
// The roll's footer, its goal and its die: they stay on the outcome's page.
constexpr const char* kRollPiece = "RollPiece";
constexpr const char* kRollGoal = "RollGoal";
constexpr float kFooterHeight = 170;

const engine::Color3B kWhite = engine::Color3B::White();

// The excuses for leaving at six, the sick one last (only on a day of illness).
const ExcuseTile kLeaveExcuses[] = {
    {excuse::CAUSE_ACTING, 0, 780, "CAUSE_FAKE_COLD", "LEAVE_CAUSE1", "S_ACTING"},
    {excuse::CAUSE_COIN, 1, 780, "CAUSE_COIN", "LEAVE_CAUSE3", "S_THROW_COIN"},
    {excuse::CAUSE_TELEPORT, 2, 780, "CAUSE_TELEPORT", "LEAVE_CAUSE5", "S_TELEPORT"},
    {excuse::CAUSE_AFTER_IMAGE, 0, 560, "CAUSE_AFTER_IMAGE", "LEAVE_CAUSE4", "S_AFTER_IMAGE"},
    {excuse::CAUSE_RELATIVE, 1, 560, "CAUSE_RELATIVE", "LEAVE_CAUSE2", "RELATIVE"},
    {excuse::CAUSE_ITEM, 2, 560, "CAUSE_ITEM", "LEAVE_CAUSE6", "ITEM"},
    {excuse::CAUSE_THREAT, 0, 340, "CAUSE_THREAT", "LEAVE_CAUSE7", "S_THREAT"},
    {excuse::CAUSE_ANESTHESIA, 1, 340, "CAUSE_SLEEP", "LETS_SLEEP", "S_ANESTHESIA"},
    {excuse::CAUSE_NO, 2, 120, "CAUSE_NO", "LEAVE_CAUSE8", "NONE"},
    {excuse::CAUSE_SICK, 0, 120, "CAUSE_COLD", "LEAVE_CAUSE9", "NONE"},
};

// The excuses for a day off on the phone: when really ill, that one first.
const ExcuseTile kCallExcusesWhenSick[] = {
    {excuse::CAUSE_SICK, 0, 340, "CAUSE_COLD", "LEAVE_CAUSE9", "NONE"},
    {excuse::CAUSE_ACTING, 1, 340, "CAUSE_FAKE_COLD", "LEAVE_CAUSE1", "S_ACTING"},
    {excuse::CAUSE_RELATIVE, 2, 340, "CAUSE_RELATIVE", "LEAVE_CAUSE2", "RELATIVE"},
    {excuse::CAUSE_THREAT, 0, 120, "CAUSE_THREAT", "LEAVE_CAUSE7_1", "S_THREAT"},
    {excuse::CAUSE_NO, 2, 120, "CAUSE_NO", "LEAVE_CAUSE8", "NONE"},
};
const ExcuseTile kCallExcuses[] = {
    {excuse::CAUSE_ACTING, 0, 340, "CAUSE_FAKE_COLD", "LEAVE_CAUSE1", "S_ACTING"},
    {excuse::CAUSE_RELATIVE, 1, 340, "CAUSE_RELATIVE", "LEAVE_CAUSE2", "RELATIVE"},
    {excuse::CAUSE_THREAT, 2, 340, "CAUSE_THREAT", "LEAVE_CAUSE7_1", "S_THREAT"},
    {excuse::CAUSE_NO, 2, 120, "CAUSE_NO", "LEAVE_CAUSE8", "NONE"},
};

bool IsSick() {
    GameMainHost* host = current::MainScreen();
    return host && host->IsSick();
}

}  // namespace

// Puts one excuse on the list, as a button when offered and otherwise as a picture with the reason
// over it. The columns are the centres of three equal parts: a width of 600 gives 100, 300 and
// 500.
void EventLayer::AddExcuse(engine::Menu* menu, const ExcuseTile& tile) {
    float w = Visible().width;
    const float columns[] = {w / 6, w / 2, 5 * w / 6};
    float x = columns[tile.column], y = tile.y;
    std::string reason;
    bool offered = excuse::IsOffered(*current::Run(), tile.requirement, reason);
    const ResourceData& resource = GameState::getInstance().GetResource(tile.picture);
    if (offered) {
        // The button keeps the cause as its tag, by which a player's hand (the bot) finds it.
        auto button = CreateMenuItem(menu, resource, x, y, 10, tile.cause);
        if (!button) return;
        excuse::Cause cause = tile.cause;
        button->SetCallback([this, cause](Pressed) { ChooseExcuse(cause); });
        engine::Size size = button->GetContentSize();
        auto band = engine::LayerColor::Create({255, 255, 255, 192}, size.width, 30);
        band->SetPosition(0, 0);
        button->AddChild(band, 1);
        auto label =
            CreateLabel(band.get(), Text(tile.textKey), size.width / 2, 15, 24, engine::Color3B::Black());
        FitLabel(label.get(), size.width - 10);
        // Every excuse says its chance the same way, before it is chosen.
        auto odds = engine::LayerColor::Create({0, 0, 0, 160}, size.width, 28);
        odds->SetPosition(0, size.height - 28);
        button->AddChild(odds, 1);
        auto chance = CreateLabel(odds.get(), OddsText(excuse::Chance(*current::Run(), tile.cause)),
                                  size.width / 2, 14, 20, kWhite);
        FitLabel(chance.get(), size.width - 10);
        return;
    }
    // Hung on the menu's parent, not the menu, so it is a plain picture that takes no tap. The
    // menu must therefore already be in its layer, as AddExcuseList leaves it.
    auto sprite = CreateSprite(menu->GetParent(), resource, x, y, 10);
    if (!sprite) return;
    engine::Size size = sprite->GetContentSize();
    auto cover = engine::LayerColor::Create({0, 0, 64, 192}, size.width, size.height);
    cover->SetPosition(0, 0);
    sprite->AddChild(cover, 1);
    auto label = CreateLabel(cover.get(), reason, size.width / 2, size.height / 2, 24, kWhite);
    FitLabel(label.get(), size.width - 20, size.height - 10);
}

// Builds the dimmed layer shared by both lists and returns its empty menu. The pointer is
// borrowed: the layer under content holds the menu, and causeLayer only watches that layer, so
// removing the list from content ends both.
engine::Menu* EventLayer::AddExcuseList(const char* headingKey, float headingY) {
    engine::Size screen = Visible();
    auto layer = engine::LayerColor::Create({0, 0, 0, 192});
    content->AddChild(layer, 20);
    causeLayer = layer;
    CreateLabel(layer.get(), Text(headingKey), screen.width / 2, headingY, 48, kWhite);
    auto menu = engine::Menu::Create();
    menu->SetPosition(0, 0);
    layer->AddChild(menu);
    return menu.get();
}

void EventLayer::ShowCause() {
    engine::Menu* menu = AddExcuseList("LEAVE_CAUSE", 920);
    bool sick = IsSick();
    for (const ExcuseTile& tile : kLeaveExcuses) {
        if (tile.cause != excuse::CAUSE_SICK || sick) AddExcuse(menu, tile);
    }
    ShowFirstExcuseTip(menu->GetParent());
}

void EventLayer::ShowCallCause() {
    engine::Menu* menu = AddExcuseList("CALL_CAUSE", 800);
    if (IsSick()) {
        for (const ExcuseTile& tile : kCallExcusesWhenSick) AddExcuse(menu, tile);
    } else {
        for (const ExcuseTile& tile : kCallExcuses) AddExcuse(menu, tile);
    }
}

// Shows the tip once, with the run's tutorial flag 1 as the memory. The flag is set after the tip
// is added, so a tip that could not be created gets another chance next time.
void EventLayer::ShowFirstExcuseTip(engine::Node* excuses) {
    GameData& game = *current::Run();
    if (game.IsTutorialDone(1)) return;
    auto tip = TipLayer::create(2);
    if (!tip) return;
    tip->SetPosition(0, 0);
    excuses->AddChild(tip, 100);
    game.TutorialDone(1);
}

void EventLayer::ChooseExcuse(excuse::Cause cause) {
    // Stored before any branch, since the outcome pages read it later to pick the picture, the
    // line and the training.
    selectedCause = cause;
    switch (cause) {
        case excuse::CAUSE_RELATIVE:
            relativeLayer->Refresh();
            relativeLayer->SetVisible(true);
            return;
        case excuse::CAUSE_ITEM:
            ChooseItem();
            return;
        case excuse::CAUSE_SICK:
        case excuse::CAUSE_NO:
            Try(excuse::Chance(*current::Run(), cause));
            return;
        default:
            ShowContest(cause);
            return;
    }
}

// Shows both sides and the chance before the roll. The chance is captured in the OK callback, so
// Try works with the same number that was handed to the page. A cause without a contest opens
// nothing and leaves the list as it is.
void EventLayer::ShowContest(excuse::Cause cause) {
    const excuse::Contest* contest = excuse::FindContest(cause);
    if (contest == nullptr) return;
    GameData& game = *current::Run();
    int chance = excuse::ContestChance(game, cause);
    auto view = VsLayer::create(cause, game.GetSkillLevel(contest->skill),
                                game.GetPlayerAsset(contest->bossLevel), chance);
    if (!view) return;
    view->SetPosition(0, 0);
    view->SetOKCallback([this, chance] { Try(chance); });
    content->AddChild(view, 20);
}

void EventLayer::ChooseItem() {
    // Try waits for the main screen's callback, and then gets excuse::kFaces as its chance;
    // without a main screen nothing happens.
    if (GameMainHost* host = current::MainScreen()) host->ChooseItemExcuse([this] { Try(excuse::kFaces); });
}

// Turns the chance into the lowest winning face and settles the matter without a die when that
// face is 1 or less (won) or above excuse::kFaces (lost). Otherwise it draws every face of the
// roll in advance and lets RollDice show them one by one.
void EventLayer::Try(int chance) {
    neededFace = excuse::NeededFace(chance);
    if (neededFace <= 1) {
        SuccessAnimation();
        return;
    }
    if (neededFace > excuse::kFaces) {
        FailAnimation();
        return;
    }
    // Hidden here but still a child of content; ShowOutcomePage removes it when the result comes.
    if (auto layer = causeLayer.lock()) layer->SetVisible(false);
    causeLayer.reset();
    diceFaces.clear();
    // RollDice takes faces from the back, so the first one drawn is shown last and decides the
    // result.
    for (int i = 0; i < kFaces; ++i) diceFaces.push_back(GameRand(6) + 1);
    std::string goal = Text("SUCCESS_DICE");
    ReplaceString(goal, "{NUMBER}", neededFace);
    engine::Size screen = Visible();
    // The white words stand where the main screen's command bar is: a dark footer under
    // them keeps the bar's buttons from showing through.
    auto footer = engine::LayerColor::Create({0, 0, 0, 255}, screen.width, kFooterHeight);
    footer->SetPosition(0, 0);
    footer->SetName(kRollPiece);
    content->AddChild(footer, 9);
    if (auto label = CreateLabel(content.get(), goal, screen.width / 2, 100, 32, kWhite, 10))
        label->SetName(kRollGoal);
    content->RunAction(engine::CallFunc::Create([this] { RollDice(); }));
    PlayEffect("DICE");
}

// One step of the roll: shows a face, then books itself again until diceFaces is empty. The waits
// after the twenty faces, 0.01 s up to 0.20 s, add up to 2.1 s, and the pause before the outcome
// brings that to 3.1 s.
void EventLayer::RollDice() {
    if (diceFaces.empty()) {
        // shownFace still holds the last face shown. With neededFace 4, a 4, 5 or 6 wins and a 3
        // loses; the wait of one second leaves time to read it.
        After(1.0f, shownFace >= neededFace ? &EventLayer::SuccessAnimation : &EventLayer::FailAnimation);
        return;
    }
    content->RemoveChildByTag(kDieFaceTag);
    shownFace = diceFaces.back();
    diceFaces.pop_back();
    // One picture per face: the resource's path names the face with "{NUM}".
    ResourceData face = GameState::getInstance().GetResource("DICE");
    // face is a copy, so filling in the number leaves the shared resource's placeholder intact for
    // the next step.
    ReplaceString(face.path, "{NUM}", shownFace);
    engine::Size screen = Visible();
    if (auto die = CreateSprite(content.get(), face, screen.width / 2, 250, 10, kDieFaceTag))
        die->SetName(kRollPiece);
    // Slower and slower: 0.01 s after the first face, 0.20 s after the twentieth.
    After(static_cast<float>(kFaces - diceFaces.size()) * 0.01f, &EventLayer::RollDice);
}

// Reached straight from Try for a certain win, or from RollDice a second after the last face.
void EventLayer::SuccessAnimation() {
    struct Reaction {
        int cause;
        const char* picture;
        const char* line;
    };
    static const Reaction kReactions[] = {{excuse::CAUSE_ACTING, "BOSS_LOSE", "BOSS_DLG2"},
                                          {excuse::CAUSE_COIN, "BOSS_LOSE2", "BOSS_DLG11"},
                                          {excuse::CAUSE_TELEPORT, "BOSS_LOSE2", "BOSS_DLG12"},
                                          {excuse::CAUSE_AFTER_IMAGE, "BOSS_LOSE2", "BOSS_DLG12"},
                                          {excuse::CAUSE_THREAT, "BOSS_LOSE", "BOSS_DLG2"},
                                          {excuse::CAUSE_ANESTHESIA, "BOSS_LOSE2", "ZZZ"}};
    ShowOutcomePage();
    // Stands for the causes without a row below, such as a relative or an item.
    Reaction reaction{0, "BOSS_LOSE", "BOSS_DLG2"};
    for (const Reaction& row : kReactions) {
        if (row.cause == selectedCause) reaction = row;
    }
    AddCentrePicture(reaction.picture);
    AddBossLine(Text(reaction.line), 100);
    // Needed before the button is made: the return value decides whether "OK" goes to the level-up
    // animation or straight to Success.
    bool levelUp = TrainBossAfterWin(*current::Run(), selectedCause);
    // The doll that answered stays at the desk: the page says what was spent.
    if (selectedCause == excuse::CAUSE_ITEM) {
        std::string used = Text("ITEM_USED");
        const Item* doll = GameState::getInstance().GetItem("ITEM_DOLL");
        ReplaceString(used, "{ITEM}", doll ? doll->GetName() : "");
        engine::Size screen = Visible();
        if (auto label = CreateLabel(content.get(), used, screen.width / 2, 100, 32, kWhite, 10)) {
            // Bears the goal's name so that AddGoOn lifts it from 100 to 130, clear of the button.
            label->SetName(kRollGoal);
            FitLabel(label.get(), screen.width - 40);
        }
    }
    AddGoOn(levelUp ? &EventLayer::BossLevelUpAnimation1 : &EventLayer::Success);
    PlayEffect("SUCCESS");
}

// The counterpart of SuccessAnimation; here the training has no say in the way on, and "OK" leads
// to Fail.
void EventLayer::FailAnimation() {
    ShowOutcomePage();
    // He catches an escape; the others only make him angry.
    if (selectedCause == excuse::CAUSE_TELEPORT || selectedCause == excuse::CAUSE_AFTER_IMAGE ||
        selectedCause == excuse::CAUSE_ANESTHESIA) {
        AddCentrePicture("BOSS_CATCH");
        AddBossLine(Text(selectedCause == excuse::CAUSE_ANESTHESIA ? "BOSS_NOT_SLEEP" : "BOSS_DLG5"), 150);
    } else {
        for (const char* picture : {"BOSS_ANGRY", "DLG_NO1", "DLG_NO2"}) AddCentrePicture(picture);
    }
    TrainBossAfterLoss(*current::Run(), selectedCause);
    AddGoOn(&EventLayer::Fail);
    PlayEffect("FAILED");
}

// Clears content except for the pieces of the roll, so the die that decided stays in view with the
// reaction.
void EventLayer::ShowOutcomePage() {
    // Collected first, because removing a child while walking the list would change the list under
    // the loop.
    std::vector<engine::Node*> gone;
    for (const auto& child : content->GetChildren()) {
        const std::string& name = child->GetName();
        if (name != kRollPiece && name != kRollGoal) gone.push_back(child.get());
    }
    for (engine::Node* child : gone) child->RemoveFromParent();
    causeLayer.reset();
}

// Adds the "OK" that leads to next, a member of this class called once the button's menu is gone.
// It must come after the goal or the item line is in content, or that text would stay where it is,
// close above the button.
void EventLayer::AddGoOn(void (EventLayer::*next)()) {
    engine::Size screen = Visible();
    if (content->GetChildByName(kRollPiece) == nullptr) {
        // No roll (a certain outcome): the footer still keeps the command bar from showing.
        auto footer = engine::LayerColor::Create({0, 0, 0, 255}, screen.width, kFooterHeight);
        footer->SetPosition(0, 0);
        content->AddChild(footer, 9);
    }
    // The goal makes room for the button under it; the die stays where it was tapped.
    if (engine::Node* goal = content->GetChildByName(kRollGoal)) goal->SetPositionY(130);
    auto menu = engine::Menu::Create();
    menu->SetPosition(0, 0);
    content->AddChild(menu, 11);
    auto ok = CreateTextMenuItem(menu.get(), GameState::getInstance().GetResource("OK_BUTTON"), Text("OK"),
                                 screen.width / 2, 55, 32, engine::Color3B::Black());
    // Once: a second tap in the same moment must not end the confrontation twice.
    if (ok) {
        ok->SetCallback([this, next, menu = menu.get()](Pressed) {
            menu->RemoveFromParent();
            (this->*next)();
        });
    }
}
