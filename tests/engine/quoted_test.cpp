/*
 * Checks how bytes are made fit for a message, quoted, escaped and cut when long, and which byte
 * strings pass as UTF-8. Valid Korean text stays readable, while bytes that are not UTF-8 come out
 * as hex escapes.
 */
#include "engine/base/quoted.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(QuotedTest, FileTextsAreEscapedAndShortenedForMessages) {
    const struct {
        std::string text;
        // With 10 here, the 100 x's keep their first ten, and the full size follows outside the
        // closing quote.
        size_t longest;
        std::string quoted;
    } cases[] = {
        {"images/ui.json", 80, "\"images/ui.json\""},
        {"김대리", 80, "\"김대리\""},
        {"a\"b\\c", 80, "\"a\\\"b\\\\c\""},
        {"line\nnext\tx\x1b[31m", 80, "\"line\\nnext\\tx\\x1b[31m\""},
        {std::string("\xff\xfe", 2), 80, "\"\\xff\\xfe\""},
        {std::string("\xed\xa0\x80", 3), 80, "\"\\xed\\xa0\\x80\""},  // a surrogate is not UTF-8
        {std::string(100, 'x'), 10, "\"xxxxxxxxxx\"... (100 bytes)"},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::Quoted(c.text, c.longest), c.quoted) << c.text;
}

TEST(QuotedTest, Utf8IsCheckedWhole) {
    EXPECT_TRUE(engine::IsValidUtf8("한국어 日本語 English"));
    EXPECT_TRUE(engine::IsValidUtf8(""));
    EXPECT_FALSE(engine::IsValidUtf8("\xc0\x80"));          // overlong
    EXPECT_FALSE(engine::IsValidUtf8("\xe2\x82"));          // cut short
    EXPECT_FALSE(engine::IsValidUtf8("\xf4\x90\x80\x80"));  // past U+10FFFF
}

}  // namespace
