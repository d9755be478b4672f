// The mouse wheel, from SDL's queue to what it scrolls: it drags what a finger drags, and
// only what is under the pointer.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/director.h"
#include "state/skill.h"
#include "support/screen_fixture.h"
#include "support/ui_fixture.h"
#include "ui/custom_message_box.h"
#include "ui/scroll_layer.h"
#include "ui/skill_layer.h"

namespace {

// Remembers the taps, which the wheel must never cause.
class RecordingScroll : public ScrollLayer {
  public:
    void TouchEvent(engine::Node* item) override { taps.push_back(item->GetName()); }
    std::vector<std::string> taps;
};

// A wheel event as SDL delivers it: notches turned with the pointer at a window point (the
// headless window is the design size, y down).
void PushWheel(float notchesX, float notchesY, int windowX, int windowY, bool flipped = false) {
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.x = static_cast<Sint32>(notchesX);
    event.wheel.y = static_cast<Sint32>(notchesY);
    event.wheel.preciseX = notchesX;
    event.wheel.preciseY = notchesY;
    event.wheel.mouseX = windowX;
    event.wheel.mouseY = windowY;
    event.wheel.direction = flipped ? SDL_MOUSEWHEEL_FLIPPED : SDL_MOUSEWHEEL_NORMAL;
    SDL_PushEvent(&event);
}

class MouseWheelTest : public UiTest {
  protected:
    // A 600 × 600 window at (20, 100) onto a tall area, with one tappable item under the
    // pointer, as a list or the skill tree has.
    void SetUp() override {
        UiTest::SetUp();
        scroll_ = std::make_shared<RecordingScroll>();
        ASSERT_TRUE(scroll_->init());
        scroll_->SetPosition(20, 100);
        scroll_->SetScrollArea(600, 3000, 600, 600);
        auto item = engine::Node::Create();
        item->SetName("item");
        item->SetContentSize({600, 600});
        item->SetAnchorPoint({0, 0});
        scroll_->GetScrollNode()->AddChild(item);
        scroll_->GetTouchItemArray().push_back(item);
        Scene().AddChild(scroll_);
        Driver().Step();
    }
    float ScrollY() const { return scroll_->GetScrollNode()->GetPositionY(); }

    // Inside the window: design (320, 400) is window (320, 736).
    static constexpr int kInsideX = 320, kInsideY = 736;
    std::shared_ptr<RecordingScroll> scroll_;
};

TEST_F(MouseWheelTest, TurningTowardsThePlayerDragsTheContentUpAndBackDown) {
    PushWheel(0, -2, kInsideX, kInsideY);  // two notches towards the player
    Driver().Step();
    float down = ScrollY();
    EXPECT_GT(down, 0) << "the content moved up, as under a finger dragged upwards";
    PushWheel(0, 1, kInsideX, kInsideY);
    Driver().Step();
    EXPECT_NEAR(ScrollY(), down / 2, 0.01) << "each notch moves the same way";
    PushWheel(0, 1, kInsideX, kInsideY, /*flipped=*/true);  // "natural" scrolling reverses the wheel
    Driver().Step();
    EXPECT_NEAR(ScrollY(), down, 0.01);
    EXPECT_TRUE(scroll_->taps.empty()) << "a wheel is never a tap";
}

TEST_F(MouseWheelTest, TheContentStopsAtBothEndsOfTheArea) {
    PushWheel(0, 5, kInsideX, kInsideY);
    Driver().Step();
    EXPECT_FLOAT_EQ(ScrollY(), 0);
    for (int i = 0; i < 100; ++i) PushWheel(0, -1, kInsideX, kInsideY);
    Driver().Step();
    EXPECT_FLOAT_EQ(ScrollY(), 3000 - 600);
}

TEST_F(MouseWheelTest, OnlyWhatIsUnderThePointerScrolls) {
    struct Case {
        const char* where;
        int windowX, windowY;
    } outside[] = {
        {"left of the window", 10, kInsideY}, {"above it", kInsideX, 400}, {"below it", kInsideX, 1100}};
    for (const Case& c : outside) {
        PushWheel(0, -1, c.windowX, c.windowY);
        Driver().Step();
        EXPECT_FLOAT_EQ(ScrollY(), 0) << c.where;
    }
    scroll_->SetVisible(false);
    PushWheel(0, -1, kInsideX, kInsideY);
    Driver().Step();
    EXPECT_FLOAT_EQ(ScrollY(), 0) << "hidden";
    scroll_->SetVisible(true);
    scroll_->SetTouchable(false);
    PushWheel(0, -1, kInsideX, kInsideY);
    Driver().Step();
    EXPECT_FLOAT_EQ(ScrollY(), 0) << "not touchable";
}

TEST_F(MouseWheelTest, AMessageBoxInFrontTakesTheWheel) {
    auto box = CustomMessageBox::create(BOX_OK, "!", "NOTICE");
    ASSERT_NE(box, nullptr);
    Scene().AddChild(box, 1000);
    Driver().Step();
    PushWheel(0, -1, kInsideX, kInsideY);
    Driver().Step();
    EXPECT_FLOAT_EQ(ScrollY(), 0);
    box->RemoveFromParent();
    PushWheel(0, -1, kInsideX, kInsideY);
    Driver().Step();
    EXPECT_GT(ScrollY(), 0);
}

// A finger already drags the content; the wheel turned meanwhile would fight it.
TEST_F(MouseWheelTest, TheWheelWaitsWhileTheFingerIsDown) {
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.x = kInsideX;
    press.button.y = kInsideY;
    SDL_PushEvent(&press);
    PushWheel(0, -1, kInsideX, kInsideY);
    Driver().Step();
    EXPECT_FLOAT_EQ(ScrollY(), 0);
    SDL_Event lift = press;
    lift.type = SDL_MOUSEBUTTONUP;
    SDL_PushEvent(&lift);
    PushWheel(0, -1, kInsideX, kInsideY);
    Driver().Step();
    EXPECT_GT(ScrollY(), 0);
}

TEST_F(MouseWheelTest, ContentThatOnlyScrollsSidewaysTakesTheUsualWheelSideways) {
    scroll_->SetScrollArea(3000, 600, 600, 600);
    PushWheel(0, -1, kInsideX, kInsideY);
    Driver().Step();
    float across = scroll_->GetScrollNode()->GetPositionX();
    EXPECT_GT(across, 0);
    EXPECT_FLOAT_EQ(ScrollY(), 0);
    PushWheel(-1, 0, kInsideX, kInsideY);  // a sideways wheel keeps its own direction
    Driver().Step();
    EXPECT_NEAR(scroll_->GetScrollNode()->GetPositionX(), 2 * across, 0.01);
}

// The skill tree over the shipped content: the wheel does what the player's drag does.
class SkillTreeWheelTest : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        skills_ = SkillLayer::create();
        ASSERT_NE(skills_, nullptr);
        Scene().AddChild(skills_, 60);
        Game().FindSkill("S_Z_CRIME")->SetLevel(1);  // the longest branch shows its last row
        skills_->Refresh();
        Driver().Step();
    }
    float IconY(const char* id) {
        engine::Node* icon = skills_->GetIcon(Game().FindSkill(id));
        EXPECT_NE(icon, nullptr) << id;
        return icon ? icon->GetParent()->ConvertToWorldSpace(icon->GetPosition()).y : 0;
    }
    void Turn(int notches) {
        for (int i = 0; i < std::abs(notches); ++i) PushWheel(0, notches < 0 ? -1 : 1, 320, 600);
        Driver().Step();
    }
    std::shared_ptr<SkillLayer> skills_;
};

TEST_F(SkillTreeWheelTest, TheWheelBringsTheLastRowInReachAndBackToTheTop) {
    ASSERT_LT(IconY("S_THROW_COIN"), 0) << "far below the screen at first";
    Turn(-40);  // towards the player, past the end
    const float bottom = SkillLayer::kAreaHeight - Screen().height;
    EXPECT_EQ(skills_->GetScrollNode()->GetPosition(), engine::Vec2(0, bottom))
        << "down to the end, never sideways";
    EXPECT_GT(IconY("S_THROW_COIN"), 330) << "above the help panel, where it can be tapped";
    EXPECT_EQ(skills_->GetSelectedSkill(), nullptr) << "turning the wheel chooses nothing";
    Turn(3);
    EXPECT_FLOAT_EQ(skills_->GetScrollNode()->GetPositionY(), bottom - 300);
    Turn(40);
    EXPECT_EQ(skills_->GetScrollNode()->GetPosition(), engine::Vec2(0, 0));
}

}  // namespace
