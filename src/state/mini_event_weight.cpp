/*
 * Works out the chance of a mini event from its base percent, adjusted by a rule that its case
 * text selects. Unknown cases keep the base, and a null game counts as no skills, sin or points.
 */
#include "state/mini_event_weight.h"

#include <algorithm>
#include <string>

#include "content/mini_event.h"
#include "state/game_data.h"

namespace {

int Level(const GameData* game, const char* id) {
    return game == nullptr ? 0 : game->GetSkillLevel(id);
}

}  // namespace

int GetEventPercent(const MiniEvent& event, const GameData* game) {
    const std::string caseName = event.GetCase();
    const int p = event.GetBasePercent();
    if (caseName == "SIN") {
        int sin = game == nullptr ? 0 : game->GetPlayerAsset(GameData::ASSET_SIN);
        // From 10 sins the base is replaced, not raised: 10 give 2, 40 give 10, and 80 or more
        // stay at 20.
        if (sin > 9) return std::min(sin / 4, 20);
        return p;
    }
    if (caseName == "ILL" || caseName == "WEAK") {
        int w = Level(game, "S_WELL") + Level(game, "S_IMMUNITY");
        // S_WEAK swaps the base for 10: w of 3 gives 7.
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
        return notification > 0 ? p + 5 * notification : p;
    }
    if (caseName == "PSYCHIC") return game == nullptr ? 0 : game->GetPsychicPoint();
    return p;
}
