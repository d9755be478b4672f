/*
 * Exercises the functions that create sprites, labels, buttons and delayed actions, and above all
 * the rules for making text fit. Fitting first tries smaller sizes, wraps where there is height
 * for more lines, stops at a readable minimum size and only then narrows the text slightly. The
 * tests place real nodes in a scene and read back their size, scale, box and position. Most run on
 * the small test catalogue; one repeats the caption checks on the game's own button pictures.
 */
#include "ui/creation.h"

#include <algorithm>

#include "engine/base/log.h"

#include "support/screen_fixture.h"
#include "support/ui_fixture.h"

namespace {

// The first fixture brings the small catalogue with its few pictures, the second the shipped
// content with its sprite sheets loaded.
class CreationTest : public UiTest {};
class ShippedButtonsTest : public ScreenTest {};

// How a caption was fitted: its drawn width, its size, and how far it is narrowed.
struct Fitted {
    // The squeeze is the horizontal scale divided by the vertical one, so 1 means undistorted even
    // if the label is scaled evenly.
    float width, size, squeeze;
};
Fitted FittedOf(const engine::Node* node) {
    auto* label = dynamic_cast<const engine::Label*>(node);
    // A missing node or one that is not a label gives zeros, so the readable-size checks fail with
    // a message instead of the test crashing.
    if (label == nullptr) return {0, 0, 0};
    return {label->GetContentSize().width * label->GetScaleX(), label->GetFontSize(),
            label->GetScaleX() / label->GetScaleY()};
}

TEST_F(CreationTest, ACaptionTooWideForItsButtonIsSetSmallerNotSqueezed) {
    auto menu = engine::Menu::Create();
    Scene().AddChild(menu);
    GameState& state = GameState::getInstance();
    // The requested size is 32 and the tag 5. The caption becomes a child of the button under the
    // name "Text", with a tag and drawing order of its own.
    auto button = CreateTextMenuItem(menu.get(), state.GetResource("OK_BUTTON"), "Next week", 320, 300, 32,
                                     engine::Color3B::Black(), 0, 5);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetTag(), 5);
    auto* caption = dynamic_cast<engine::Label*>(button->GetChildByName("Text"));
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->GetTag(), 100);
    EXPECT_EQ(caption->GetLocalZOrder(), 10);
    // The margin is kept at both ends, hence twice. The small allowances in these comparisons
    // absorb float rounding.
    float limit = button->GetContentSize().width - 2 * kCaptionMargin;
    Fitted fitted = FittedOf(caption);
    EXPECT_LE(fitted.width, limit + 0.01f);
    EXPECT_LT(fitted.size, 32);
    EXPECT_GE(fitted.size, kReadableFontSize);
    // A smaller font size has to do the whole job here: both scales stay at 1, so the letters keep
    // their shape.
    EXPECT_FLOAT_EQ(fitted.squeeze, 1.0f);
    EXPECT_FLOAT_EQ(caption->GetScaleY(), 1.0f);
    EXPECT_FLOAT_EQ(caption->GetPositionX(), button->GetContentSize().width / 2);

    auto shortOne = CreateTextMenuItem(menu.get(), state.GetResource("OK_BUTTON"), "예", 320, 200, 28,
                                       engine::Color3B::Black());
    EXPECT_FLOAT_EQ(shortOne->GetChildByName("Text")->GetScaleX(), 1.0f);
    // A caption that fits already keeps the size it was asked for.
    EXPECT_FLOAT_EQ(FittedOf(shortOne->GetChildByName("Text")).size, 28);
}

// On every button picture of the game a long caption keeps clear of the rounded ends, and
// one that cannot fit still stays readable: at the readable size, narrowed to 90% at most.
TEST_F(ShippedButtonsTest, ALongCaptionKeepsClearOfTheButtonsEnds) {
    auto menu = engine::Menu::Create();
    Scene().AddChild(menu);
    GameState& state = GameState::getInstance();
    for (const char* picture : {"OK_BUTTON", "CANCEL_BUTTON", "DISABLE_BUTTON", "GREEN_BUTTON", "BLUE_BUTTON",
                                "BALLOON_BUTTON", "SELECTION"}) {
        SCOPED_TRACE(picture);
        auto item = CreateTextMenuItem(menu.get(), state.GetResource(picture), "Edit", 320, 500, 32,
                                       engine::Color3B::Black());
        ASSERT_NE(item, nullptr);
        auto* text = item->GetChildByName("Text");
        Fitted fitted = FittedOf(text);
        EXPECT_LE(fitted.width, item->GetContentSize().width - 2 * kCaptionMargin + 0.01f);
        // The caption is centred on its position, so half the drawn width to the left is where it
        // starts.
        EXPECT_GE(text->GetPositionX() - fitted.width / 2, kCaptionMargin - 0.01f);

        auto hopeless = CreateTextMenuItem(menu.get(), state.GetResource(picture),
                                           "Graveyard of the workers who never got paid", 320, 500, 32,
                                           engine::Color3B::Black());
        // The width is deliberately not checked for this text: at the minimum size and the
        // strongest narrowing it may still be wider than the button. What must hold is that it
        // stays readable.
        fitted = FittedOf(hopeless->GetChildByName("Text"));
        EXPECT_GE(fitted.size, kReadableFontSize);
        EXPECT_GE(fitted.squeeze, kMinimumSqueeze - 0.001f);
    }
}

TEST_F(CreationTest, SpritesFitTheirBoxAndMissingPicturesMakeNothing) {
    auto sprite = CreateSprite(&Scene(), "images/box.png", 320, 568, 3, 9);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->GetContentSize(), engine::Size(520, 320));  // 2x pictures, design units
    EXPECT_EQ(sprite->GetTag(), 9);
    // The smaller of the two ratios wins: 260 / 520 = 0.5 against 400 / 320 = 1.25.
    FitSprite(sprite.get(), 260, 400);
    EXPECT_FLOAT_EQ(sprite->GetScale(), 0.5f);
    // The ratios are taken from the unscaled size, so the earlier 0.5 does not carry over, and the
    // result is capped at 1: a small picture is never enlarged to fill its box.
    FitSprite(sprite.get(), 1000, 1000);  // fits: back to 1
    EXPECT_FLOAT_EQ(sprite->GetScale(), 1.0f);

    // The count is taken before the failed calls to show that neither the missing file nor the
    // missing frame leaves an empty child in the scene.
    size_t before = Scene().GetChildrenCount();
    EXPECT_EQ(CreateSprite(&Scene(), "images/none.png", 0, 0), nullptr);
    EXPECT_EQ(CreateSprite(&Scene(), "#no_such_frame", 0, 0), nullptr);
    EXPECT_EQ(Scene().GetChildrenCount(), before);
}

TEST_F(CreationTest, FittingTriesSmallerThenWrapsThenTheFloorThenANarrowing) {
    struct Case {
        const char* what;
        std::string text;
        float width, height;  // the room; 0 height: one line
        bool fits;
        // An inclusive range, because the exact size found depends on how wide the font's letters
        // are. Where both ends are equal the size is certain: 32 is untouched and 20 is the floor.
        float smallest, largest;  // the size it is set at
        bool wrapped;
        float squeeze;
    } cases[] = {
        {"fits as it is", "Weekly pay", 400, 0, true, 32, 32, false, 1},
        {"a little too wide: a little smaller", "Weekly pay", 160, 0, true, 28, 31, false, 1},
        {"too wide with room for lines: wrapped", "the boss keeps the wages again this week", 300, 200, true,
         32, 32, true, 1},
        {"too wide on one line: smaller", "the boss keeps the wages", 300, 0, true, 20, 27, false, 1},
        {"too wide even at the floor: narrowed a little", "the boss keeps the wages again this week", 320, 0,
         false, 20, 20, false, kMinimumSqueeze},
        {"Hangul wraps without spaces too", "거래처결제가밀려서자네도이해하지거래처결제가밀려서", 260, 200,
         true, 32, 32, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto label = CreateLabel(&Scene(), c.text, 320, 568, 32);
        ASSERT_NE(label, nullptr);
        // The overload without a height keeps the text on one line; with a height, wrapping is
        // allowed. A false result still leaves the label changed, at the floor size and narrowed.
        bool fits = c.height > 0 ? FitLabel(label.get(), c.width, c.height) : FitLabel(label.get(), c.width);
        EXPECT_EQ(fits, c.fits);
        EXPECT_GE(label->GetFontSize(), c.smallest);
        EXPECT_LE(label->GetFontSize(), c.largest);
        // Wrapping works by giving the label a box, so a box width above zero tells that it
        // happened.
        EXPECT_EQ(label->GetBox().width > 0, c.wrapped);
        EXPECT_NEAR(label->GetScaleX(), c.squeeze, 0.001f);
        EXPECT_FLOAT_EQ(label->GetScaleY(), 1);
        if (c.fits) {
            EXPECT_LE(label->GetTextSize().width * label->GetScaleX(), c.width + 0.01f);
            if (c.height > 0) {
                EXPECT_LE(label->GetTextSize().height, c.height);
            }
        }
        // A new text is fitted from the size and the box the screen asked for.
        label->SetString("Pay");
        EXPECT_TRUE(FitLabel(label.get(), c.width, c.height > 0 ? c.height : 1000));
        // Fitting has to start from the original settings each time. If it started from the
        // current ones, a label once reduced to 20 would keep that size, and one once wrapped
        // would keep its box, even for a text as short as "Pay".
        EXPECT_FLOAT_EQ(label->GetFontSize(), 32);
        EXPECT_FLOAT_EQ(label->GetScaleX(), 1);
        EXPECT_EQ(label->GetBox(), engine::Size());
    }

    // A boxed label keeps its box and is set smaller until its lines fit it.
    auto boxed = CreateLabel(&Scene(), "the boss keeps the wages again this week and the next", 320, 568, 32,
                             300, 120, engine::TextAlignment::Left, engine::Color3B::White());
    ASSERT_NE(boxed, nullptr);
    EXPECT_TRUE(FitLabel(boxed.get(), 300, 120));
    // The box the caller asked for is part of the layout, so the size gives way and not the box,
    // unlike the box that wrapping adds by itself.
    EXPECT_EQ(boxed->GetBox(), engine::Size(300, 120));
    EXPECT_LT(boxed->GetFontSize(), 32);
    EXPECT_LE(boxed->GetTextSize().height, 120);
    EXPECT_FLOAT_EQ(boxed->GetScaleX(), 1.0f);

    // A label created wider than the screen is fitted to it at once.
    auto wide = CreateLabel(&Scene(), std::string(60, 'W'), 320, 568, 32);
    EXPECT_GE(wide->GetFontSize(), kReadableFontSize);
    EXPECT_GE(wide->GetScaleX(), kMinimumSqueeze - 0.001f);
    EXPECT_FALSE(FitLabel(wide.get(), 0));  // no room at all: nothing to fit into
}

TEST_F(CreationTest, LabelsThatStandTogetherAreSetAlike) {
    std::vector<std::shared_ptr<engine::Label>> rows;
    for (const char* text : {"Cash", "Weekly pay", "Unpaid wages", "Leisure points"})
        rows.push_back(CreateLabel(&Scene(), text, 100, 500, 32));
    // FitLabels takes plain pointers and the rows vector keeps the labels alive, so it has to
    // outlive this one.
    std::vector<engine::Label*> column;
    for (const auto& row : rows) column.push_back(row.get());
    EXPECT_TRUE(FitLabels(column, 170));
    for (const auto& row : rows) {
        SCOPED_TRACE(row->GetString());
        // Comparing each row with the last one proves they all share one size.
        EXPECT_FLOAT_EQ(row->GetFontSize(), rows.back()->GetFontSize());
        EXPECT_LE(row->GetContentSize().width * row->GetScaleX(), 170.01f);
        EXPECT_FLOAT_EQ(row->GetScaleX(), 1);
    }
    // "Cash" would fit into 170 at size 32 on its own. Its smaller size shows that the longest
    // text decides for the whole group.
    EXPECT_LT(rows.front()->GetFontSize(), 32);
    EXPECT_GE(rows.front()->GetFontSize(), kReadableFontSize);
}

TEST_F(CreationTest, AMissingButtonPictureIsLoggedAndMakesNothing) {
    std::vector<std::string> log;
    // The sink writes to a local vector, so it is removed again before the test ends. The check in
    // between is an EXPECT, which lets execution reach that removal even when it fails.
    engine::SetLogSink([&](const std::string& line) { log.push_back(line); });
    EXPECT_EQ(CreateMenuItem(nullptr, ResourceData("images/none.png"), 0, 0), nullptr);
    engine::SetLogSink(nullptr);
    EXPECT_NE(std::find(log.begin(), log.end(), "MenuItem 'images/none.png' create failed!"), log.end());
}

TEST_F(CreationTest, DelayedActionRunsAfterItsDelay) {
    int ran = 0;
    RunDelayAction(&Scene(), 0.5f, engine::CallFunc::Create([&] { ++ran; }));
    // The two steps stop on either side of the 0.5 second delay, at 0.45 and 0.55, so the length
    // of a single frame does not decide the result.
    Driver().StepSeconds(0.45f);
    EXPECT_EQ(ran, 0);
    Driver().StepSeconds(0.1f);
    EXPECT_EQ(ran, 1);
}

}  // namespace
