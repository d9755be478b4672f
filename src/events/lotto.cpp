/*
 * Turns the held lottery tickets into counts per prize class, a sum of money and a text. Draw
 * takes the tickets away, sorts one random number per ticket through ClassOf, then has DrawPrize
 * add each class's line and winnings. Sums stay in 64 bits and are narrowed only to be shown or
 * paid.
 */
#include "events/lotto.h"

#include <algorithm>
#include <climits>

#include "content/game_state.h"
#include "content/text_assembly.h"
#include "state/game_data.h"
#include "state/random.h"

namespace lotto {
namespace {

int SaturateToInt(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

}  // namespace

const PrizeClass kClasses[kClassCount] = {
    {"LOTTO_PRIZE1", 10000}, {"LOTTO_PRIZE2", 1000}, {"LOTTO_PRIZE3", 100},
    {"LOTTO_PRIZE4", 10},    {"LOTTO_FAILED", 0},
};

// Of the 100000 possible draws, 1 gives class 0, 9 give class 1, 90 class 2, 900 class 3 and 99000
// class 4; the result indexes kClasses.
int ClassOf(int draw) {
    if (draw == 0) return 0;
    if (draw < 10) return 1;
    if (draw < 100) return 2;
    if (draw < 1000) return 3;
    return 4;
}

void DrawPrize(std::string& text, int64_t& total, const char* key, int count, int prize) {
    if (count <= 0) return;
    // Widened before multiplying: 300000 first prizes make 3000000000, which an int cannot hold.
    int64_t won = int64_t{count} * prize;
    text += GameState::getInstance().GetSystemString(key);
    text += "\n";
    total += won;
    // Filled in right after the line is appended, while the earlier lines already have their own
    // numbers.
    ReplaceString(text, "{COUNT}", count);
    ReplaceString(text, "{MONEY}", GameState::MoneyUnit(SaturateToInt(won), GameState::SIGN_NONE));
}

Result Draw(GameData& game) {
    Result result;
    int tickets = game.GetItemCount("ITEM_LOTTO");
    game.AddItem("ITEM_LOTTO", -tickets);
    for (int i = 0; i < tickets; ++i) ++result.counts[ClassOf(GameRand(kDrawRange))];
    for (int c = 0; c < kClassCount; ++c)
        DrawPrize(result.text, result.total, kClasses[c].textKey, result.counts[c], kClasses[c].prize);
    result.text += GameState::getInstance().GetSystemString("TOTAL_COST");
    result.text += " ";
    result.text += GameState::MoneyUnit(SaturateToInt(result.total), GameState::SIGN_NONE);
    game.AddPlayerAsset(GameData::ASSET_MONEY, SaturateToInt(result.total));
    return result;
}

}  // namespace lotto
