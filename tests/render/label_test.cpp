/*
 * Checks a text label from its measure down to its pixels. A test creates labels, reads their
 * content size or render count and, where the picture matters, puts one in a scene, shows it and
 * reads the window back. Window rows count downwards while node positions count upwards, so a box
 * at y 300..700 in the 1136 high window lies on rows 436..836. The deferred drawing and language
 * switches are static functions, not settings of one label, so the order of switching and creating
 * matters.
 */
#include "engine/render/label.h"

#include <gtest/gtest.h>

#include "engine/render/font_provider.h"
#include "support/render_fixture.h"

namespace {

using engine::Label;
using engine::Size;
using engine::TextAlignment;
using engine::VerticalAlignment;

// Where the text's ink lies in the frame, in window pixels.
struct Ink {
    // The start values lie on the wrong side of the window, so the first bright pixel replaces all
    // four. Without ink, right stays -1, which Any() tests, while left stays 100000 and would pass
    // a check such as left >= 200.
    int left = 100000, right = -1, top = 100000, bottom = -1;
    bool Any() const { return right >= 0; }
};

class LabelTest : public render_test::RenderTest {
  protected:
    // Scans columns x0 to x1 - 1 and rows y0 to y1 - 1, widening the bounds with each pixel that
    // is bright enough.
    Ink InkOf(int x0, int y0, int x1, int y1) {
        Ink ink;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                engine::Color4B p = WindowPixel(x, y);
                // White adds up to 765, so 300 drops the black ground and the faint edges of
                // glyphs. A dark tint is dropped as well: {0, 200, 0} adds up to 200, so the
                // colour test could not use this scan.
                if (p.r + p.g + p.b < 300) continue;
                ink.left = std::min(ink.left, x), ink.right = std::max(ink.right, x);
                ink.top = std::min(ink.top, y), ink.bottom = std::max(ink.bottom, y);
            }
        }
        return ink;
    }
};

TEST_F(LabelTest, ContentSizeIsTheMeasuredText) {
    auto one = Label::Create("A", 32), four = Label::Create("AAAA", 32);
    auto lines = Label::Create("A\nA", 32), big = Label::Create("A", 64), empty = Label::Create("", 32);
    ASSERT_TRUE(one && four && lines && big && empty);
    Size a = one->GetContentSize();
    EXPECT_GT(a.width, 10);
    // One letter's width of slack leaves room for the spacing between letters. The height gets
    // none, as both texts are a single line at the same font size.
    EXPECT_NEAR(four->GetContentSize().width, 4 * a.width, a.width);
    EXPECT_EQ(four->GetContentSize().height, a.height);
    EXPECT_NEAR(lines->GetContentSize().height, 2 * a.height, 0.25f * a.height);
    EXPECT_NEAR(big->GetContentSize().height, 2 * a.height, 0.15f * a.height);
    EXPECT_EQ(empty->GetContentSize().width, 0);
    EXPECT_GT(empty->GetContentSize().height, 0);

    // Squeezing to a width works from the measure.
    float width = four->GetContentSize().width;
    // The bounding box includes the scale and the content size leaves it out. A text 80 wide would
    // get the scale 0.625 and a box of 50, and the longer text below must still report its
    // unscaled width.
    four->SetScaleX(50 / width);
    EXPECT_NEAR(four->GetBoundingBox().size.width, 50, 0.01f);
    four->SetString("AAAAAAAA");
    EXPECT_GT(four->GetContentSize().width, 1.5f * width);
}

TEST_F(LabelTest, DrawnAgainOnlyWhenTextSizeOrBoxChange) {
    auto label = Label::Create("pay day", 30);
    ASSERT_NE(label, nullptr);
    auto scene = engine::Scene::Create();
    label->SetPosition(320, 568);
    scene->AddChild(label);
    Show(scene);
    // Whatever drawing the first frame needs is done before the base count is taken.
    Step();
    int base = label->GetRenderCount();
    // The rows run in order on one label, so each starts from the state the previous one left. The
    // "same font size" row costs nothing because 40 was set just before it, and the alignment row
    // acts on a label that has a box by then.
    struct Change {
        const char* what;
        std::function<void(Label&)> apply;
        int renders;
    } changes[] = {
        {"same text", [](Label& l) { l.SetString("pay day"); }, 0},
        {"colour",
         [](Label& l) {
             l.SetColor({255, 0, 0});
         },
         0},
        {"opacity", [](Label& l) { l.SetOpacity(100); }, 0},
        {"position and scale", [](Label& l) { l.SetPosition(300, 500), l.SetScale(2); }, 0},
        {"vertical alignment", [](Label& l) { l.SetVerticalAlignment(VerticalAlignment::Bottom); }, 0},
        {"new text", [](Label& l) { l.SetString("no pay day"); }, 1},
        {"font size", [](Label& l) { l.SetFontSize(40); }, 1},
        {"same font size", [](Label& l) { l.SetFontSize(40); }, 0},
        {"box",
         [](Label& l) {
             l.SetBox({200, 100});
         },
         1},
        {"alignment", [](Label& l) { l.SetAlignment(TextAlignment::Right); }, 1},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        change.apply(*label);
        Step();
        // The second frame catches a label that draws itself anew in each frame instead of once
        // per change.
        Step();
        EXPECT_EQ(label->GetRenderCount() - base, change.renders);
        base = label->GetRenderCount();
    }
}

TEST_F(LabelTest, ColourTintsTheText) {
    auto label = Label::Create("IIIII", 60);
    label->SetColor({0, 200, 0});
    label->SetPosition(320, 568);
    auto scene = engine::Scene::Create();
    scene->AddChild(label);
    Show(scene);
    engine::Color4B brightest{0, 0, 0, 255};
    // Glyph edges blend with the background, so the row through the label's centre is searched for
    // its greenest pixel, which lies inside a stroke and carries the full tint.
    for (int x = 250; x < 390; ++x) {
        engine::Color4B p = WindowPixel(x, 568);
        if (p.g > brightest.g) brightest = p;
    }
    EXPECT_TRUE(render_test::Near(brightest, {0, 200, 0, 255}, 2));
}

TEST_F(LabelTest, BoxWrapsTextAlignsItAndKeepsItAtTheTop) {
    struct Case {
        const char* what;
        const char* text;
        TextAlignment alignment;
    } cases[] = {
        {"words, left", "the boss keeps the wages again this week", TextAlignment::Left},
        {"words, right", "the boss keeps the wages again this week", TextAlignment::Right},
        {"Japanese without spaces", "今週も給料は払われませんでした今週も給料は", TextAlignment::Center},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto label = Label::Create(c.text, 30, {240, 400}, c.alignment, VerticalAlignment::Top);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->GetContentSize(), Size(240, 400));
        label->SetAnchorPoint({0, 0});
        label->SetPosition(200, 300);  // window x 200..440, y 436..836
        auto scene = engine::Scene::Create();
        scene->AddChild(label);
        Show(scene);
        // The scan reaches past the box on all four sides, so text that runs out of it is seen
        // rather than cut off by the scan.
        Ink ink = InkOf(150, 400, 500, 900);
        ASSERT_TRUE(ink.Any());
        EXPECT_GE(ink.left, 200);
        EXPECT_LE(ink.right, 440);
        EXPECT_LT(ink.top, 436 + 20);             // starts at the top of the box
        EXPECT_GT(ink.bottom - ink.top, 3 * 30);  // and runs over several lines
        EXPECT_LT(ink.bottom, 436 + 300);         // leaving the bottom of the box empty
        // Glyphs may keep a small gap at their sides, so the aligned edge has a few pixels of
        // slack. The centred row has no edge to check.
        if (c.alignment == TextAlignment::Left) {
            EXPECT_LT(ink.left, 205);
        }
        if (c.alignment == TextAlignment::Right) {
            EXPECT_GT(ink.right, 434);
        }
    }
}

TEST_F(LabelTest, LanguagesGetTheirFaceAndHangulShowsInAnyLanguage) {
    struct Case {
        const char* language;
        int faceIndex;
    } cases[] = {{"KOR", 1}, {"JPN", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        engine::FontProvider::SetLanguage(c.language);
        auto face = engine::FontProvider::Get().GetFace();
        // Both languages find their face under a NotoSansCJK path, so the index is what tells the
        // Korean face from the Japanese one.
        EXPECT_NE(face.path.find("NotoSansCJK"), std::string::npos) << face.path;
        EXPECT_EQ(face.index, c.faceIndex);
    }
    for (const char* language : {"ENG", "KOR", "JPN"}) {
        SCOPED_TRACE(language);
        engine::FontProvider::SetLanguage(language);
        TTF_Font* font = engine::FontProvider::Get().GetFont(32, "월급 給料 pay");
        ASSERT_NE(font, nullptr);
        // The codes are 월, 급, 給 and 料 from the text, then a Latin letter. The one font returned
        // must hold them all, whichever language is set.
        for (uint32_t code : {0xC6D4u, 0xAE09u, 0x7D66u, 0x6599u, uint32_t('p')}) {
            EXPECT_TRUE(TTF_GlyphIsProvided32(font, code)) << std::hex << code;
        }
    }
}

// The bot measures labels without making their pictures: the measure must be the one a
// drawn label has, in every script, with and without a box, and the picture must still
// appear once the label is drawn.
TEST_F(LabelTest, DeferredDrawingMeasuresAsDrawingDoesAndDrawsOnDemand) {
    struct Case {
        const char* what;
        const char* text;
        Size box;
        TextAlignment alignment;
    } cases[] = {
        {"one word", "wages", {}, TextAlignment::Center},
        {"lines", "week 3\nunpaid 1,200", {}, TextAlignment::Left},
        {"Hangul", "월급이 또 밀렸습니다", {}, TextAlignment::Center},
        {"Japanese", "今週も給料は払われませんでした", {}, TextAlignment::Right},
        {"empty", "", {}, TextAlignment::Center},
        {"wrapped left", "the boss keeps the wages again this week", {240, 400}, TextAlignment::Left},
        {"wrapped right, Japanese",
         "今週も給料は払われませんでした今週も給料は",
         {200, 0},
         TextAlignment::Right},
        {"one short line in a wide box", "pay", {400, 0}, TextAlignment::Left},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto drawn = Label::Create(c.text, 30, c.box, c.alignment);
        // The switch is on just while the next two labels are created. The later SetString calls
        // run with it off, so a label made deferred is also measured again in normal mode.
        Label::SetDeferredDrawing(true);
        auto deferred = Label::Create(c.text, 30, c.box, c.alignment);
        auto again = Label::Create(c.text, 30, c.box, c.alignment);  // a measure known already
        Label::SetDeferredDrawing(false);
        ASSERT_TRUE(drawn && deferred && again);
        EXPECT_EQ(deferred->GetContentSize(), drawn->GetContentSize());
        EXPECT_EQ(again->GetContentSize(), drawn->GetContentSize());
        // The longer text calls for a new measure of both labels; the empty row becomes " 2" here.
        deferred->SetString(std::string(c.text) + " 2");
        drawn->SetString(std::string(c.text) + " 2");
        EXPECT_EQ(deferred->GetContentSize(), drawn->GetContentSize());
    }

    Label::SetDeferredDrawing(true);
    auto label = Label::Create("IIIII", 60);
    Label::SetDeferredDrawing(false);
    ASSERT_NE(label, nullptr);
    label->SetPosition(320, 568);
    auto scene = engine::Scene::Create();
    scene->AddChild(label);
    Show(scene);
    // The label is centred at (320, 568), inside the scanned area, so ink there means that showing
    // it produced the picture put off at creation.
    EXPECT_TRUE(InkOf(200, 500, 440, 640).Any());
}

}  // namespace
