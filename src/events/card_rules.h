#pragma once
// What every event shown as a card does: the effect it has on the run while its card is
// built, the texts it fills in, and what each of its answers changes and leads to. Plain
// rules over the run (the main screen is reached through GameData::GetGameMain()); the
// event screen shows the card a rule describes and runs the answer the player taps.
//
// Adding a card is one row of the table in card_rules.cpp, with its effects written above
// the table; a mini event names its "ME_" ID in the row.
#include <string>

#include "state/event_data.h"

class GameData;

namespace cards {

// What the event screen does once an answer's change is made.
enum class Next {
    Close,            // the event ends
    Confront,         // the boss steps in: the excuses for leaving
    ConfrontByPhone,  // the boss on the phone: the excuses for a day off
    Shop,             // the shop opens over the card
    Tour,             // the guided tour's first page
};

using Effect = void (*)(GameData&);

struct Answer {
    const char* textKey = nullptr;  // null: no answer in this place
    Next next = Next::Close;
    // The money the worker must have for this answer; with less it is refused and nothing
    // changes. What it costs, if anything, the effect takes.
    int needsMoney = 0;
    Effect effect = nullptr;
    // A confrontation's own outcome, in place of the record's callback (null keeps it).
    Effect onWin = nullptr;
    Effect onLoss = nullptr;
    const char* sound = nullptr;  // played as the answer ends the event
};

// The kinds of answer, as a card's row names them.
// An answer that only ends the event.
constexpr Answer Closes(const char* key) {
    return {key, Next::Close, 0, nullptr, nullptr, nullptr, nullptr};
}
// One that changes the run (and may play a sound as it ends the event).
constexpr Answer Does(const char* key, Effect effect, const char* sound = nullptr) {
    return {key, Next::Close, 0, effect, nullptr, nullptr, sound};
}
// One with a price: refused below `needsMoney`, otherwise its effect (which takes the money).
constexpr Answer Costs(const char* key, int needsMoney, Effect effect) {
    return {key, Next::Close, needsMoney, effect, nullptr, nullptr, nullptr};
}
// One that leads on: to the boss (with outcomes of its own), the shop or the tour.
constexpr Answer Leads(const char* key, Next next, Effect onWin = nullptr, Effect onLoss = nullptr) {
    return {key, next, 0, nullptr, onWin, onLoss, nullptr};
}

// A card's texts with its placeholders filled in, and what else it shows.
struct Face {
    bool shown = true;  // false: nothing to show after all, and the event ends unseen
    std::string text;
    std::string answers[2];
    std::string itemPicture;  // a frame of the interface sheet shown on the card
};

using Prepare = void (*)(GameData&, const EventData&, Face&);

struct Card {
    EventType type;
    const char* miniEvent;  // the content's "ME_" ID that plans this event, or null
    const char* picture;
    const char* title;
    const char* text;   // null: the card's preparation writes the whole text
    const char* sound;  // null: the card plays nothing
    Answer answers[2];
    Prepare prepare = nullptr;  // applied while the card is built; null: nothing happens
    // The card has no answer: only the skill command's place, pointed at, closes it.
    bool pointsAtSkills = false;
};

// The card of an event type, or null for a type without one.
const Card* Find(int type);
// A card beside the table, found after it (for a number the table leaves free): how a test
// shows an event of its own on the real screens. RemoveAddedCards takes them all back.
void AddCard(const Card& card);
void RemoveAddedCards();
// The number of answers the card offers (0 to 2).
int AnswerCount(const Card& card);
// A card that only tells: it has answers, and each only ends the event (no change, no price,
// no other screen). The back key may take it as read.
bool OnlyInforms(const Card& card);
// The event number that a mini event's "ME_" ID plans; kEventTypeCount (no event) for an
// ID no card names.
int EventOfMiniEvent(const std::string& id);

// The card's texts with its effects applied to the run.
Face PrepareFace(const Card& card, GameData& game, const EventData& event);

// Whether an answer can be taken; a refusal changes nothing.
enum class Outcome { Taken, NoMoney };
// Takes answer `index` of the card: its change to the run, unless refused.
Outcome TakeAnswer(const Card& card, int index, GameData& game);

}  // namespace cards
