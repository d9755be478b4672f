// SetEvent: the sequences some types hand over to, and the card of every other type: what its
// rule (card_rules.h) makes of it, its answers and its sound.
#include "content/game_state.h"
#include "content/text_assembly.h"
#include "engine/core/actions.h"
#include "events/card_rules.h"
#include "events/event_card.h"
#include "events/event_layer.h"
#include "state/current_run.h"
#include "state/game_data.h"
#include "ui/creation.h"

namespace {

void Bob(engine::Node* node) {
    node->RunAction(engine::RepeatForever::Create(engine::Sequence::Create(
        {engine::MoveBy::Create(0.4f, {0, 10}), engine::MoveBy::Create(0.4f, {0, -10})})));
}

// A confrontation's own outcome, run on the run in play when it comes.
EventData::Callback OnRun(cards::Effect effect) {
    return [effect] {
        if (GameData* game = GameState::getGame()) effect(*game);
    };
}

}  // namespace

void EventLayer::SetEvent(const EventData& event) {
    ++shownEvents;
    SetVisible(true);
    ClearContent();
    eventType = event.type;
    onSuccess = event.onSuccess;
    onFailure = event.onFailure;
    onClose = event.onClose;

    switch (event.type) {
        case ToInt(EventType::Death):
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
    const cards::Card* card = cards::Find(event.type);
    if (card == nullptr) {
        Close();
        return;
    }
    ShowCard(event, *card);
}

void EventLayer::ShowCard(const EventData& event, const cards::Card& card) {
    cards::Face face = cards::PrepareFace(card, *current::Run(), event);
    if (!face.shown) {
        // Nothing was taken after all: no card, and the queue moves on.
        Dismiss();
        PlayEffect(card.sound);
        return;
    }
    auto view = EventCard::create(card.picture, Text(card.title).c_str(), face.text.c_str());
    if (!view) {
        Close();
        return;
    }
    int answers = cards::AnswerCount(card);
    if (answers == 2) view->SetTagMax(2);
    const cards::Card* shown = &card;
    for (int i = 0; i < answers; ++i)
        view->CreateBalloonSelection(face.answers[i].c_str(),
                                     [this, shown, i](Pressed) { ChooseAnswer(*shown, i); });
    content->AddChild(view);
    shownCard = &card;
    shownCardView = view;

    if (!face.itemPicture.empty()) {
        engine::Size screen = Visible();
        CreateSprite(view.get(), ResourceData(face.itemPicture), screen.width / 2, screen.height - 350, 10);
    }
    if (card.pointsAtSkills) AddSkillCommandHint();
    PlayEffect(card.sound);
}

void EventLayer::ChooseAnswer(const cards::Card& card, int index) {
    finalAnswer = index;
    if (cards::TakeAnswer(card, index, *current::Run()) == cards::Outcome::NoMoney) return Warn("NO_MONEY");
    const cards::Answer& answer = card.answers[index];
    switch (answer.next) {
        case cards::Next::Close:
            Close();
            PlayEffect(answer.sound);
            return;
        case cards::Next::Shop:
            OpenShop();
            return;
        case cards::Next::Tour:
            Tutorial(1);
            return;
        case cards::Next::Confront:
            BossBlock();
            break;
        case cards::Next::ConfrontByPhone:
            BossCall();
            break;
    }
    if (answer.onWin != nullptr) onSuccess = OnRun(answer.onWin);
    if (answer.onLoss != nullptr) onFailure = OnRun(answer.onLoss);
}

void EventLayer::AddSkillCommandHint() {
    // The card has no balloon: only the skill command's place answers, and then onClose
    // opens the skill screen.
    GameMainHost* host = current::MainScreen();
    engine::Vec2 at = host ? host->GetCommandPos(1) : engine::Vec2{};
    auto arrow =
        CreateSprite(content.get(), GameState::getInstance().GetResource("TUTORIAL_ARROW"), at.x, at.y, 10);
    if (arrow) {
        arrow->SetScale(1.5f);
        arrow->SetAnchorPoint({0.5f, 0.0f});
        Bob(arrow.get());
    }
    auto menu = engine::Menu::Create();
    menu->SetPosition(0, 0);
    content->AddChild(menu);
    auto button = engine::MenuItem::Create(Bind(&EventLayer::PushClose));
    button->SetContentSize({120, 120});
    button->SetPosition(at.x, at.y);
    menu->AddItem(button);
}
