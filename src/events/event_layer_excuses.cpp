// The excuse lists, the four roads to the winning face, the die and its outcome.
#include "content/game_state.h"
#include "content/text_assembly.h"
#include "engine/core/actions.h"
#include "events/boss_training.h"
#include "events/event_layer.h"
#include "state/game_data.h"
#include "state/random.h"
#include "ui/creation.h"
#include "ui/item_layer.h"
#include "ui/relative_layer.h"
#include "ui/tip_layer.h"
#include "ui/vs_layer.h"

namespace {

// Offers the excuses, turns the chosen one into a needed die face and plays out the win or loss.
// ShowCause and ShowCallCause fill a dark layer through CreateCause, and the handlers bound there
// record selectedCause. Control then reaches Try, directly or through a callback from another
// layer, with a node whose tag is the needed face. Try goes straight to an outcome or lets
// RollDice decide. selectedCause must be set before Try, because the outcome's pictures and the
// boss's training depend on it.
constexpr int kNoCause = 99;   // "no": a certain loss
constexpr int kSickCause = 4;  // the tag of the sick excuse: faces 4 to 6 win
// Marks the die's sprite, so that the next roll step can find and remove it.
constexpr int kDieFaceTag = 1000;
// Faces shown in one roll; the last of them decides.
constexpr int kFaces = 20;

const engine::Color3B kWhite = engine::Color3B::White();

// Returns a string of its own, so callers can fill in placeholders without touching the stored
// text.
std::string Text(const char* key) {
    return GameState::getInstance().GetSystemString(key);
}

GameMainHost* Host() {
    GameData* game = GameState::getGame();
    return game ? game->GetGameMain() : nullptr;
}

// Without a game or its main screen the player counts as healthy.
bool IsSick() {
    GameMainHost* host = Host();
    return host && host->IsSick();
}

}  // namespace

// Adds one excuse at x, y. The requirement is a skill's key or one of the words NONE, RELATIVE and
// ITEM. A met requirement gives a button that carries the tag; an unmet one gives a covered
// picture with the reason and no menu item, so it can't be chosen. A requirement that matches
// nothing stays locked with an empty reason.
void EventLayer::CreateCause(engine::Menu* menu, float x, float y, int tag, const char* picture,
                             const char* text, const engine::MenuItem::Callback& handler,
                             const char* requirement) {
    GameData& game = *GameState::getGame();
    std::string need = requirement ? requirement : "";
    bool available = false;
    std::string reason;
    // Skills are looked up first, so the fixed words count only when no skill has that key. A
    // skill that is found at level 0 is still locked and is named in the reason.
    if (Skill* skill = game.FindSkill(need)) {
        available = skill->GetLevel() > 0;
        if (!available) {
            reason = Text("NEED_SKILL");
            ReplaceString(reason, "{SKILL}", skill->GetData()->GetName());
        }
    } else if (need == "NONE") {
        available = true;
    } else if (need == "RELATIVE") {
        available = !game.GetRelativeList().empty();
        if (!available) reason = Text("NO_RELATIVE");
    } else if (need == "ITEM") {
        available = game.GetTotalItemCount() > 0;
        if (!available) reason = Text("NO_ITEM_SHORT");
    }

    const ResourceData& resource = GameState::getInstance().GetResource(picture ? picture : "");
    if (available) {
        auto button = CreateMenuItem(menu, resource, x, y, 10, tag);
        if (!button) return;
        button->SetCallback(handler);
        engine::Size size = button->GetContentSize();
        auto band = engine::LayerColor::Create({255, 255, 255, 192}, size.width, 30);
        band->SetPosition(0, 0);
        button->AddChild(band, 1);
        auto label =
            CreateLabel(band.get(), text ? text : "", size.width / 2, 15, 24, engine::Color3B::Black());
        FitLabel(label.get(), size.width - 10);
        return;
    }
    // The locked picture hangs on the menu's parent, so the menu must already be attached to its
    // layer when this is called.
    auto sprite = CreateSprite(menu->GetParent(), resource, x, y, 10);
    if (!sprite) return;
    engine::Size size = sprite->GetContentSize();
    auto cover = engine::LayerColor::Create({0, 0, 64, 192}, size.width, size.height);
    cover->SetPosition(0, 0);
    sprite->AddChild(cover, 1);
    auto label = CreateLabel(cover.get(), reason, size.width / 2, size.height / 2, 24, kWhite);
    FitLabel(label.get(), size.width - 20, size.height - 10);
}

// Builds the full list in three columns, centred at a sixth, a half and five sixths of the width:
// about 107, 320 and 533 on a width of 640.
void EventLayer::ShowCause() {
    engine::Size screen = Visible();
    float w = screen.width, c1 = w / 6, c2 = w / 2, c3 = 5 * w / 6;
    auto layer = engine::LayerColor::Create({0, 0, 0, 192});
    content->AddChild(layer, 20);
    // Only a weak hold: content owns the layer, and Try locks this to hide it.
    causeLayer = layer;
    CreateLabel(layer.get(), Text("LEAVE_CAUSE"), w / 2, 920, 48, kWhite);
    auto menu = engine::Menu::Create();
    menu->SetPosition(0, 0);
    layer->AddChild(menu);
    engine::Menu* m = menu.get();
    auto rate = Bind(&EventLayer::CheckSuccessRate);
    // For the buttons bound to rate, the tag is the cause number that CheckSuccessRate stores. The
    // numbers in the text keys differ from it: tag 4 goes with LEAVE_CAUSE5 and tag 5 with
    // LEAVE_CAUSE4.
    CreateCause(m, c1, 780, 2, "CAUSE_FAKE_COLD", Text("LEAVE_CAUSE1").c_str(), rate, "S_ACTING");
    CreateCause(m, c2, 780, 3, "CAUSE_COIN", Text("LEAVE_CAUSE3").c_str(), rate, "S_THROW_COIN");
    CreateCause(m, c3, 780, 4, "CAUSE_TELEPORT", Text("LEAVE_CAUSE5").c_str(), rate, "S_TELEPORT");
    CreateCause(m, c1, 560, 5, "CAUSE_AFTER_IMAGE", Text("LEAVE_CAUSE4").c_str(), rate, "S_AFTER_IMAGE");
    CreateCause(m, c2, 560, 1, "CAUSE_RELATIVE", Text("LEAVE_CAUSE2").c_str(),
                Bind(&EventLayer::SelectRelative), "RELATIVE");
    CreateCause(m, c3, 560, 6, "CAUSE_ITEM", Text("LEAVE_CAUSE6").c_str(), Bind(&EventLayer::SelectItem),
                "ITEM");
    CreateCause(m, c1, 340, 7, "CAUSE_THREAT", Text("LEAVE_CAUSE7").c_str(), rate, "S_THREAT");
    CreateCause(m, c2, 340, 8, "CAUSE_SLEEP", Text("LETS_SLEEP").c_str(), rate, "S_ANESTHESIA");
    CreateCause(m, c3, 120, kNoCause, "CAUSE_NO", Text("LEAVE_CAUSE8").c_str(), Bind(&EventLayer::SelectNo),
                "NONE");
    // The lower left place is kept for this excuse, so nothing else moves when it is absent. Its
    // tag equals the teleport's, but SelectSick passes it on as a needed face, not as a cause.
    if (IsSick()) {
        CreateCause(m, c1, 120, kSickCause, "CAUSE_COLD", Text("LEAVE_CAUSE9").c_str(),
                    Bind(&EventLayer::SelectSick), "NONE");
    }
    ShowFirstExcuseTip(layer.get());
}

// The shorter list for a call. When the player is sick, that excuse takes the first place and the
// others move along by one, which pushes the threat into the lower row.
void EventLayer::ShowCallCause() {
    engine::Size screen = Visible();
    float w = screen.width, c1 = w / 6, c2 = w / 2, c3 = 5 * w / 6;
    auto layer = engine::LayerColor::Create({0, 0, 0, 192});
    content->AddChild(layer, 20);
    causeLayer = layer;
    CreateLabel(layer.get(), Text("CALL_CAUSE"), w / 2, 800, 48, kWhite);
    auto menu = engine::Menu::Create();
    menu->SetPosition(0, 0);
    layer->AddChild(menu);
    engine::Menu* m = menu.get();
    auto rate = Bind(&EventLayer::CheckSuccessRate);
    auto relative = Bind(&EventLayer::SelectRelative);
    std::string acting = Text("LEAVE_CAUSE1"), family = Text("LEAVE_CAUSE2"), threat = Text("LEAVE_CAUSE7_1");
    if (IsSick()) {
        CreateCause(m, c1, 340, kSickCause, "CAUSE_COLD", Text("LEAVE_CAUSE9").c_str(),
                    Bind(&EventLayer::SelectSick), "NONE");
        CreateCause(m, c2, 340, 2, "CAUSE_FAKE_COLD", acting.c_str(), rate, "S_ACTING");
        CreateCause(m, c3, 340, 1, "CAUSE_RELATIVE", family.c_str(), relative, "RELATIVE");
        CreateCause(m, c1, 120, 7, "CAUSE_THREAT", threat.c_str(), rate, "S_THREAT");
    } else {
        CreateCause(m, c1, 340, 2, "CAUSE_FAKE_COLD", acting.c_str(), rate, "S_ACTING");
        CreateCause(m, c2, 340, 1, "CAUSE_RELATIVE", family.c_str(), relative, "RELATIVE");
        CreateCause(m, c3, 340, 7, "CAUSE_THREAT", threat.c_str(), rate, "S_THREAT");
    }
    CreateCause(m, c3, 120, kNoCause, "CAUSE_NO", Text("LEAVE_CAUSE8").c_str(), Bind(&EventLayer::SelectNo),
                "NONE");
}

// Shows the tip once per game. The flag is set only after the tip exists, so a failed creation
// leaves it to be tried next time.
void EventLayer::ShowFirstExcuseTip(engine::Node* excuses) {
    GameData& game = *GameState::getGame();
    if (game.IsTutorialDone(1)) return;
    auto tip = TipLayer::create(2);
    if (!tip) return;
    tip->SetPosition(0, 0);
    excuses->AddChild(tip, 100);
    game.TutorialDone(1);
}

// Here the tag is a cause, not a face. The contest layer works with that cause, and the node it
// hands to Try must carry the needed face as its tag.
void EventLayer::CheckSuccessRate(Pressed pressed) {
    if (pressed == nullptr) return;
    selectedCause = pressed->GetTag();
    auto contest = VsLayer::create(selectedCause);
    if (!contest) return;
    contest->SetPosition(0, 0);
    contest->SetOKCallback([this](engine::Node* node) { Try(node); });
    content->AddChild(contest, 20);
}

// relativeLayer must exist by now. It is refreshed before it is shown, so that it doesn't open
// with an old list.
void EventLayer::SelectRelative(Pressed) {
    selectedCause = 1;
    relativeLayer->Refresh();
    relativeLayer->SetVisible(true);
}

// The item layer belongs to the main screen, so its type and use callback are set again on each
// opening. Without a main screen nothing opens, though the cause is already recorded.
void EventLayer::SelectItem(Pressed) {
    selectedCause = 6;
    GameMainHost* host = Host();
    ItemLayer* items = host ? host->GetItemLayer() : nullptr;
    if (items == nullptr) return;
    items->SetType(ItemLayer::TYPE_EVENT);
    items->Refresh();
    items->SetUseCallback([this](engine::Node* node) { Try(node); });
    items->SetVisible(true);
}

// The button's tag is 99, which Try takes as a certain loss, so no die is rolled. Cause 0 leads
// FailAnimation to the angry boss.
void EventLayer::SelectNo(Pressed pressed) {
    selectedCause = 0;
    Try(pressed);
}

// The button's tag 4 becomes the needed face. The cause is 0 and not 4, since 4 would bring up the
// teleport's reactions.
void EventLayer::SelectSick(Pressed pressed) {
    selectedCause = 0;
    Try(pressed);
}

// Sorts the needed face into three cases: 1 or less always wins, 7 or more always loses, and 2 to
// 6 are rolled for. A needed 4 wins on 4, 5 or 6.
void EventLayer::Try(engine::Node* node) {
    if (node == nullptr) return;
    // The face is copied first because both animations clear content, and the node may be part of
    // it.
    neededFace = node->GetTag();
    if (neededFace <= 1) {
        SuccessAnimation();
        return;
    }
    if (neededFace >= 7) {
        FailAnimation();
        return;
    }
    if (auto layer = causeLayer.lock()) layer->SetVisible(false);
    causeLayer.reset();
    diceFaces.clear();
    // The whole roll is settled here. RollDice takes faces from the back, so the first one stored
    // is shown last and decides.
    for (int i = 0; i < kFaces; ++i) diceFaces.push_back(GameRand(6) + 1);
    std::string goal = Text("SUCCESS_DICE");
    ReplaceString(goal, "{NUMBER}", neededFace);
    engine::Size screen = Visible();
    // The white words stand where the main screen's command bar is: a dark footer under
    // them keeps the bar's buttons from showing through.
    auto footer = engine::LayerColor::Create({0, 0, 0, 255}, screen.width, 170);
    footer->SetPosition(0, 0);
    content->AddChild(footer, 9);
    CreateLabel(content.get(), goal, screen.width / 2, 100, 32, kWhite, 10);
    content->RunAction(engine::CallFunc::Create([this] { RollDice(); }));
    PlayEffect("DICE");
}

// Shows one face per call and schedules itself again. The delays add up to 2.1 s (0.01 + 0.02 +
// ... + 0.20); the call after the twentieth face finds the list empty and judges the roll.
void EventLayer::RollDice() {
    if (diceFaces.empty()) {
        // shownFace still holds the last face, and an equal face wins: 5 is enough for a needed 5.
        After(1.0f, shownFace >= neededFace ? &EventLayer::SuccessAnimation : &EventLayer::FailAnimation);
        return;
    }
    // The old die goes before the new one is added, as both use the same tag.
    content->RemoveChildByTag(kDieFaceTag);
    shownFace = diceFaces.back();
    diceFaces.pop_back();
    // One picture per face: the resource's path names the face with "{NUM}".
    ResourceData face = GameState::getInstance().GetResource("DICE");
    // face is a copy, so the stored resource keeps its "{NUM}" for the next step.
    ReplaceString(face.path, "{NUM}", shownFace);
    engine::Size screen = Visible();
    CreateSprite(content.get(), face, screen.width / 2, 250, 10, kDieFaceTag);
    // Slower and slower: 0.01 s after the first face, 0.20 s after the twentieth.
    After(static_cast<float>(kFaces - diceFaces.size()) * 0.01f, &EventLayer::RollDice);
}

// Clears the screen and shows the boss beaten. Causes without a row, such as 0, 1 and 6, keep the
// default reaction.
void EventLayer::SuccessAnimation() {
    struct Reaction {
        int cause;
        const char* picture;
        const char* line;
    };
    static const Reaction kReactions[] = {{2, "BOSS_LOSE", "BOSS_DLG2"},   {3, "BOSS_LOSE2", "BOSS_DLG11"},
                                          {4, "BOSS_LOSE2", "BOSS_DLG12"}, {5, "BOSS_LOSE2", "BOSS_DLG12"},
                                          {7, "BOSS_LOSE", "BOSS_DLG2"},   {8, "BOSS_LOSE2", "ZZZ"}};
    content->RemoveAllChildren();
    causeLayer.reset();
    Reaction reaction{0, "BOSS_LOSE", "BOSS_DLG2"};
    for (const Reaction& row : kReactions) {
        if (row.cause == selectedCause) reaction = row;
    }
    AddCentrePicture(reaction.picture);
    AddBossLine(Text(reaction.line), 100);
    // Training comes before the timer is set, because its result picks the next step: the level-up
    // animation or Success.
    bool levelUp = TrainBossAfterWin(*GameState::getGame(), selectedCause);
    After(1.0f, levelUp ? &EventLayer::BossLevelUpAnimation1 : &EventLayer::Success);
    PlayEffect("SUCCESS");
}

void EventLayer::FailAnimation() {
    content->RemoveAllChildren();
    causeLayer.reset();
    // These three causes show a single picture with a spoken line; the rest show three pictures
    // and add no line.
    if (selectedCause == 4 || selectedCause == 5 || selectedCause == 8) {
        AddCentrePicture("BOSS_CATCH");
        AddBossLine(Text(selectedCause == 8 ? "BOSS_NOT_SLEEP" : "BOSS_DLG5"), 150);
    } else {
        for (const char* picture : {"BOSS_ANGRY", "DLG_NO1", "DLG_NO2"}) AddCentrePicture(picture);
    }
    // The training's result doesn't alter the path here: a loss goes on to Fail after one second.
    TrainBossAfterLoss(*GameState::getGame(), selectedCause);
    After(1.0f, &EventLayer::Fail);
    PlayEffect("FAILED");
}
