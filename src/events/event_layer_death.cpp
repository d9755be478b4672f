// Death and the game over, and the ghost who offers his points to the next worker.
#include <algorithm>
#include <climits>

#include "content/game_state.h"
#include "content/text_assembly.h"
#include "engine/core/actions.h"
#include "events/event_card.h"
#include "events/event_layer.h"
#include "sound/game_sound.h"
#include "state/game_data.h"
#include "ui/creation.h"
#include "ui/custom_message_box.h"
#include "ui/scene_navigator.h"

namespace {

const char* Text(const char* key) {
    return GameState::getInstance().GetSystemString(key);
}

// The line that counts this death among all the worker's deaths so far.
std::string DeathOrdinal(int deathsBefore) {
    // The argument counts the deaths before this one, so 0 gives the first. From 3 on the number
    // is filled in: 3 becomes 4. At INT_MAX it stays there instead of overflowing.
    switch (deathsBefore) {
        case 0:
            return Text("1ST_DEATH");
        case 1:
            return Text("2ND_DEATH");
        case 2:
            return Text("3RD_DEATH");
        default: {
            std::string line = Text("XTH_DEATH");
            int ordinal = deathsBefore < INT_MAX ? deathsBefore + 1 : INT_MAX;
            ReplaceString(line, "{NUM}", ordinal);
            return line;
        }
    }
}

// A balloon of the ghost's offer: pulsing like an answer on a card.
void Pulse(engine::Node* button) {
    // One beat lasts 0.6 seconds: 0.3 down to nine tenths of the size and 0.3 back to full.
    button->RunAction(engine::RepeatForever::Create(engine::Sequence::Create(
        {engine::ScaleTo::Create(0.3f, 0.9f), engine::ScaleTo::Create(0.3f, 1.0f)})));
}

}  // namespace

// Shows the card, then records the death. The way out is the card's OK, which goes to the title
// without Close, so the record's callbacks do not run on that path. Without a run nothing happens.
void EventLayer::Die(int cause) {
    GameData* game = GameState::getGame();
    if (game == nullptr) return;
    GameState& state = GameState::getInstance();
    int day = game->GetDay() < INT_MAX ? game->GetDay() + 1 : INT_MAX;  // counted from 1
    // Day and balance are read before the run is ended below, since both the card and the tomb
    // need the values at death.
    int unpaid = game->GetKalvexa();
    std::string text =
        DeathOrdinal(state.GetDeathCount()) + "\n" + state.CreateDeadText(false, day, unpaid, cause);

    // Added over what is there: after a lost trial its pictures stay under the card.
    auto card = EventCard::create("TOMB", Text("YOU_DIE"), text.c_str());
    // Only the card's contents depend on it: if it cannot be made, the death is still recorded and
    // saved below.
    if (card) {
        card->CreateBalloonSelection(Text("OK"), Bind(&EventLayer::GameOver));
        auto share = CreateMenuItem(card->GetMenu(), state.GetResource("SHARE"), 50, 50, 10);
        if (share) share->SetCallback(Bind(&EventLayer::ShareChooser));
        content->AddChild(card);
    }

    game->GameOver();
    game->Save();
    // Must come after the text is built, because DeathOrdinal expects the count without this
    // death. With 2 on record the card says 3RD_DEATH, and the count then goes up.
    state.IncreaseDeathCount();
    state.AddTomb(game->GetPlayerName(), day, unpaid, cause, game->GetDifficulty());
    GameSound::getInstance().PlayMusic("BGM_TOMB", true);
}

void EventLayer::GameOver(Pressed) {
    SceneNavigator::Get().ToTitle();
}

void EventLayer::BackToTitle(Pressed) {
    SceneNavigator::Get().ToTitle();
}

void EventLayer::ShareChooser(Pressed) {
    GameState::getInstance().ShareChooser(this, true);
}

// ---- the ghost

void EventLayer::Succeed() {
    GameData* game = GameState::getGame();
    // Without a run there is nothing to offer, but the event still has to end through Close so
    // that onClose runs.
    if (game == nullptr) return Close();
    GameState& state = GameState::getInstance();
    engine::Size screen = Visible();
    float cx = screen.width / 2, cy = screen.height / 2;
    auto page = TouchBlockLayer::create({255, 255, 255, 255});
    page->SetPosition(0, 0);
    content->AddChild(page);

    CreateSprite(page.get(), state.GetResource("GHOST"), cx, cy);
    std::string words = Text("GHOST");
    ReplaceString(words, "{NAME}", game->GetExName());
    CreateLabel(page.get(), words, cx, screen.height - 100, 32);

    auto points = engine::LayerColor::Create({0, 0, 0, 128}, 140, 60);
    // A plate 140 wide, centred by starting 70 left of the middle. Its children use its own
    // coordinates: the number ends at 130 and is fitted to 80, so it begins no further left than
    // 50, clear of the mark centred at 25.
    points->SetPosition(cx - 70, cy - 300);
    page->AddChild(points);
    CreateSprite(points.get(), state.GetResource("EXTRA_MARK"), 25, 30);
    auto number = CreateLabel(points.get(), Number2String(game->GetSucceedPoint()), 130, 30, 32,
                              engine::Color3B::White());
    if (number) {
        number->SetAnchorPoint({1, 0.5f});
        FitLabel(number.get(), 80);
    }

    // Added to content after the page with the same z-order, so the buttons are drawn over its
    // opaque white.
    auto menu = engine::Menu::Create();
    menu->SetPosition(0, 0);
    content->AddChild(menu);
    const ResourceData& balloon = state.GetResource("BALLOON_BUTTON");
    if (auto accept = CreateTextMenuItem(menu.get(), balloon, Text("CONTINUE"), cx - 150, 180, 32,
                                         engine::Color3B::Black())) {
        // Accepting just closes the event; what follows is up to the record's onClose.
        accept->SetCallback(Bind(&EventLayer::PushClose));
        Pulse(accept.get());
    }
    if (auto decline = CreateTextMenuItem(menu.get(), balloon, Text("MINI_EVENT_CONTENT15_S2"), cx + 150, 180,
                                          32, engine::Color3B::Black())) {
        decline->SetCallback(Bind(&EventLayer::NotNeed));
        Pulse(decline.get());
    }
    if (auto title = CreateTextMenuItem(menu.get(), state.GetResource("CANCEL_BUTTON"), Text("BACK_TO_TITLE"),
                                        cx, 50, 32, engine::Color3B::Black()))
        title->SetCallback(Bind(&EventLayer::BackToTitle));

    PlayEffect("GHOST");
    GameSound::getInstance().StopMusic();
}

// Asks before the points are refused. The offer stays up beneath the box, and the answer comes
// back to doNotNeedNotification.
void EventLayer::NotNeed(Pressed) {
    GameData* game = GameState::getGame();
    if (game == nullptr) return;
    std::string question = Text("NOT_NEED_QUESTION");
    ReplaceString(question, "{NUMBER}", game->GetSucceedPoint());
    // The last argument must match the notification name that Init observes, or the answer would
    // never arrive.
    auto box = CustomMessageBox::create(BOX_YES_NO, question, "NotNeed");
    if (!box) return;
    box->SetPosition(0, 0);
    // Added to the screen rather than content, above the shop's z-order of 100.
    AddChild(box, 500);
}

void EventLayer::doNotNeedNotification(const std::string& answer) {
    // Any other answer leaves the ghost's offer as it was, with its three buttons still to choose
    // from.
    if (answer != "OK") return;
    // Comes before Close, so the run has already taken in the refusal when onClose runs at the
    // next action step.
    if (GameData* game = GameState::getGame()) game->SucceedEnd();
    Close();
}
