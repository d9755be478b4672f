/*
 * Checks how a player name is cleaned when it is accepted and filtered while it is typed.
 * CleanPlayerName trims the ends, but TypablePart keeps spaces, because a word may still follow.
 * Both drop control characters and count the limit of 16 in characters, not bytes.
 */
#include "state/player_name.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Case {
    const char* typed;
    const char* kept;
};

// Trimming has to come after the other steps. In the last case the control character hides a
// space, and in "fifteen chars x y" the cut at 16 ends on one, leaving 15 characters.
TEST(PlayerName, CleanTrimsDropsControlsAndCutsAtSixteenCharacters) {
    // Some literals are split because a hex escape would swallow a following letter such as b or A
    // as another digit.
    const Case cases[] = {
        {"김철수", "김철수"},
        {"  Dave Collins  ", "Dave Collins"},
        {"\u3000山田\u3000太郎\u3000", "山田\u3000太郎"},  // the ideographic space of CJK keyboards
        {"", ""},
        {"   ", ""},
        {"\t\n", ""},
        {"Da\nve\x7f", "Dave"},
        {"Bob\xc2\x85"
         "by",
         "Bobby"},  // a C1 control (NEXT LINE)
        {"line\u2028break", "linebreak"},
        {"\xff"
         "Ann\xc3",
         "Ann"},  // broken UTF-8 goes too
        {"\xc0\xaf"
         "x",
         "x"},  // an overlong '/'
        {"abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnop"},
        {"가나다라마바사아자차카타파하가나다라", "가나다라마바사아자차카타파하가나"},
        {"fifteen chars x y", "fifteen chars x"},  // the cut leaves no trailing space
        {" \x01 x", "x"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CleanPlayerName(c.typed), c.kept) << "typed: " << c.typed;
    }
}

TEST(PlayerName, SixteenHangulAreFortyEightBytesAndStayWhole) {
    std::string name = "가나다라마바사아자차카타파하가나";
    ASSERT_EQ(name.size(), 48u);
    EXPECT_EQ(CountCharacters(name), 16u);
    EXPECT_EQ(CleanPlayerName(name), name);
}

// The first argument is the name so far and only limits the room: after 3 characters, 13 of the 14
// typed ones fit. A full name accepts nothing.
TEST(PlayerName, TypablePartKeepsSpacesAndStopsAtTheLimit) {
    EXPECT_EQ(TypablePart("Dave", " "), " ");
    EXPECT_EQ(TypablePart("", "0123456789012345678901234567890123456789"), "0123456789012345");
    EXPECT_EQ(TypablePart("김철수", "가나다라마바사아자차카타파하"), "가나다라마바사아자차카타파");
    EXPECT_EQ(TypablePart("0123456789012345", "x"), "");
    EXPECT_EQ(TypablePart("ab", "c\td"), "cd");
}

}  // namespace
