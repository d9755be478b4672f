/*
 * Shows the engine's gallery scene, saves the frame as a PNG and loads it again, so that most
 * checks read the picture a person would see. Text is compared pixel by pixel with the same string
 * rendered directly through the label's font. The animation and the buttons are checked on the
 * running scene instead, because they change after the screenshot was taken.
 */
#include "engine/render/gallery.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <set>

#include "engine/render/font_provider.h"
#include "engine/render/label.h"
#include "engine/render/menu.h"
#include "support/render_fixture.h"

namespace {

using engine::Color4B;
using render_test::Near;

// Has to match the gallery's own background, since the text comparison blends from it.
constexpr Color4B kBackground{36, 40, 48, 255};

// Every code point of UTF-8 text but spaces.
std::vector<std::string> Characters(const std::string& text) {
    std::vector<std::string> out;
    for (size_t i = 0; i < text.size();) {
        size_t length = 1;
        // The lead byte tells the length of the character: 0xEA, which starts many Hangul
        // syllables, is at least 0xE0 and below 0xF0, so three bytes are taken. The text must be
        // valid UTF-8, as continuation bytes are not checked.
        unsigned char lead = static_cast<unsigned char>(text[i]);
        if (lead >= 0xF0)
            length = 4;
        else if (lead >= 0xE0)
            length = 3;
        else if (lead >= 0xC0)
            length = 2;
        // Only the ASCII space is left out; a wide Japanese space would be kept as a character.
        if (text[i] != ' ') out.push_back(text.substr(i, length));
        i += length;
    }
    return out;
}

// Takes exactly one whole character, never an empty string. The bytes EE 80 80 give 0x0E shifted
// by 12, with zeros in the lower bits: U+E000.
uint32_t CodePoint(const std::string& c) {
    auto b = [&](size_t k) { return static_cast<uint32_t>(static_cast<unsigned char>(c[k])); };
    if (c.size() == 1) return b(0);
    if (c.size() == 2) return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
    if (c.size() == 3) return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
    return ((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F);
}

// A glyph's coverage as bytes, for comparing shapes.
std::string Coverage(TTF_Font* font, const std::string& character) {
    SDL_Surface* glyph = TTF_RenderUTF8_Blended(font, character.c_str(), {255, 255, 255, 255});
    if (glyph == nullptr) return "";
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyph, SDL_PIXELFORMAT_RGBA32, 0);
    // The size goes in front because the rows are joined without breaks: a 2 x 3 and a 3 x 2 glyph
    // could otherwise give equal strings.
    std::string bits = std::to_string(rgba->w) + "x" + std::to_string(rgba->h) + ":";
    for (int y = 0; y < rgba->h; ++y) {
        for (int x = 0; x < rgba->w; ++x)
            bits.push_back(render_test::PixelOf(rgba, x, y).a > 127 ? '#' : '.');
    }
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(glyph);
    return bits;
}

class GalleryTest : public render_test::RenderTest {
  protected:
    void SetUp() override {
        RenderTest::SetUp();
        char pattern[] = "/tmp/kalvexa-gallery-XXXXXX";
        // mkdtemp writes the chosen name over the X characters, so the pattern has to be a
        // writable array and not a literal.
        directory_ = mkdtemp(pattern);
        Show(engine::CreateEngineGalleryScene());
        Step();
        ASSERT_TRUE(renderer_->SaveLastFrame(directory_ + "/gallery.png"));
        SDL_Surface* loaded = IMG_Load((directory_ + "/gallery.png").c_str());
        ASSERT_NE(loaded, nullptr);
        // Converted to a fixed RGBA layout, whatever format the loader chose. The result is a new
        // surface, so the loaded one can be freed and TearDown owns only this one.
        shot_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
    }
    void TearDown() override {
        // Still null when SetUp stopped early, since TearDown runs in that case too.
        if (shot_) SDL_FreeSurface(shot_);
        RenderTest::TearDown();
        std::system(("rm -rf " + directory_).c_str());
    }
    Color4B Shot(float x, float y) {
        // Nodes count y upwards from the bottom and image rows run downwards, so y 540 is row 596.
        // y has to be at least 1, because 0 would give row 1136, one past the last.
        return render_test::PixelOf(shot_, static_cast<int>(x), 1136 - static_cast<int>(y));
    }
    engine::Node* Named(const char* name) {
        engine::Node* found = nullptr;
        engine::Director::Get().GetRunningScene()->ForEachInDrawOrder([&](engine::Node& node) {
            // The walk does not stop at a match, so with equal names the one drawn last is
            // returned, and null when there is none.
            if (node.GetName() == name) found = &node;
        });
        return found;
    }

    // The animation is seen in the live frame, since the screenshot is a moment.
    void ShowsColour(engine::Node* node, Color4B expected) {
        EXPECT_TRUE(Near(Pixel(node->GetPositionX(), node->GetPositionY()), expected, 4));
    }

    std::string directory_;
    SDL_Surface* shot_ = nullptr;
};

TEST_F(GalleryTest, KoreanAndJapaneseTextShowsAsGlyphsNotBoxes) {
    for (const char* name : {engine::gallery::kKoreanLabel, engine::gallery::kJapaneseLabel}) {
        SCOPED_TRACE(name);
        auto* label = dynamic_cast<engine::Label*>(Named(name));
        ASSERT_NE(label, nullptr);
        TTF_Font* font =
            engine::FontProvider::Get().GetFont(static_cast<int>(label->GetFontSize()), label->GetString());
        ASSERT_NE(font, nullptr);
        // The face has every glyph, each unlike the missing-glyph box and unlike the others.
        std::string box = Coverage(font, "\xEE\x80\x80");  // a private-use character: the box
        std::set<std::string> shapes;
        std::vector<std::string> characters = Characters(label->GetString());
        // Repeated characters are dropped here, otherwise they would give fewer shapes than
        // characters and fail the count at the end.
        std::set<std::string> distinct(characters.begin(), characters.end());
        for (const std::string& c : distinct) {
            EXPECT_TRUE(TTF_GlyphIsProvided32(font, CodePoint(c))) << c;
            std::string shape = Coverage(font, c);
            EXPECT_NE(shape, box) << c;
            shapes.insert(shape);
        }
        EXPECT_EQ(shapes.size(), distinct.size());

        // And the screenshot shows exactly that text, drawn in that face, where the label is.
        SDL_Surface* text = TTF_RenderUTF8_Blended(font, label->GetString().c_str(), {255, 255, 255, 255});
        SDL_Surface* expected = SDL_ConvertSurfaceFormat(text, SDL_PIXELFORMAT_RGBA32, 0);
        engine::Rect where = label->GetBoundingBox();
        // The box's top edge is its MaxY, which has to be flipped to become the first image row.
        int left = static_cast<int>(std::lround(where.MinX())),
            top = 1136 - static_cast<int>(std::lround(where.MaxY()));
        // Equal widths show that the label is drawn unscaled, so the two pictures can be compared
        // pixel for pixel.
        ASSERT_EQ(expected->w, static_cast<int>(std::lround(where.size.width)));
        long difference = 0, ink = 0;
        for (int y = 0; y < expected->h; ++y) {
            for (int x = 0; x < expected->w; ++x) {
                int alpha = render_test::PixelOf(expected, x, y).a;
                // White text blended over the background, in the red channel alone: alpha 0 gives
                // 36, alpha 128 gives 36 + 109 = 145 and alpha 255 gives 255.
                int want = kBackground.r + (255 - kBackground.r) * alpha / 255;
                int got = render_test::PixelOf(shot_, left + x, top + y).r;
                difference += std::abs(want - got);
                ink += alpha > 127;
            }
        }
        EXPECT_GT(ink, 200);
        EXPECT_LT(difference, ink);  // under one level per inked pixel
        SDL_FreeSurface(expected);
        SDL_FreeSurface(text);
    }
}

TEST_F(GalleryTest, TintedTurnedSpriteOverlapsAndAnimationShow) {
    engine::Node* tinted = Named(engine::gallery::kTintedSprite);
    ASSERT_NE(tinted, nullptr);
    EXPECT_EQ(tinted->GetRotation(), 30);
    EXPECT_TRUE(Near(Shot(tinted->GetPositionX(), tinted->GetPositionY()), {255, 60, 60, 255}, 4));
    // Turned: the corner of its upright box is background, the turned corner is card.
    engine::Rect upright(tinted->GetPositionX() - 48, tinted->GetPositionY() - 48, 96, 96);
    // This point is 46 right of and 46 above the centre. Along one axis of a card turned by 30
    // degrees that is 46 * 0.866 + 46 * 0.5, about 63, beyond the card's half width of 48.
    EXPECT_TRUE(Near(Shot(upright.MaxX() - 2, upright.MaxY() - 2), kBackground, 4));

    engine::Node* front = Named(engine::gallery::kOverlapFront);
    engine::Node* back = Named(engine::gallery::kOverlapBack);
    ASSERT_TRUE(front && back);
    // The back one arrived later: only its lower z-order keeps it behind.
    EXPECT_GT(back->GetOrderOfArrival(), front->GetOrderOfArrival());
    EXPECT_LT(back->GetLocalZOrder(), front->GetLocalZOrder());
    EXPECT_TRUE(Near(Shot(295, 540), {40, 200, 80, 255}));  // front over back
    EXPECT_TRUE(Near(Shot(230, 480), {40, 80, 220, 255}));  // back alone

    engine::Node* animated = Named(engine::gallery::kAnimatedSprite);
    ASSERT_NE(animated, nullptr);
    ShowsColour(animated, {255, 210, 0, 255});
    // Thirty frames are enough for the animation to move from its yellow picture to the blue one.
    for (int i = 0; i < 30; ++i) Step();
    ShowsColour(animated, {0, 200, 255, 255});
}

TEST_F(GalleryTest, ItsButtonsAnswerTaps) {
    engine::Node* menu = Named(engine::gallery::kMenu);
    ASSERT_NE(menu, nullptr);
    int items = 0;
    for (const auto& child : menu->GetChildren()) {
        // The menu may hold children that are not buttons; they are neither tapped nor counted.
        if (dynamic_cast<engine::MenuItem*>(child.get()) == nullptr) continue;
        ++items;
        engine::Rect box = child->GetBoundingBox();
        engine::Director::Get().InjectTap({box.MidX(), box.MidY()});
        Step();
    }
    EXPECT_EQ(items, 3);  // an image, a text and an invisible button
    bool counted = false;
    engine::Director::Get().GetRunningScene()->ForEachInDrawOrder([&](engine::Node& node) {
        auto* label = dynamic_cast<engine::Label*>(&node);
        // Once true the flag stays true for the rest of the walk. The text is matched whole, so a
        // tap that was lost or counted twice fails the test.
        counted = counted || (label && label->GetString() == "taps: 3");
    });
    EXPECT_TRUE(counted);
}

}  // namespace
