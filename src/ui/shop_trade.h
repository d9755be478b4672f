#pragma once
// The shop's rules over the run, apart from the screen that shows them: what is on offer,
// what one unit costs with the trading skill's discount, and the trades themselves. Money
// times count is reckoned in 64 bits, so no count and no price can wrap a total into a
// purchase the worker cannot afford.
#include <cstdint>
#include <vector>

class GameData;
class Item;

namespace shop {

// The price of one unit, for buying and selling alike. Shares and the letter are never
// discounted; every price is at least 1.
int GetCost(const GameData& game, const Item& item);

// The catalogue's items the worker may buy, in catalogue order. The shares are priced at
// the day's share price first (written into their records).
std::vector<Item*> OfferList(GameData& game);

// The price of `count` units of `unitCost`, without wrapping.
int64_t TotalCost(int unitCost, int count);
bool CanAfford(const GameData& game, const Item& item, int count);
bool CanSell(const GameData& game, const Item& item, int count);

// Buys `count` units: the holding's average buy value follows for shares, the money
// falls by the price. False, and nothing changes, when the worker cannot pay or the count
// is negative. A count of 0 is a trade of nothing.
bool Buy(GameData& game, const Item& item, int count);
// Sells `count` units at the buying price; the credit saturates at the money's bound and
// the average buy value stays. False, and nothing changes, when fewer are owned.
bool Sell(GameData& game, const Item& item, int count);

}  // namespace shop
