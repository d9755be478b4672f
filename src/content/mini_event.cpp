/*
 * Builds a mini event from its JSON element and turns its ID into the event number through a fixed
 * table. The number is worked out once, at construction, while the name is looked up at each call.
 */
#include "content/mini_event.h"

#include "content/game_state.h"
#include "content/json_io.h"

namespace {

struct IdToEvent {
    const char* id;
    int event;
};

const IdToEvent kEvents[] = {
    {"ME_YOGURT", 21},  {"ME_LOAN", 22},     {"ME_SOFTWARE", 23},    {"ME_MERCHANT", 24},
    {"ME_AMWAY", 25},   {"ME_ILL", 26},      {"ME_FOOD_POISON", 27}, {"ME_ILL2", 28},
    {"ME_SLEEP", 29},   {"ME_STOCK_UP", 30}, {"ME_STOCK_DOWN", 31},  {"ME_POLICE", 32},
    {"ME_MIRACLE", 33}, {"ME_PRESENT", 37},  {"ME_EXTRA_GOD", 40},   {"ME_EXTRA1", 41},
    {"ME_EXTRA2", 42},  {"ME_SANSAM", 43},   {"ME_HERB", 44},        {"ME_SHOOTING_STAR", 45},
    {"ME_WALLET", 46},  {"ME_BRAWL", 48},    {"ME_BLACKOUT", 49},
};

// Event numbers of 50 and above close the event screen at once, so no rule acts on them.
const int kNoEvent = 50;

}  // namespace

// Members are initialised in the order the class declares them, so id must stay declared before
// eventNumber, which is computed from it.
MiniEvent::MiniEvent(const Json::Value& element)
    : id(JsonString(element, "ID")),
      time(JsonInt(element, "TIME")),
      caseName(JsonString(element, "CASE")),
      percent(JsonInt(element, "PERCENT")),
      eventNumber(EventNumberFromID(id)) {}

const char* MiniEvent::GetName() const {
    return GameState::getInstance().GetSystemString(id);
}

int MiniEvent::EventNumberFromID(const std::string& id) {
    for (const IdToEvent& entry : kEvents) {
        // Compares the whole text, case included: "ME_ILL" gives 26, "ME_ILL2" gives 28 and
        // "me_ill" falls through to kNoEvent.
        if (id == entry.id) return entry.event;
    }
    return kNoEvent;
}
