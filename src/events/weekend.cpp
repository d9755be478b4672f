/*
 * Builds the menu for a day off and applies the effect of each choice to the run at once. Skill
 * levels decide whether sewing and medicine are offered, and they also set the size of most
 * rewards. Nothing is kept here between calls; the whole state lives in GameData.
 */
#include "events/weekend.h"

#include <algorithm>
#include <climits>

#include "content/game_state.h"
#include "state/game_data.h"

namespace weekend {
namespace {

// Callers do their arithmetic in 64 bits first, so an extreme level ends at 0 or INT32_MAX instead
// of wrapping.
int ClampCount(int64_t n) {
    return static_cast<int>(std::clamp<int64_t>(n, 0, INT32_MAX));
}

}  // namespace

std::vector<ActionButton> OfferedActions(const GameData& game, bool sick) {
    std::vector<ActionButton> actions = {
        {ACTION_SLEEP, "WEEKEND_SELECTION0", "MY_SLEEP", -125, 260},
        {ACTION_REST, "WEEKEND_SELECTION1", "MY_REST", 125, 260},
    };
    if (!sick) {
        actions.push_back({ACTION_PART_TIME, "WEEKEND_SELECTION2", "MY_ALBA", -125, 30});
        actions.push_back({ACTION_FAMILY, "WEEKEND_SELECTION3", "RELATIVE_CARD", 125, 30});
        // Both skills have a fixed place in the row at -200, so with only one learnt the other
        // side stays empty.
        if (game.GetSkillLevel("S_SEWING") != 0)
            actions.push_back({ACTION_SEWING, "S_SEWING", "ITEM_DOLL", -125, -200});
        if (game.GetSkillLevel("S_MEDICINE") != 0)
            actions.push_back({ACTION_MEDICINE, "S_MEDICINE", "ITEM_REDCOW", 125, -200});
    }
    actions.push_back({ACTION_SHOP, "WEEKEND_SELECTION4", "SHOPPING_COMMAND", 0, -430});
    return actions;
}

void Sleep(GameData& game) {
    game.RecoverHealth();
}

void Rest(GameData& game) {
    game.AddPlayerAsset(GameData::ASSET_EXTRA, kRestPoints);
}

int PartTime(GameData& game) {
    // Level 3 pays 100 + 60 = 160; a level of -5 or lower pays 0.
    int pay =
        static_cast<int>(std::clamp<int64_t>(100 + 20 * int64_t{game.GetSkillLevel("S_ALBA")}, 0, INT32_MAX));
    game.AddPlayerAsset(GameData::ASSET_MONEY, pay);
    return pay;
}

std::vector<Relative*> VisitFamily(GameData& game) {
    // Level 2 gives three relatives; level -1 or lower gives an empty list.
    int count = ClampCount(int64_t{game.GetSkillLevel("S_MANNERS")} + 1);
    std::vector<Relative*> met;
    for (int i = 0; i < count; ++i) met.push_back(game.AddRandomRelative());
    return met;
}

int SewDolls(GameData& game) {
    int dolls = game.GetSkillLevel("S_SEWING");
    // A negative level adds zero dolls rather than taking some away.
    if (const Item* doll = GameState::getInstance().GetItem("ITEM_DOLL"))
        game.AddItem(doll, std::max(dolls, 0));
    return dolls;
}

int MakeMedicine(GameData& game) {
    int drinks = ClampCount(4 * int64_t{game.GetSkillLevel("S_MEDICINE")});
    if (const Item* drink = GameState::getInstance().GetItem("ITEM_DRINK1")) game.AddItem(drink, drinks);
    return drinks;
}

}  // namespace weekend
