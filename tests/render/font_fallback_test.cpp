// The fonts behind every label: one open face serves every size, and a character the
// language's face lacks is drawn by another face (Hangul in the English game, emoji in
// all three), in colour for colour emoji, and counted when no font has it.
#include <gtest/gtest.h>

#include "engine/render/font_provider.h"
#include "engine/render/label.h"
#include "support/render_fixture.h"

namespace {

using engine::Label;

class FontFallbackTest : public render_test::RenderTest {
  protected:
    void TearDown() override {
        engine::FontProvider::SetLanguage("ENG");
        RenderTest::TearDown();
    }

    // Shows the label in black on white, centred, and returns the frame's most colourful
    // pixel inside its box (how far its channels spread) and whether anything was drawn.
    int ShowAndFindColour(const std::shared_ptr<Label>& label, bool& inked) {
        auto scene = engine::Scene::Create();
        scene->AddChild(engine::LayerColor::Create({255, 255, 255, 255}));
        label->SetColor({0, 0, 0});
        label->SetPosition(320, 568);
        scene->AddChild(label);
        Show(scene);
        Step();
        engine::Rect box = label->GetBoundingBox();
        int spread = 0;
        inked = false;
        for (int y = static_cast<int>(1136 - box.MaxY()); y < static_cast<int>(1136 - box.MinY()); ++y) {
            for (int x = static_cast<int>(box.MinX()); x < static_cast<int>(box.MaxX()); ++x) {
                engine::Color4B p = WindowPixel(x, y);
                int high = std::max({p.r, p.g, p.b}), low = std::min({p.r, p.g, p.b});
                spread = std::max(spread, high - low);
                inked |= high < 128;
            }
        }
        return spread;
    }
};

TEST_F(FontFallbackTest, OneOpenFaceServesEverySize) {
    engine::FontProvider& fonts = engine::FontProvider::Get();
    fonts.Reset();
    std::vector<std::shared_ptr<Label>> labels;
    for (int size = 14; size <= 60; size += 2)
        labels.push_back(Label::Create("Weekly pay", static_cast<float>(size)));
    EXPECT_EQ(fonts.OpenFaceCount(), 1u);
    // Each keeps its own size, measured while the face was set to it.
    for (size_t i = 1; i < labels.size(); ++i) {
        EXPECT_GT(labels[i]->GetContentSize().width, labels[i - 1]->GetContentSize().width);
        EXPECT_GT(labels[i]->GetContentSize().height, labels[i - 1]->GetContentSize().height);
    }
    // Drawing them in turn draws each at its size, the face set again for each.
    auto scene = engine::Scene::Create();
    for (size_t i = 0; i < labels.size(); ++i) {
        labels[i]->SetPosition(320, 40 + 45 * static_cast<float>(i));
        scene->AddChild(labels[i]);
    }
    Show(scene);
    auto again = Label::Create("Weekly pay", 14);
    EXPECT_EQ(again->GetContentSize(), labels.front()->GetContentSize());
    EXPECT_EQ(fonts.OpenFaceCount(), 1u);
}

TEST_F(FontFallbackTest, EveryCharacterOfANameIsDrawnInEveryLanguage) {
    struct Case {
        const char* what;
        const char* text;
        bool colour;
    } cases[] = {
        {"Hangul after Latin", "Kim 김철수", false},
        {"Hangul alone", "김철수", false},
        {"kana and kanji", "山田たろう", false},
        {"an emoji", "Kim \xF0\x9F\x98\x80", true},                                      // 😀
        {"an emoji with a skin tone", "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD", true},         // 👍🏽
        {"a cook joined by ZWJ", "\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x8D\xB3", true},  // 👩‍🍳
        {"a flag", "\xF0\x9F\x87\xB0\xF0\x9F\x87\xB7", true},                            // 🇰🇷
        {"a heart as text", "\xE2\x99\xA5 Lee", false},  // ♥, the text presentation
    };
    for (const char* language : {"ENG", "KOR", "JPN"}) {
        engine::FontProvider::SetLanguage(language);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(language) + ": " + c.what);
            auto label = Label::Create(c.text, 40);
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->GetMissingGlyphCount(), 0);
            EXPECT_TRUE(engine::FontProvider::Get().CanDraw(c.text));
            bool inked = false;
            int spread = ShowAndFindColour(label, inked);
            EXPECT_TRUE(inked || c.colour);
            // Colour emoji keep their colours on a black label; text stays black on white.
            if (c.colour) {
                EXPECT_GT(spread, 60);
            } else {
                EXPECT_LT(spread, 40);
            }
            // An emoji is about as tall as the text beside it, not the size it is stored at.
            EXPECT_LT(label->GetContentSize().height, 2 * 40);
        }
    }
}

TEST_F(FontFallbackTest, AJoinedEmojiIsOnePicture) {
    for (const char* language : {"ENG", "KOR"}) {
        SCOPED_TRACE(language);
        engine::FontProvider::SetLanguage(language);
        auto woman = Label::Create("\xF0\x9F\x91\xA9", 40);
        auto cook = Label::Create("\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x8D\xB3", 40);
        auto both = Label::Create("\xF0\x9F\x91\xA9\xF0\x9F\x8D\xB3", 40);
        ASSERT_TRUE(woman && cook && both);
        EXPECT_LT(cook->GetContentSize().width, 1.3f * woman->GetContentSize().width);
        EXPECT_GT(both->GetContentSize().width, 1.7f * woman->GetContentSize().width);
    }
}

TEST_F(FontFallbackTest, ACharacterNoFontHasIsCountedAsAMissingGlyph) {
    for (const char* language : {"ENG", "KOR", "JPN"}) {
        SCOPED_TRACE(language);
        engine::FontProvider::SetLanguage(language);
        auto label = Label::Create("pay \xEE\x80\x80 day \xF3\xB0\x80\x80", 30);  // U+E000, U+F0000
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->GetMissingGlyphCount(), 2);
        EXPECT_FALSE(engine::FontProvider::Get().CanDraw("Kim \xEE\x80\x80"));
        label->SetString("pay day");
        EXPECT_EQ(label->GetMissingGlyphCount(), 0);
    }
}

TEST_F(FontFallbackTest, TextOfSeveralFacesWrapsInItsBoxAndTakesItsColour) {
    engine::FontProvider::SetLanguage("ENG");
    const char* text = "Kim 김철수 leaves the office \xF0\x9F\x98\x80 before the boss again";
    auto label = Label::Create(text, 30, {240, 400}, engine::TextAlignment::Left);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetMissingGlyphCount(), 0);
    auto line = Label::Create("Kim", 30);
    // Several lines, none wider than the box.
    EXPECT_GT(label->GetTextSize().height, 3 * line->GetContentSize().height);
    EXPECT_LE(label->GetTextSize().width, 240);
    engine::Rect ink = label->GetInkRect();
    EXPECT_GE(ink.MinX(), 0);
    EXPECT_LE(ink.MaxX(), 240.5f);
    bool inked = false;
    EXPECT_GT(ShowAndFindColour(label, inked), 100);
    EXPECT_TRUE(inked);
    // A new colour draws the picture again, the emoji kept.
    int renders = label->GetRenderCount();
    label->SetColor({0, 0, 200});
    Step();
    EXPECT_EQ(label->GetRenderCount(), renders + 1);
    Step();
    EXPECT_EQ(label->GetRenderCount(), renders + 1);
}

}  // namespace
