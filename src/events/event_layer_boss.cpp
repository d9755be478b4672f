// The boss stepping in, his level-up, the trial and the ways to finish him.
#include <cstdint>

#include "content/game_state.h"
#include "content/text_assembly.h"
#include "engine/core/actions.h"
#include "events/event_layer.h"
#include "events/excuse_odds.h"
#include "events/trial.h"
#include "state/current_run.h"
#include "state/game_data.h"
#include "state/random.h"
#include "ui/creation.h"

namespace {

const engine::Color3B kWhite = engine::Color3B::White();

}  // namespace

// After hangs the next step on content itself, so removing the children here leaves such a step
// waiting, while ClearContent at a close or a dismissal stops it. ShowCause therefore follows one
// second later only if the event is still on.
void EventLayer::BossBlock() {
    content->RemoveAllChildren();
    AddCentrePicture("BOSS_SURPRISE");
    AddBossLine(Text("BOSS_DLG1"), 100);
    After(1.0f, &EventLayer::ShowCause);
    PlayEffect("HOW_DARE");
}

// The same path as BossBlock for a boss on the phone: one second later ShowCallCause opens the
// list of excuses.
void EventLayer::BossCall() {
    content->RemoveAllChildren();
    AddCentrePicture("BOSS_SURPRISE_PHONE");
    AddBossLine(Text("BOSS_DLG1"), 100);
    After(1.0f, &EventLayer::ShowCallCause);
    PlayEffect("HOW_DARE");
}

// First of two pages of two seconds each. BossLevelUpAnimation2 follows, and its Success call ends
// the event about four seconds after this page opens.
void EventLayer::BossLevelUpAnimation1() {
    content->RemoveAllChildren();
    AddCentrePicture("BOSS_REGRET");
    // The four causes listed here take BOSS_DLG6, the others BOSS_DLG3. The same four have
    // BOSS_DLG7 in the table of the next page, so a cause added to one place needs its match in
    // the other.
    bool escape = selectedCause == excuse::CAUSE_TELEPORT || selectedCause == excuse::CAUSE_AFTER_IMAGE ||
                  selectedCause == excuse::CAUSE_THREAT || selectedCause == excuse::CAUSE_ANESTHESIA;
    AddBossLine(Text(escape ? "BOSS_DLG6" : "BOSS_DLG3"), 130);
    After(2.0f, &EventLayer::BossLevelUpAnimation2);
    PlayEffect("REGRET");
}

void EventLayer::BossLevelUpAnimation2() {
    struct Gain {
        int cause;
        const char* line;
        const char* skill;
    };
    // One row per cause that teaches the boss something: the line he speaks and the text key of
    // the skill put into BOSS_DLG10.
    static const Gain kGains[] = {{excuse::CAUSE_ACTING, "BOSS_DLG4", "BOSS_SKILL1"},
                                  {excuse::CAUSE_COIN, "BOSS_DLG4", "BOSS_SKILL2"},
                                  {excuse::CAUSE_TELEPORT, "BOSS_DLG7", "BOSS_SKILL3"},
                                  {excuse::CAUSE_AFTER_IMAGE, "BOSS_DLG7", "BOSS_SKILL4"},
                                  {excuse::CAUSE_THREAT, "BOSS_DLG7", "BOSS_SKILL5"},
                                  {excuse::CAUSE_ANESTHESIA, "BOSS_DLG7", "TOLERANCE"}};
    content->RemoveAllChildren();
    AddCentrePicture("BOSS_LEVEL_UP");
    // The starting value covers a cause without a row, which keeps the line BOSS_DLG4. The loop
    // does not stop at a match, so with two rows for one cause the later would count.
    Gain gain{0, "BOSS_DLG4", ""};
    for (const Gain& row : kGains) {
        if (row.cause == selectedCause) gain = row;
    }
    AddBossLine(Text(gain.line), 100);
    engine::Size screen = Visible();
    // The band stands over the main screen's command bar: opaque and down to the bottom
    // edge, so none of its buttons shows through the words or peeks out under them.
    constexpr float kBandTop = 170;
    auto band = engine::LayerColor::Create({255, 255, 255, 255}, screen.width, kBandTop);
    band->SetPosition(0, 0);
    content->AddChild(band, 10);
    std::string learned = Text("BOSS_DLG10");
    ReplaceString(learned, "{SKILL}", Text(gain.skill));
    auto label = CreateLabel(band.get(), learned, screen.width / 2, kBandTop / 2, 50);
    FitLabel(label.get(), screen.width - 20);
    // Success queues onSuccess and then closes, so the record's callbacks run only after the
    // player has had two seconds to read the new skill.
    After(2.0f, &EventLayer::Success);
    PlayEffect("TADA");
}

// Asks whether to go to trial. Nothing is decided or saved here: YES leads to AccuseYes, which
// draws the verdict, and NO only dismisses the screen.
void EventLayer::AccuseCheck() {
    content->RemoveAllChildren();
    AddBackdrop();
    AddCentrePicture("BOSS_BEFORE_TRIAL");
    AddBossLine(Text("BOSS_DLG8"), 100);
    engine::Size screen = Visible();
    float w = screen.width;
    std::string question = Text("QUESTION_ACCUSE");
    // The rate shown comes from the same GetTrialWinRate that AccuseYes hands to IsTrialWon, so
    // the player is told the chance that is really used.
    ReplaceString(question, "{RATE}", GameData::GetTrialWinRate());
    auto label = CreateLabel(content.get(), question, w / 2, 240, 32, 10);
    FitLabel(label.get(), w - 20);

    GameState& state = GameState::getInstance();
    auto menu = engine::Menu::Create();
    menu->SetPosition(0, 0);
    content->AddChild(menu, 20);
    auto yes = CreateTextMenuItem(menu.get(), state.GetResource("OK_BUTTON"), Text("YES"), w / 2 - 120, 100,
                                  28, engine::Color3B::Black());
    auto no = CreateTextMenuItem(menu.get(), state.GetResource("CANCEL_BUTTON"), Text("NO"), w / 2 + 120, 100,
                                 28, engine::Color3B::Black());
    if (yes) yes->SetCallback(Bind(&EventLayer::AccuseYes));
    if (no) no->SetCallback(Bind(&EventLayer::AccuseNo));
}

void EventLayer::AccuseNo(Pressed) {
    // No callback runs: the account screen beneath stays.
    Dismiss();
}

// Plays the trial on a timer: the opening picture at once, the hammer and the pictures of the
// verdict after one second, and FinishHim or Lose after two.
void EventLayer::AccuseYes(Pressed) {
    content->RemoveAllChildren();
    AddBackdrop();
    AddCentrePicture("TRIAL_ANI1");
    std::shared_ptr<engine::Sprite> shown[5];
    const char* const kLater[] = {"TRIAL_ANI2", "TRIAL_WIN1", "TRIAL_WIN2", "TRIAL_LOSE1", "TRIAL_LOSE2"};
    // The later pictures are stacked on the same spot and hidden, both outcomes included. Only
    // those given a Show action below ever appear.
    for (int i = 0; i < 5; ++i) {
        shown[i] = AddCentrePicture(kLater[i]);
        if (!shown[i]) return;
        shown[i]->SetVisible(false);
    }
    auto showAfter = [](engine::Node* node, float delay) {
        RunDelayAction(node, delay, engine::Show::Create());
    };
    showAfter(shown[0].get(), 1);
    // The verdict is drawn once, before the animation, and captured by value below, so the
    // pictures and the screen that follows cannot disagree.
    bool won = IsTrialWon(GameRand(101), GameData::GetTrialWinRate());
    // Indexes into kLater: a win shows 1 and 2 (TRIAL_WIN1, TRIAL_WIN2), a loss 3 and 4
    // (TRIAL_LOSE1, TRIAL_LOSE2).
    showAfter(shown[won ? 1 : 3].get(), 1);
    showAfter(shown[won ? 2 : 4].get(), 1);
    // These two actions run on the screen, not on content, so emptying content does not cancel
    // them.
    RunDelayAction(this, 2, engine::CallFunc::Create([this, won] {
                       if (won) {
                           FinishHim();
                       } else {
                           Lose();
                       }
                   }));
    RunDelayAction(this, 1, engine::CallFunc::Create([this] { HammerEffect(); }));
}

// Needs a current run. Content is not emptied on the way to the choice, so after AccuseYes the
// pictures of the trial stay under the new one.
void EventLayer::FinishHim() {
    GameData& game = *current::Run();
    // The price in the first row of kFinishWays decides whether there is a choice at all. With a
    // price of 100, a balance of 99 goes straight to ending 1, while 100 opens the list.
    if (game.GetKalvexa() < kFinishWays[0].kalvexa) {
        endingNumber = 1;
        game.Clear();
        game.Save();
        content->RemoveAllChildren();
        endingPage = 1;
        Ending();
        return;
    }
    AddCentrePicture("BOSS_AFTER_TRIAL");
    // His plea gives way to the choice, whose heading stands where it stood.
    RunDelayAction(AddBossLine(Text("BOSS_DLG9"), 100), 2, engine::Hide::Create());

    engine::Size screen = Visible();
    float w = screen.width, h = screen.height;
    // Built complete but hidden, and shown after two seconds, the moment the boss's line is
    // hidden. Its z-order 20 puts it over that line, which has 10.
    auto layer = engine::LayerColor::Create({0, 0, 0, 192});
    layer->SetVisible(false);
    content->AddChild(layer, 20);
    CreateLabel(layer.get(), Text("FINISH_HIM"), w / 2, h / 2 + 400, 80, kWhite);
    std::string total =
        Text("KALVEXA_TOTAL") + " : " + GameState::MoneyUnit(game.GetKalvexa(), GameState::SIGN_NONE);
    CreateLabel(layer.get(), total, w / 2, h / 2 + 320, 32, kWhite);
    auto menu = engine::Menu::Create();
    menu->SetPosition(0, 0);
    layer->AddChild(menu);
    // Rows go down in steps of 100: on a screen 960 high the first stands at 680, the second at
    // 580.
    for (int i = 0; i < kFinishWayCount; ++i) AddFinishWay(menu.get(), i, h / 2 + 200 - 100 * i);

    RunDelayAction(layer.get(), 2, engine::Show::Create());
    RunDelayAction(this, 2, engine::CallFunc::Create([this] { FinishHimEffect(); }));
}

// The button itself carries what EndingBegin needs: its tag is the ending, its name the reason for
// a refusal. An empty name means the way is open, so nothing else may name these buttons.
void EventLayer::AddFinishWay(engine::Menu* menu, int i, float y) {
    GameState& state = GameState::getInstance();
    const FinishWay& way = kFinishWays[i];
    auto button =
        CreateMenuItem(menu, state.GetResource("SELECTION"), Visible().width / 2, y, 10, way.ending);
    if (!button) return;
    button->SetCallback(Bind(&EventLayer::EndingBegin));
    engine::Size size = button->GetContentSize();
    const engine::Color3B grey{128, 128, 128};

    float textX = 40;
    if (Skill* skill = way.skill ? current::Run()->FindSkill(way.skill) : nullptr) {
        auto icon = CreateSprite(button.get(), ResourceData(skill->GetData()->GetImagePath()), 60,
                                 size.height / 2, 1);
        if (icon) icon->SetScale(0.4f);
        textX = 90;
        if (!skill->IsMaster()) {
            // Kept as a raw pointer so that EndingBegin can put the skill's name into the warning.
            // It is cast back to Skill there, so the type must stay the same in both places.
            button->SetUserData(skill);
            button->SetName("NO_SKILL");
            button->SetColor(grey);
        }
    }
    // Checked after the skill, so its mark replaces NO_SKILL when both are lacking, and the
    // warning then speaks of the balance.
    if (current::Run()->GetKalvexa() < way.kalvexa) {
        button->SetName("NO_KALVEXA");
        button->SetColor(grey);
    }
    auto text = CreateLabel(button.get(), Text(("FINISH_HIM" + std::to_string(i + 1)).c_str()), textX,
                            size.height / 2, 28, 1);
    auto price = CreateLabel(button.get(), GameState::MoneyUnit(way.kalvexa, GameState::SIGN_NONE),
                             size.width - 40, size.height / 2, 28, 1);
    if (price) price->SetAnchorPoint({1.0f, 0.5f});
    if (text) {
        text->SetAnchorPoint({0.0f, 0.5f});
        // The way's name ends before its price.
        float room = size.width - 40 - (price ? price->GetContentSize().width : 0) - 10 - textX;
        // With a button 600 wide, a price 100 wide and the text at 90, the room is 600 - 40 - 100
        // - 10 - 90 = 360.
        FitLabel(text.get(), room);
    }
}

// Takes a press on any way, open or greyed. A greyed one only warns and leaves the list up for
// another choice; an open one ends the run and starts its ending.
void EventLayer::EndingBegin(Pressed pressed) {
    if (pressed == nullptr) return;
    const std::string& mark = pressed->GetName();
    if (!mark.empty()) {
        // The mark doubles as the key of the warning's text, so a new reason needs a system string
        // of the same name.
        std::string warning = Text(mark.c_str());
        if (mark == "NO_SKILL" && pressed->GetUserData() != nullptr) {
            auto* skill = static_cast<Skill*>(pressed->GetUserData());
            ReplaceString(warning, "{SKILL}",
                          GameState::getInstance().GetNameUr(skill->GetData()->GetName()));
        }
        GameState::getInstance().Warning(content.get(), warning);
        return;
    }
    GameData& game = *current::Run();
    game.Clear();
    game.Save();
    content->RemoveAllChildren();
    endingNumber = pressed->GetTag();
    endingPage = 1;
    Ending();
}

void EventLayer::Lose() {
    Die(DEATH_LOST_TRIAL);
}

void EventLayer::HammerEffect() {
    PlayEffect("HAMMER");
}

void EventLayer::FinishHimEffect() {
    PlayEffect("FINISH_HIM");
}
