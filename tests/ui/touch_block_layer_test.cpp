/*
 * Checks that a blocker stops taps for what is under it only while it is visible, and never for
 * its own children. Both tests count presses of one button, placed first below the blocker and
 * then inside it.
 */
#include "ui/touch_block_layer.h"

#include "support/ui_fixture.h"
#include "ui/creation.h"

namespace {

class TouchBlockLayerTest : public UiTest {};

TEST_F(TouchBlockLayerTest, HiddenBlockerLetsTheTapThroughAndVisibleOneSwallowsIt) {
    auto menu = engine::Menu::Create();
    menu->SetPosition(0, 0);
    Scene().AddChild(menu);
    int pressed = 0;
    auto button = CreateMenuItem(menu.get(), GameState::getInstance().GetResource("OK_BUTTON"), 320, 568);
    ASSERT_NE(button, nullptr);
    button->SetCallback([&](engine::MenuItem*) { ++pressed; });

    // Transparent, like the event screen's base: invisible to the eye, not to the finger.
    auto blocker = TouchBlockLayer::create({0, 0, 0, 0});
    Scene().AddChild(blocker, 10);
    Driver().Step();
    Driver().TapNode(button.get());
    EXPECT_EQ(pressed, 0);

    // The same button is tapped again with only the visibility changed, so the count going from 0
    // to 1 shows that the blocker, not a missed position, stopped the first tap.
    blocker->SetVisible(false);
    Driver().TapNode(button.get());
    EXPECT_EQ(pressed, 1);
}

TEST_F(TouchBlockLayerTest, ButtonsAboveTheBlockerStillWork) {
    auto blocker = TouchBlockLayer::create({0, 0, 0, 192});
    Scene().AddChild(blocker, 10);
    auto menu = engine::Menu::Create();
    // The menu is a child of the blocker here, not a sibling beneath it as in the test above.
    blocker->AddChild(menu);
    int pressed = 0;
    auto button = CreateMenuItem(menu.get(), GameState::getInstance().GetResource("OK_BUTTON"), 320, 568);
    ASSERT_NE(button, nullptr);
    button->SetCallback([&](engine::MenuItem*) { ++pressed; });
    Driver().Step();
    Driver().TapNode(button.get());
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(blocker->GetContentSize(), engine::Director::Get().GetVisibleSize());
}

}  // namespace
