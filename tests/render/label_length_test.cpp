// A text from a damaged file may run to megabytes; a label lays out only its first 16 KiB,
// where laying out all of it took minutes, or the renderer's whole stack.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/label.h"
#include "support/render_fixture.h"

namespace {

class LabelLengthTest : public render_test::RenderTest {};

TEST_F(LabelLengthTest, AMegabyteTextIsLaidOutOnlyAsFarAsTheLimit) {
    // Hangul: three bytes a character, so the cut must fall between characters.
    std::string line;
    while (line.size() < (8u << 20)) line += "가나다라마바사 ";
    auto huge = engine::Label::Create(line, 32, {600, 0});
    ASSERT_NE(huge, nullptr);
    std::string first(line.begin(), line.begin() + 16 * 1024 - (16 * 1024) % 22);
    auto limit = engine::Label::Create(first, 32, {600, 0});
    ASSERT_NE(limit, nullptr);
    EXPECT_EQ(huge->GetString().size(), line.size());  // the text itself is kept
    EXPECT_NEAR(huge->GetContentSize().height, limit->GetContentSize().height,
                limit->GetContentSize().height * 0.01f);
}

}  // namespace
