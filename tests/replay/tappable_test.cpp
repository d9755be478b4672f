/*
 * Checks the list of buttons that a tap could press at this moment against what real taps do. The
 * fixture runs a scene with six buttons, each counting its presses, and the tests then lay covers
 * over it, disable the group or start a scene change before asking again. The expected names are
 * in order, front button first, so both membership and order are compared. The last test asks a
 * related question, whether the screen is still moving.
 */
#include "engine/core/tappable.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/actions.h"
#include "engine/core/director.h"
#include "engine/core/transition.h"
#include "engine/render/label.h"
#include "engine/render/menu.h"
#include "engine/render/sprite.h"
#include "support/driver.h"

namespace {

using engine::Menu;
using engine::MenuItem;
using engine::Node;

// An invisible button of 100 x 60 units centred at (x, y) that counts its presses.
std::shared_ptr<MenuItem> Button(float x, float y, int* presses, const std::string& name) {
    // Only the pointer is captured, so the counter has to outlive the button.
    auto item = MenuItem::Create([presses](MenuItem*) { ++*presses; });
    item->SetContentSize({100, 60});
    item->SetPosition(x, y);
    item->SetName(name);
    return item;
}

// A swallowing layer over the whole design area, claiming where `claims` says.
std::shared_ptr<Node> Cover(std::function<bool(engine::Vec2)> claims, bool swallow = true) {
    // The one predicate answers both the real touch, through onTouchBegan, and the question asked
    // without a touch, through claimsAt. If the two differed, the list would no longer match what
    // taps do.
    auto cover = engine::Layer::Create();
    cover->SetContentSize({640, 1136});
    auto listener = std::make_shared<engine::TouchListener>();
    listener->swallowTouches = swallow;
    listener->onTouchBegan = [claims](const engine::Touch& touch) { return claims(touch.location); };
    listener->claimsAt = claims;
    cover->AddTouchListener(listener);
    return cover;
}

std::vector<std::string> Names(const std::vector<engine::TappableButton>& buttons) {
    std::vector<std::string> names;
    for (const auto& button : buttons) names.push_back(button.node->GetName());
    return names;
}

class TappableTest : public ::testing::Test {
  protected:
    void SetUp() override {
        scene_ = engine::Scene::Create();
        auto menu = Menu::Create();
        menu->AddItem(Button(100, 100, &presses_[0], "a"));
        menu->AddItem(Button(300, 100, &presses_[1], "b"));
        auto disabled = Button(500, 100, &presses_[2], "disabled");
        disabled->SetEnabled(false);
        menu->AddItem(disabled);
        auto hidden = Button(100, 300, &presses_[3], "hidden");
        hidden->SetVisible(false);
        menu->AddItem(hidden);
        // "under" is covered at its centre by "over", added later to the same group.
        menu->AddItem(Button(300, 300, &presses_[4], "under"));
        // Spans x from 270 to 370, so it takes in the centre of "under" at 300, while its own
        // centre at 320 is free.
        menu->AddItem(Button(320, 300, &presses_[5], "over"));
        // A plain pointer is enough, since the scene holds the menu for as long as the test runs.
        menu_ = menu.get();
        scene_->AddChild(menu);
        driver_.Run(scene_);
    }

    kalvexa_test::TestDriver driver_;
    std::shared_ptr<engine::Scene> scene_;
    Menu* menu_ = nullptr;
    // Indexed in the order SetUp adds the buttons: a, b, disabled, hidden, under, over. Each test
    // gets a new fixture, so the counts start at zero.
    int presses_[6] = {};
};

TEST_F(TappableTest, ListsTheEnabledVisibleButtonsWhoseCentreIsTheirsFrontFirst) {
    EXPECT_EQ(Names(engine::TappableButtons()), (std::vector<std::string>{"over", "b", "a"}));
    // Each centre given is a point where a tap presses that button and no other.
    for (const auto& button : engine::TappableButtons()) {
        // Counters only go up, so a total change of 1 means exactly one button was pressed, once.
        int before[6];
        std::copy(std::begin(presses_), std::end(presses_), before);
        driver_.TapAt(button.centre.x, button.centre.y);
        int changed = 0;
        for (int i = 0; i < 6; ++i) changed += presses_[i] - before[i];
        EXPECT_EQ(changed, 1) << button.node->GetName();
    }
    EXPECT_EQ(presses_[0] + presses_[1] + presses_[5], 3);
    EXPECT_EQ(presses_[2] + presses_[3] + presses_[4], 0);
}

TEST_F(TappableTest, ASwallowingListenerInFrontHidesWhatItClaims) {
    // Claims the left half only: "a" is hidden, the rest can still be pressed.
    scene_->AddChild(Cover([](engine::Vec2 at) { return at.x < 200; }), 5);
    // The centre of "a" at x = 100 is claimed, while those of "b" at 300 and "over" at 320 lie
    // outside the claim.
    EXPECT_EQ(Names(engine::TappableButtons()), (std::vector<std::string>{"over", "b"}));
    // A modal screen claims everything, except its own buttons drawn in front of it.
    auto modal = Cover([](engine::Vec2) { return true; });
    // Added as a child of the modal layer, which puts it in front of that layer's own claim.
    auto own = Menu::Create();
    int closes = 0;
    own->AddItem(Button(320, 600, &closes, "close"));
    modal->AddChild(own);
    scene_->AddChild(modal, 10);
    driver_.Step();
    EXPECT_EQ(Names(engine::TappableButtons()), (std::vector<std::string>{"close"}));
    modal->SetVisible(false);
    // Hiding the modal lifts its claim, but the half cover from before is still there, so "a"
    // stays out.
    EXPECT_EQ(Names(engine::TappableButtons()), (std::vector<std::string>{"over", "b"}));
}

TEST_F(TappableTest, AListenerThatDoesNotSwallowHidesNothing) {
    scene_->AddChild(Cover([](engine::Vec2) { return true; }, false), 5);
    driver_.Step();
    EXPECT_EQ(Names(engine::TappableButtons()), (std::vector<std::string>{"over", "b", "a"}));
}

TEST_F(TappableTest, NothingWhileTheGroupIsDisabledOrScenesCrossFade) {
    menu_->SetEnabled(false);
    EXPECT_TRUE(engine::TappableButtons().empty());
    menu_->SetEnabled(true);
    // The fade lasts half a second and one step leaves it under way, so the empty list and the
    // running animation are seen at the same moment.
    engine::Director::Get().ReplaceScene(engine::TransitionFade::Create(0.5f, engine::Scene::Create()));
    driver_.Step();
    EXPECT_TRUE(engine::TappableButtons().empty());
    EXPECT_TRUE(engine::IsAnimating());
}

TEST_F(TappableTest, TheTestDriverNamesCaptionsAndTapsOnlyWhatCanBePressed) {
    auto label = engine::MenuItemLabel::Create(engine::Label::Create("Go", 30), nullptr);
    int goes = 0;
    label->SetCallback([&goes](MenuItem*) { ++goes; });
    label->SetPosition(320, 900);
    auto menu = Menu::Create({label});
    scene_->AddChild(menu);
    driver_.Step();
    std::vector<kalvexa_test::TestDriver::Button> buttons = driver_.TappableButtons();
    ASSERT_FALSE(buttons.empty());
    EXPECT_EQ(buttons.front().caption, "Go");
    EXPECT_TRUE(driver_.TapText("Go"));
    EXPECT_EQ(goes, 1);
    scene_->AddChild(Cover([](engine::Vec2) { return true; }), 20);
    // TapText reports its own test failure when the button cannot be pressed. The macro expects
    // that failure and looks for this text in it, and the unchanged count shows that no tap went
    // through.
    EXPECT_NONFATAL_FAILURE(driver_.TapText("Go"), "\"Go\" (covered)");
    EXPECT_EQ(goes, 1);
}

TEST(Animating, CountsActionsThatEndButNotThoseRepeatedForever) {
    kalvexa_test::TestDriver driver;
    auto scene = engine::Scene::Create();
    auto node = Node::Create();
    scene->AddChild(node);
    driver.Run(scene);
    EXPECT_FALSE(engine::IsAnimating());
    node->RunAction(engine::RepeatForever::Create(engine::RotateBy::Create(1.0f, 90)));
    EXPECT_FALSE(engine::IsAnimating());
    node->RunAction(engine::MoveBy::Create(0.5f, {10, 0}));
    EXPECT_TRUE(engine::IsAnimating());
    // Runs past the half second of the move. The endless rotation is still going, yet it does not
    // count.
    driver.StepSeconds(0.6f);
    EXPECT_FALSE(engine::IsAnimating());
    // A private clock stopped at time scale 0 holds its actions still.
    auto clock = std::make_shared<engine::Scheduler>();
    engine::Director::Get().GetScheduler()->AddChild(clock);
    // Actions run on this node from here on follow the private clock, so stopping that clock holds
    // the move unfinished and it no longer counts as animating.
    node->SetActionRunner(clock->GetActionRunner());
    node->RunAction(engine::MoveBy::Create(0.5f, {10, 0}));
    EXPECT_TRUE(engine::IsAnimating());
    clock->SetTimeScale(0);
    EXPECT_FALSE(engine::IsAnimating());
}

}  // namespace
