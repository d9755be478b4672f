#pragma once
// The lottery on the fifth evening of the week: every ticket held is used up, drawn and
// paid, and the lottery card reads the result line by line.
#include <cstdint>
#include <string>

class GameData;

namespace lotto {

constexpr int kClassCount = 5;
constexpr int kDrawRange = 100000;

struct PrizeClass {
    const char* textKey;
    int prize;  // per ticket
};
// In table order: the first prize, the second, the third, the fourth, and nothing.
extern const PrizeClass kClasses[kClassCount];

// The class of one draw in 0 .. kDrawRange - 1.
int ClassOf(int draw);

struct Result {
    int counts[kClassCount] = {};
    int64_t total = 0;
    std::string text;
};

// Appends one class's line (the text of `key` with "{COUNT}" and "{MONEY}" filled in) and
// adds count x prize to the total; a class nobody drew adds nothing.
void DrawPrize(std::string& text, int64_t& total, const char* key, int count, int prize);

// Draws every "ITEM_LOTTO" held (one GameRand per ticket), removes them, pays the total
// (saturating at the money's bound) and builds the card's text, ending with the total line.
Result Draw(GameData& game);

}  // namespace lotto
