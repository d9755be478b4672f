#pragma once
// What the run's numbers did between two moments, told to the player in a few words: after
// an answer, an item, a purchase. A reading keeps the numbers the player is told of; the
// changes since come in a fixed order, health first.
#include <string>
#include <vector>

class GameData;

struct AssetChange {
    int asset;  // a GameData::AssetID
    int by;
};

class AssetReading {
  public:
    // Health, money, leisure points, the unpaid wages, hunger and sin as they stand.
    static AssetReading Of(const GameData& game);
    // What differs in `game` now, in the order above.
    std::vector<AssetChange> ChangesTo(const GameData& game) const;

  private:
    std::vector<int> values;
};

// "Health +30, Cash -100,000" in the language in force: money with its unit and sign, the
// others as signed numbers; empty for no change.
std::string DescribeChanges(const std::vector<AssetChange>& changes, const GameData& game);
