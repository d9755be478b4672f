#include "ui/creation.h"

#include <algorithm>

#include "engine/base/log.h"

#include "support/screen_fixture.h"
#include "support/ui_fixture.h"

namespace {

class CreationTest : public UiTest {};
class ShippedButtonsTest : public ScreenTest {};

TEST_F(CreationTest, CaptionWiderThanItsButtonIsSqueezedHorizontallyOnly) {
    auto menu = engine::Menu::Create();
    Scene().AddChild(menu);
    GameState& state = GameState::getInstance();
    auto button =
        CreateTextMenuItem(menu.get(), state.GetResource("OK_BUTTON"), "아주 아주 길고 긴 단추의 이름입니다",
                           320, 300, 28, engine::Color3B::Black(), 0, 5);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetTag(), 5);
    auto* caption = dynamic_cast<engine::Label*>(button->GetChildByName("Text"));
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->GetTag(), 100);
    EXPECT_EQ(caption->GetLocalZOrder(), 10);
    float limit = static_cast<float>(static_cast<int>(button->GetContentSize().width - 2 * kCaptionMargin));
    EXPECT_NEAR(caption->GetContentSize().width * caption->GetScaleX(), limit, 0.01);
    EXPECT_FLOAT_EQ(caption->GetScaleY(), 1.0f);
    EXPECT_FLOAT_EQ(caption->GetPositionX(), button->GetContentSize().width / 2);

    auto shortOne = CreateTextMenuItem(menu.get(), state.GetResource("OK_BUTTON"), "예", 320, 200, 28,
                                       engine::Color3B::Black());
    EXPECT_FLOAT_EQ(shortOne->GetChildByName("Text")->GetScaleX(), 1.0f);
}

// On every button picture of the game a long caption keeps clear of the rounded ends.
TEST_F(ShippedButtonsTest, ALongCaptionKeepsClearOfTheButtonsEnds) {
    auto menu = engine::Menu::Create();
    Scene().AddChild(menu);
    GameState& state = GameState::getInstance();
    for (const char* picture : {"OK_BUTTON", "CANCEL_BUTTON", "DISABLE_BUTTON", "GREEN_BUTTON", "BLUE_BUTTON",
                                "BALLOON_BUTTON", "SELECTION"}) {
        SCOPED_TRACE(picture);
        auto item = CreateTextMenuItem(menu.get(), state.GetResource(picture),
                                       "Graveyard of the workers who never got paid", 320, 500, 32,
                                       engine::Color3B::Black());
        ASSERT_NE(item, nullptr);
        auto* text = item->GetChildByName("Text");
        float width = item->GetContentSize().width;
        float drawn = text->GetContentSize().width * text->GetScaleX();
        EXPECT_NEAR(drawn, static_cast<float>(static_cast<int>(width - 2 * kCaptionMargin)), 0.01);
        EXPECT_GE(text->GetPositionX() - drawn / 2, kCaptionMargin - 0.01f);
    }
}

TEST_F(CreationTest, SpritesFitTheirBoxAndMissingPicturesMakeNothing) {
    auto sprite = CreateSprite(&Scene(), "images/box.png", 320, 568, 3, 9);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->GetContentSize(), engine::Size(520, 320));  // 2x pictures, design units
    EXPECT_EQ(sprite->GetTag(), 9);
    FitSprite(sprite.get(), 260, 400);
    EXPECT_FLOAT_EQ(sprite->GetScale(), 0.5f);
    FitSprite(sprite.get(), 1000, 1000);  // fits: back to 1
    EXPECT_FLOAT_EQ(sprite->GetScale(), 1.0f);

    size_t before = Scene().GetChildrenCount();
    EXPECT_EQ(CreateSprite(&Scene(), "images/none.png", 0, 0), nullptr);
    EXPECT_EQ(CreateSprite(&Scene(), "#no_such_frame", 0, 0), nullptr);
    EXPECT_EQ(Scene().GetChildrenCount(), before);
}

TEST_F(CreationTest, LabelsSqueezeToTheScreenAndFitOnlyWhatExceeds) {
    std::vector<std::string> log;
    engine::SetLogSink([&](const std::string& line) { log.push_back(line); });
    std::string wide(120, 'W');
    auto label = CreateLabel(&Scene(), wide, 320, 568, 32);
    ASSERT_NE(label, nullptr);
    EXPECT_NEAR(label->GetContentSize().width * label->GetScaleX(), 620, 0.01);
    EXPECT_EQ(label->GetColor(), engine::Color3B::Black());

    auto boxed = CreateLabel(&Scene(), wide, 320, 568, 32, 300, 200, engine::TextAlignment::Left,
                             engine::Color3B::White());
    ASSERT_NE(boxed, nullptr);
    EXPECT_FLOAT_EQ(boxed->GetScaleX(), 1.0f);  // boxed labels wrap instead

    auto small = CreateLabel(&Scene(), "월급", 320, 568, 32);
    float height = small->GetContentSize().height;
    FitLabel(small.get(), 1000, height / 2);
    EXPECT_FLOAT_EQ(small->GetScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(small->GetScaleY(), 0.5f);
    FitLabel(small.get(), 0);  // no limit: untouched
    EXPECT_FLOAT_EQ(small->GetScaleX(), 1.0f);

    EXPECT_EQ(CreateMenuItem(nullptr, ResourceData("images/none.png"), 0, 0), nullptr);
    engine::SetLogSink(nullptr);
    EXPECT_NE(std::find(log.begin(), log.end(), "MenuItem 'images/none.png' create failed!"), log.end());
}

TEST_F(CreationTest, DelayedActionRunsAfterItsDelay) {
    int ran = 0;
    RunDelayAction(&Scene(), 0.5f, engine::CallFunc::Create([&] { ++ran; }));
    Driver().StepSeconds(0.45f);
    EXPECT_EQ(ran, 0);
    Driver().StepSeconds(0.1f);
    EXPECT_EQ(ran, 1);
}

}  // namespace
