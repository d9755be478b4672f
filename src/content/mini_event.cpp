/*
 * Builds a mini event from its JSON element, maps its ID to an event number once, and works out
 * its weight on request. GetEventPercent reads the current run at each call, so the weight changes
 * with skills and assets while the base percent stays fixed. Without a run, skill levels and
 * assets count as 0.
 */
#include "content/mini_event.h"

#include <algorithm>

#include "content/game_state.h"
#include "content/json_io.h"
#include "state/game_data.h"

namespace {

struct IdToEvent {
    const char* id;
    int event;
};

// Searched from the top for an exact match, so the order is free; an ID without a row gets
// kNoEvent.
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

int Level(const GameData* game, const char* id) {
    return game == nullptr ? 0 : game->GetSkillLevel(id);
}

}  // namespace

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
        if (id == entry.id) return entry.event;
    }
    return kNoEvent;
}

int MiniEvent::GetEventPercent() const {
    const GameData* game = GameState::getGame();
    const int p = percent;
    if (caseName == "SIN") {
        int sin = game == nullptr ? 0 : game->GetPlayerAsset(GameData::ASSET_SIN);
        // From 10 upwards the base percent is dropped for a quarter of the value, rounded down and
        // capped at 20: 10 gives 2, 47 gives 11, 80 and more give 20.
        if (sin > 9) return std::min(sin / 4, 20);
        return p;
    }
    if (caseName == "ILL" || caseName == "WEAK") {
        int w = Level(game, "S_WELL") + Level(game, "S_IMMUNITY");
        // With S_WEAK learned, the base percent gives way to a fixed 10: levels 1 and 2 of the two
        // protecting skills leave 7. Otherwise they are taken off the base, so 5 becomes 2.
        if (caseName == "WEAK" && Level(game, "S_WEAK") > 0) return 10 - w;
        return w > 0 ? p - w : p;
    }
    if (caseName == "GOOD") {
        int luck = Level(game, "S_LUCK");
        return luck > 0 ? p + luck : p;
    }
    if (caseName == "EXTRA") {
        int extra = game == nullptr ? 0 : game->GetPlayerAsset(GameData::ASSET_EXTRA);
        return extra < 1 ? 0 : p;
    }
    if (caseName == "PATROL") {
        int notification = Level(game, "S_NOTIFICATION");
        // Each level adds 5: a base of 5 at level 2 gives 15.
        return notification > 0 ? p + 5 * notification : p;
    }
    if (caseName == "PSYCHIC") return game == nullptr ? 0 : game->GetPsychicPoint();
    // An empty or unknown CASE keeps the base percent.
    return p;
}
