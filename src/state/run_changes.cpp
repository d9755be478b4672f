/*
 * Turns two looks at the run's assets into a short text for the player. AssetReading::Of copies
 * the told assets, ChangesTo compares that copy with the run as it stands later, and
 * DescribeChanges joins the differences into one line.
 */
#include "state/run_changes.h"

#include <cstdint>

#include "content/game_state.h"
#include "content/text_assembly.h"
#include "state/game_data.h"

namespace {

// Of and ChangesTo both walk this list, so values[i] belongs to kTold[i]; its order is also the
// order the player reads.
const int kTold[] = {GameData::ASSET_HEALTH,  GameData::ASSET_MONEY,  GameData::ASSET_EXTRA,
                     GameData::ASSET_KALVEXA, GameData::ASSET_HUNGRY, GameData::ASSET_SIN};

bool IsMoney(int asset) {
    return asset == GameData::ASSET_MONEY || asset == GameData::ASSET_KALVEXA;
}

}  // namespace

AssetReading AssetReading::Of(const GameData& game) {
    AssetReading reading;
    for (int asset : kTold) reading.values.push_back(game.GetPlayerAsset(asset));
    return reading;
}

std::vector<AssetChange> AssetReading::ChangesTo(const GameData& game) const {
    std::vector<AssetChange> changes;
    for (size_t i = 0; i < values.size(); ++i) {
        // The assets stay within two thousand million, so a difference fits.
        int64_t by = int64_t{game.GetPlayerAsset(kTold[i])} - values[i];
        // Unchanged assets are left out: money read as 5000 and now 4200 gives by -800.
        if (by != 0) changes.push_back({kTold[i], static_cast<int>(by)});
    }
    return changes;
}

std::string DescribeChanges(const std::vector<AssetChange>& changes, const GameData& game) {
    std::string text;
    for (const AssetChange& change : changes) {
        if (!text.empty()) text += ", ";
        text += Text(game.GetPlayerAssetName(change.asset).c_str()) + " ";
        if (IsMoney(change.asset)) {
            text += GameState::MoneyUnit(change.by, GameState::SIGN_ALWAYS);
        } else {
            text += (change.by > 0 ? "+" : "") + Number2String(change.by);
        }
    }
    return text;
}
