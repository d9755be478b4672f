/*
 * Checks how the game builds its texts, from small string helpers up to whole sentences. The
 * helper tests call free functions on literal input and need no loaded content. The fixture tests
 * write a tiny system.json, load it in one language and compare complete strings, so their
 * expectations depend on both the assembly code and the catalogue above them. The layers build on
 * each other: the final-consonant index chooses the Korean particle, while placeholder replacement
 * and money formatting come together in the death texts.
 */
#include "content/text_assembly.h"

#include <string>
#include <vector>

#include "support/catalogue_fixture.h"

namespace {

TEST(TextHelpers, ReplaceNumberSplitAndBounds) {
    struct Replace {
        std::string text, placeholder, replacement, expected;
    };
    // Replacement touches the first occurrence only and does not scan what it inserted: "{A}{A}"
    // with {A} replaced by "{A}{A}" becomes three copies and stops. An empty placeholder matches
    // at the start, so "head " goes in front of "tail", but an empty text stays empty.
    for (const Replace& c : std::vector<Replace>{{"{MONEY} and {MONEY}", "{MONEY}", "5", "5 and {MONEY}"},
                                                 {"no holes", "{NAME}", "Kim", "no holes"},
                                                 {"tail", "", "head ", "head tail"},
                                                 {"", "", "x", ""},
                                                 {"{A}{A}", "{A}", "{A}{A}", "{A}{A}{A}"}}) {
        std::string text = c.text;
        ReplaceString(text, c.placeholder, c.replacement);
        EXPECT_EQ(text, c.expected) << c.text << " / " << c.placeholder;
    }
    std::string day = "day {DAY}";
    ReplaceString(day, "{DAY}", -12);
    EXPECT_EQ(day, "day -12");
    // The smallest int is written as a subtraction because 2147483648 does not fit in an int, so
    // negating that literal would yield a wider type.
    EXPECT_EQ(Number2String(-2147483647 - 1), "-2147483648");

    using Pieces = std::vector<std::string>;
    // Splitting keeps empty pieces, so n separators give n + 1 pieces: "a,,b" has an empty middle,
    // "a," an empty end, and an empty text is one empty piece.
    EXPECT_EQ(SplitString("a,,b", ","), (Pieces{"a", "", "b"}));
    EXPECT_EQ(SplitString("", ","), (Pieces{""}));
    EXPECT_EQ(SplitString("a,", ","), (Pieces{"a", ""}));
    EXPECT_EQ(SplitString("one::two", "::"), (Pieces{"one", "two"}));
    // Without a separator argument the text is split at single spaces, so two spaces leave an
    // empty piece between the words. An empty separator returns the whole text as one piece.
    EXPECT_EQ(SplitString("go  home"), (Pieces{"go", "", "home"}));
    EXPECT_EQ(SplitString("abc", ""), (Pieces{"abc"}));
    EXPECT_EQ(Max(-3, 2), 2);
    EXPECT_EQ(Min(-3, 2), -3);
}

TEST(TextHelpers, Utf8OrdAndFinalConsonant) {
    struct Ord {
        const char* text;
        int expected;
    };
    // Only the first character is decoded, and 0 stands for both empty and malformed input. The
    // malformed rows are a stray continuation byte, an overlong form (C1 81 would decode to 65,
    // the same as "A"), sequences cut short, and a lead byte beyond the Unicode range.
    for (const Ord& c : std::vector<Ord>{{"", 0},
                                         {"A", 65},
                                         {"\x80", 0},
                                         {"\xC1\x81", 0},
                                         {"\xC3", 0},  // a two-byte lead alone
                                         {"é", 0xE9},
                                         {"가", 0xAC00},
                                         {"힣", 0xD7A3},
                                         {"\xEA\xB0", 0},
                                         {"😀", 0x1F600},
                                         {"\xF5\x80\x80\x80", 0}}) {
        EXPECT_EQ(utf8_ord(c.text), c.expected) << c.text;
    }
    struct Jong {
        std::string text;
        int expected;
    };
    // The index is the code of the last three bytes minus 0xAC00, modulo 28, where 0 means no
    // final consonant. For "김", 0xAE40 - 0xAC00 = 576, and 576 % 28 = 16. Fewer than three bytes
    // count as code 0, and since C++ remainders keep the sign of the dividend, -44032 % 28 gives
    // -16.
    for (const Jong& c : std::vector<Jong>{{"철수", 0},
                                           {"김", 16},
                                           {"홍길동", 21},
                                           {"밥", 17},
                                           {"", -16},
                                           {"ab", -16},
                                           {"abd", -3},  // the third-last byte alone: 'a'
                                           {"dog", 0},   // and 'd'
                                           {"Kim가", 0}}) {
        EXPECT_EQ(GetJongIdx(c.text), c.expected) << c.text;
    }
}

// The catalogue with the unit, particle and death texts in three languages.
class TextAssemblyTest : public CatalogueTest {
  protected:
    // The base setup runs first, then this catalogue is put in place for the loads that follow.
    // Its gaps matter: the particles have Korean text only, the larger English money units are
    // empty, and just two causes of death are defined, which the tests below use for the
    // missing-text case.
    void SetUp() override {
        CatalogueTest::SetUp();
        UseContentWith("system.json", R"([
          {"ID": "MONEY_UNIT-1", "KOR": "억", "ENG": "", "JPN": "億"},
          {"ID": "MONEY_UNIT", "KOR": "만", "ENG": "", "JPN": "万"},
          {"ID": "MONEY_UNIT2", "KOR": "원", "ENG": " won", "JPN": "円"},
          {"ID": "WORD_GA", "KOR": "가"}, {"ID": "WORD_I", "KOR": "이"},
          {"ID": "WORD_NUN", "KOR": "는"}, {"ID": "WORD_UN", "KOR": "은"},
          {"ID": "WORD_WA", "KOR": "와"}, {"ID": "WORD_GWA", "KOR": "과"},
          {"ID": "WORD_RUR", "KOR": "를"}, {"ID": "WORD_UR", "KOR": "을"},
          {"ID": "WORD_RO", "KOR": "로"}, {"ID": "WORD_URO", "KOR": "으로"},
          {"ID": "TOMB_DETAIL", "ENG": "Day {DAY}, owed {MONEY}: {CAUSE}. {MONEY}"},
          {"ID": "YOU_DIE_DETAIL", "ENG": "You died of {CAUSE} on day {DAY}."},
          {"ID": "DEAD_WORK", "ENG": "overwork"}, {"ID": "DEAD_FOOD", "ENG": "bad food"}
        ])");
    }
    GameState& In(GameSetting::Language language) { return Load(language); }
};

TEST_F(TextAssemblyTest, MoneyInTheUnitsOfEachLanguage) {
    struct Case {
        GameSetting::Language language;
        int amount;
        GameState::MONEY_FORMAT format;
        std::string expected;
    };
    const auto KOR = GameSetting::LANGUAGE_KOR, ENG = GameSetting::LANGUAGE_ENG,
               JPN = GameSetting::LANGUAGE_JPN;
    // SIGN_ALWAYS puts a plus on zero and positive amounts, SIGN_MINUS marks negative ones alone,
    // and SIGN_NONE drops the sign even from a negative amount.
    const auto ALWAYS = GameState::SIGN_ALWAYS, MINUS = GameState::SIGN_MINUS, NONE = GameState::SIGN_NONE;
    // Amounts are stored in game units: one is 1000 won in Korean, 100 yen in Japanese and 1 in
    // English. So 12345 is 12,345,000 won, split as 1234만 and 5000. A group of zero is left out:
    // 100005 gives 1억5000원 with no 만 part. The smallest int checks that neither scaling nor
    // removing the sign overflows.
    const std::vector<Case> cases = {
        {KOR, 12345, ALWAYS, "+1234만5000원"},
        {KOR, 12345, MINUS, "1234만5000원"},
        {KOR, 0, ALWAYS, "+0원"},
        {KOR, -5, NONE, "5000원"},
        {KOR, -5, MINUS, "-5000원"},
        {KOR, 5, NONE, "5000원"},
        {KOR, 10, NONE, "1만원"},
        {KOR, 100000, NONE, "1억원"},
        {KOR, 100005, NONE, "1억5000원"},
        {KOR, -2147483647 - 1, ALWAYS, "-21474억8364만8000원"},
        {JPN, 12345, ALWAYS, "+123万4500円"},
        {JPN, 5, NONE, "500円"},
        {JPN, 50, NONE, "5000円"},
        {JPN, 100, NONE, "1万円"},
        {JPN, 0, MINUS, "0円"},
        {JPN, 1234567, NONE, "1億2345万6700円"},
        {ENG, 12345, ALWAYS, "+12,345 won"},
        {ENG, 1000, MINUS, "1,000 won"},
        {ENG, 123, NONE, "123 won"},
        {ENG, -1234567, MINUS, "-1,234,567 won"},
        {ENG, -1234567, NONE, "1,234,567 won"},
        {ENG, 0, ALWAYS, "+0 won"},
    };
    for (const Case& c : cases) {
        // Neighbouring cases may differ in language, so the state is dropped and the catalogue
        // loaded again for each one.
        GameState::Reset();
        In(c.language);
        EXPECT_EQ(GameState::MoneyUnit(c.amount, c.format), c.expected) << c.amount << " in " << c.language;
    }
    // Two texts at once: each call has its own.
    std::string a = GameState::MoneyUnit(1, GameState::SIGN_NONE),
                b = GameState::MoneyUnit(2, GameState::SIGN_NONE);
    EXPECT_NE(a, b);
}

TEST_F(TextAssemblyTest, KoreanParticlesFollowTheLastSyllable) {
    GameState& state = In(GameSetting::LANGUAGE_KOR);
    EXPECT_EQ(state.GetNameUr("철수"), "철수를");
    EXPECT_EQ(state.GetNameUr("김"), "김을");
    EXPECT_EQ(state.GetNameGa("철수"), "철수가");
    EXPECT_EQ(state.GetNameGa("홍길동"), "홍길동이");
    EXPECT_EQ(state.GetNameUn("나"), "나는");
    EXPECT_EQ(state.GetNameUn("밥"), "밥은");
    EXPECT_EQ(state.GetNameWa("너"), "너와");
    // "달" ends in ㄹ, index 8, and still takes the consonant form here. The exception for that
    // index belongs to GetNameRo alone, as the next lines show.
    EXPECT_EQ(state.GetNameWa("달"), "달과");
    EXPECT_EQ(state.GetNameRo("서울"), "서울로");  // a final ㄹ takes 로, like a vowel
    EXPECT_EQ(state.GetNameRo("월요일"), "월요일로");
    EXPECT_EQ(state.GetNameRo("부산"), "부산으로");  // every other final consonant 으로
    EXPECT_EQ(state.GetNameRo("집"), "집으로");
    EXPECT_EQ(state.GetNameRo("바다"), "바다로");
    // Any index other than 0 selects the consonant form, negative ones included, so "AB" takes 을.
    // "dog" happens to give 0 and takes 를.
    EXPECT_EQ(state.GetNameUr("AB"), "AB을");  // short texts give -16
    EXPECT_EQ(state.GetNameUr("dog"), "dog를");

    // The comma operator makes the reset happen before the English load. From here on the test
    // uses the new reference and no longer touches the Korean one.
    GameState& english = (GameState::Reset(), In(GameSetting::LANGUAGE_ENG));
    EXPECT_EQ(english.GetNameUr("철수"), "철수");
    EXPECT_EQ(english.GetNameRo("Kim"), "Kim");
}

TEST_F(TextAssemblyTest, DeadTextFillsDayMoneyAndKnownCauses) {
    GameState& state = In(GameSetting::LANGUAGE_ENG);
    // The flag chooses the tombstone text over the death notice. Each placeholder is filled once,
    // so the second {MONEY} in the catalogue text survives.
    EXPECT_EQ(state.CreateDeadText(true, 12, 45000, 0), "Day 12, owed 45,000 won: overwork. {MONEY}");
    EXPECT_EQ(state.CreateDeadText(false, 3, -7, 7), "You died of bad food on day 3.");
    // Causes run from 0 to 7. Outside that range {CAUSE} is left standing, whereas a cause within
    // it that has no text is replaced by nothing, leaving two spaces.
    EXPECT_EQ(state.CreateDeadText(false, 3, 0, 8), "You died of {CAUSE} on day 3.");
    EXPECT_EQ(state.CreateDeadText(false, 3, 0, -1), "You died of {CAUSE} on day 3.");
    EXPECT_EQ(state.CreateDeadText(false, 3, 0, 3), "You died of  on day 3.");  // a cause without a text
}

}  // namespace
