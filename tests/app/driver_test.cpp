/*
 * Tries out the test driver on small scenes built by hand: a scene goes to Run, the test then
 * sends taps, drags or frames through the driver, and callbacks in the scene write down what
 * reached them. The Director behind it is shared by the whole process, so the tests keep one
 * driver alive at a time and let its scope end before making the next. Taps that cannot work must
 * be reported as ordinary test failures, which EXPECT_NONFATAL_FAILURE catches by their message.
 * Frame counts, the writable folder and seeded random draws are checked as well.
 */
#include "support/driver.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/director.h"
#include "engine/render/label.h"
#include "engine/render/menu.h"
#include "state/random.h"

namespace {

using kalvexa_test::TestDriver;

// A screen with what a player meets: two working buttons (a text button and a label on
// a coloured box), a disabled one, a hidden one, and a key listener for the back key.
struct TinyScreen {
    std::shared_ptr<engine::Scene> scene = engine::Scene::Create();
    std::vector<std::string> pressed;
    int backs = 0;
    engine::MenuItem* disabled = nullptr;
    engine::Node* hiddenLabel = nullptr;

    // The callbacks hold this and write to its fields, so the object must not be moved or copied,
    // and must outlive any input sent to its scene.
    TinyScreen() {
        auto menu = engine::Menu::Create();
        auto add = [&](const std::string& text, float y) {
            auto item =
                engine::MenuItemLabel::Create(engine::Label::Create(text, 32),
                                              [this, text](engine::MenuItem*) { pressed.push_back(text); });
            item->SetPosition(320, y);
            menu->AddItem(item);
            return item;
        };
        add("OK", 800);
        // A raw pointer is enough here: the returned shared pointer dies with this line, but the
        // menu keeps the item alive.
        disabled = add("NO", 600).get();
        disabled->SetEnabled(false);
        auto hidden = add("SECRET", 400);
        // Only the item is hidden; the flag of its label is left alone. Visible(hiddenLabel) can
        // therefore be false only if the driver looks at the parents too.
        hidden->SetVisible(false);
        hiddenLabel = hidden->GetLabel();
        // An invisible button with a caption child, as the game's picture buttons have.
        auto boxed = engine::MenuItem::Create([this](engine::MenuItem*) { pressed.push_back("boxed"); });
        boxed->SetContentSize({200, 80});
        boxed->SetPosition(320, 200);
        auto caption = engine::Label::Create("확인", 28);
        // Half of the 200 by 80 box, so the caption sits in its middle and a tap on the caption
        // falls inside the button.
        caption->SetPosition(100, 40);
        boxed->AddChild(caption);
        menu->AddItem(boxed);
        scene->AddChild(menu);
        auto status = engine::Label::Create("ready", 24);
        status->SetName("status");
        status->SetPosition(320, 1000);
        scene->AddChild(status);
        auto keys = std::make_shared<engine::KeyListener>();
        // The comparison counts as 1 or 0, so other keys leave the count as it is.
        keys->onKeyReleased = [this](engine::KeyCode key) { backs += key == engine::KeyCode::Back; };
        scene->AddKeyListener(keys);
    }
};

TEST(TestDriver, TapsButtonsByCaptionAndFindsNodes) {
    TestDriver driver;
    ASSERT_TRUE(driver.IsReady());
    TinyScreen screen;
    driver.Run(screen.scene);

    EXPECT_TRUE(driver.TapText("OK"));
    EXPECT_TRUE(driver.TapText("확인"));
    // The second entry shows that tapping a plain caption presses the button it is a child of.
    EXPECT_EQ(screen.pressed, (std::vector<std::string>{"OK", "boxed"}));

    // A disabled or hidden button cannot be pressed, and the test hears why.
    EXPECT_NONFATAL_FAILURE(driver.TapText("NO"), "\"NO\" (disabled)");
    EXPECT_NONFATAL_FAILURE(driver.TapText("SECRET"), "no enabled, visible button reads \"SECRET\"");
    // Still the two presses from above: the refused taps reached no callback.
    EXPECT_EQ(screen.pressed.size(), 2u);

    // One node answers to both its name and its text.
    EXPECT_EQ(driver.Find("status"), driver.Find("ready"));
    EXPECT_TRUE(driver.Visible(driver.Find("status")));
    // Find returns hidden nodes as well, so finding one does not mean the player can see it.
    EXPECT_EQ(driver.Find("SECRET"), screen.hiddenLabel);
    EXPECT_FALSE(driver.Visible(screen.hiddenLabel));
    EXPECT_EQ(driver.Find("nothing of the kind"), nullptr);
    EXPECT_EQ(driver.FindAll("OK").size(), 1u);
    // A node that has left the scene is not visible, whatever its own flag says.
    auto loose = engine::Label::Create("loose", 20);
    EXPECT_FALSE(driver.Visible(loose.get()));

    driver.Back();
    EXPECT_EQ(screen.backs, 1);
}

TEST(TestDriver, TapsPointsAndNodesThroughTheInputQueue) {
    TestDriver driver;
    auto scene = engine::Scene::Create();
    auto target = engine::LayerColor::Create({200, 0, 0, 255}, 100, 50);
    target->SetPosition(40, 60);
    scene->AddChild(target);
    std::vector<engine::Vec2> began;
    auto listener = std::make_shared<engine::TouchListener>();
    listener->onTouchBegan = [&](const engine::Touch& touch) {
        began.push_back(touch.location);
        return true;
    };
    target->AddTouchListener(listener);
    driver.Run(scene);

    EXPECT_TRUE(driver.TapNode(target.get()));
    // This point lies outside the layer, whose corner is at (40, 60), yet the count of two below
    // includes it: a touch listener is not limited to the bounds of its node.
    driver.TapAt(5, 5);
    ASSERT_EQ(began.size(), 2u);
    EXPECT_FLOAT_EQ(began[0].x, 90);  // the centre of the layer, placed by its corner
    EXPECT_FLOAT_EQ(began[0].y, 85);
    EXPECT_NONFATAL_FAILURE(driver.TapNode(nullptr), "no node");
}

TEST(TestDriver, StepsFixedFramesAndCleansUpAfterItself) {
    // Kept outside the inner scope so that the path can still be checked once the driver is gone.
    std::string directory;
    {
        TestDriver driver;
        directory = driver.WritableDirectory();
        ASSERT_FALSE(directory.empty());
        EXPECT_EQ(access(directory.c_str(), W_OK), 0);
        auto scene = engine::Scene::Create();
        float elapsed = 0;
        scene->Schedule([&](float dt) { elapsed += dt; });
        driver.Run(scene);
        // Read after Run, so that frames stepped by Run itself stay out of the count.
        uint64_t before = engine::Director::Get().GetFrameCount();
        driver.StepSeconds(1.0f);
        EXPECT_EQ(engine::Director::Get().GetFrameCount() - before, 60u);
        // One update more than the 60 frames counted: Run already stepped a frame, and the scene
        // was scheduled before it. The tolerance is far below one frame (about 0.0167), so a
        // missing or extra update fails.
        EXPECT_NEAR(elapsed, 61.0f / 60.0f, 1e-4);

        EXPECT_TRUE(driver.Screenshot("shot.png"));
        // The name is appended directly, so the directory has to end with a slash.
        EXPECT_EQ(access((directory + "shot.png").c_str(), R_OK), 0);
    }
    // access gives 0 when the path exists; the driver's destructor must have removed the folder,
    // with the screenshot still in it.
    EXPECT_NE(access(directory.c_str(), F_OK), 0);
    EXPECT_EQ(engine::Director::Get().GetRunningScene(), nullptr);
}

TEST(TestDriver, SeedsRandomDrawsTheSameWayEveryTime) {
    std::vector<uint32_t> first, second;
    // The same body runs twice, each time with a new driver that seeds the generators again. Each
    // list gets eight values: five from rand, then three shuffle seeds.
    for (std::vector<uint32_t>* draws : {&first, &second}) {
        TestDriver driver;
        for (int i = 0; i < 5; ++i) draws->push_back(static_cast<uint32_t>(std::rand() % 1000));
        // The weekly shuffle follows the seed too, instead of the system's random device.
        for (int i = 0; i < 3; ++i) draws->push_back(ShuffleSeed());
    }
    EXPECT_EQ(first, second);

    TestDriver::Options other;
    other.seed = 7;
    TestDriver driver(other);
    // Indices 0 to 4 hold the rand values, so index 5 is the first shuffle seed drawn under the
    // default options.
    EXPECT_NE(ShuffleSeed(), first[5]);
}

TEST(TestDriver, DragsAFingerThroughEveryPhase) {
    TestDriver driver;
    auto scene = engine::Scene::Create();
    auto area = engine::LayerColor::Create({0, 0, 200, 255}, 640, 1136);
    scene->AddChild(area);
    std::vector<std::string> phases;
    std::vector<engine::Vec2> moves;
    auto listener = std::make_shared<engine::TouchListener>();
    listener->onTouchBegan = [&](const engine::Touch&) {
        phases.push_back("began");
        return true;
    };
    listener->onTouchMoved = [&](const engine::Touch& touch) {
        phases.push_back("moved");
        moves.push_back(touch.location);
    };
    listener->onTouchEnded = [&](const engine::Touch& touch) {
        phases.push_back("ended");
        // The start must still be where the finger went down, although the finger has moved by
        // then.
        EXPECT_FLOAT_EQ(touch.startLocation.y, 900);
    };
    area->AddTouchListener(listener);
    driver.Run(scene);

    uint64_t before = engine::Director::Get().GetFrameCount();
    // 600 units in three moves make steps of 200, so y goes 900, 700, 500, 300. The press, each
    // move and the release take a frame apiece, which gives the five frames below.
    driver.Drag({320, 900}, {320, 300}, 3);
    EXPECT_EQ(engine::Director::Get().GetFrameCount() - before, 5u);
    EXPECT_EQ(phases, (std::vector<std::string>{"began", "moved", "moved", "moved", "ended"}));
    ASSERT_EQ(moves.size(), 3u);
    EXPECT_FLOAT_EQ(moves[0].y, 700);
    EXPECT_FLOAT_EQ(moves[2].y, 300);
}

}  // namespace
