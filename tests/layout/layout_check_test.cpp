// The layout check itself: it finds an overflow, a squeeze, a text set too small, a missing
// glyph and an overlap planted on an otherwise sound screen, and nothing on the sound one.
#include "support/layout_check.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/director.h"
#include "engine/core/scene.h"
#include "engine/render/font_provider.h"
#include "support/driver.h"
#include "ui/creation.h"
#include "ui/scroll_layer.h"

namespace {

using kalvexa_test::LayoutFaults;

// Each test gets a new fixture and so its own driver. The table test below runs all its scenes on
// that single driver, one after another.
class LayoutCheckTest : public ::testing::Test {
  protected:
    void SetUp() override {
        kalvexa_test::TestDriver::Options options;
        options.language = "ENG";
        // The language travels in the options, so it is fixed before the driver starts. The failed
        // assertion below ends SetUp and the test body is then skipped, so no test runs on a
        // driver that isn't ready.
        driver_ = std::make_unique<kalvexa_test::TestDriver>(options);
        ASSERT_TRUE(driver_->IsReady());
    }

    // A sound screen: a title, two rows and a captioned button, none touching.
    std::shared_ptr<engine::Scene> SoundScreen() {
        auto scene = engine::Scene::Create();
        // The background goes in first because children draw in order of arrival. Added last, it
        // would cover the texts and the check would have nothing to judge, as the full-screen case
        // below shows.
        scene->AddChild(engine::LayerColor::Create({255, 255, 255, 255}));
        CreateLabel(scene.get(), "Weekly pay", 320, 1000, 40);
        CreateLabel(scene.get(), "Unpaid wages", 320, 900, 32);
        CreateLabel(scene.get(), "Leisure points", 320, 850, 32);
        CreateLabel(scene.get(), "the boss keeps the wages again this week", 320, 700, 28, 400, 200,
                    engine::TextAlignment::Center, engine::Color3B::Black());
        return scene;
    }

    // The scene has to be running before it is judged. The result holds one string for each fault,
    // so an empty vector means a sound screen.
    std::vector<std::string> FaultsOf(const std::shared_ptr<engine::Scene>& scene) {
        driver_->Run(scene);
        return LayoutFaults(scene.get());
    }

    std::unique_ptr<kalvexa_test::TestDriver> driver_;
};

// Comparing with an empty vector, rather than asking for emptiness, makes a failure print the
// faults that were found.
TEST_F(LayoutCheckTest, ASoundScreenHasNoFault) {
    EXPECT_EQ(FaultsOf(SoundScreen()), std::vector<std::string>());
}

TEST_F(LayoutCheckTest, EachPlantedFaultIsFound) {
    struct Case {
        const char* what;
        std::function<void(engine::Scene&)> plant;
        const char* fault;  // "" when the change is sound
    } cases[] = {
        {"a text too long for its box",
         [](engine::Scene& s) {
             // About 70 characters at size 28 cannot fit a box 200 wide and 60 high, which has
             // room for two lines at most.
             CreateLabel(&s, "the boss keeps the wages again this week and the next and the one after", 320,
                         400, 28, 200, 60, engine::TextAlignment::Left, engine::Color3B::Black());
         },
         "runs past its box"},
        {"a text off the screen's edge",
         [](engine::Scene& s) { CreateLabel(&s, "You understand, right?", 620, 300, 32); },
         "runs off the screen"},
        {"a caption wider than its bubble",
         [](engine::Scene& s) {
             // The sprite has no picture file; its content size alone gives the 120 x 60 area the
             // caption is held against.
             auto sprite = std::make_shared<engine::Sprite>();
             sprite->SetContentSize({120, 60});
             sprite->SetPosition(160, 200);
             s.AddChild(sprite);
             // The caption is a child of the sprite, so 60, 30 is the middle of the bubble and not
             // a place on the screen. Seventeen characters in 120 units would leave about 7 units
             // each, far too few at size 32.
             CreateLabel(sprite.get(), "1만 5000원 and more", 60, 30, 32);
         },
         "runs past the picture"},
        {"a text squeezed to 80%",
         [](engine::Scene& s) { CreateLabel(&s, "Next week", 320, 300, 32)->SetScaleX(0.8f); },
         "squeezed sideways to 80%"},
        {"a text squeezed to 92%, which still reads",
         [](engine::Scene& s) { CreateLabel(&s, "Next week", 320, 300, 32)->SetScaleX(0.92f); }, ""},
        {"a text squashed to 80% of its height",
         [](engine::Scene& s) { CreateLabel(&s, "Next week", 320, 300, 32)->SetScaleY(0.8f); },
         "squashed to 80%"},
        {"a text set at 16", [](engine::Scene& s) { CreateLabel(&s, "Ability", 320, 300, 16); },
         "below the readable"},
        {"a text at 32 scaled by half",
         [](engine::Scene& s) { CreateLabel(&s, "Ability", 320, 300, 32)->SetScale(0.5f); },
         "below the readable"},
        {"a character no font has",
         [](engine::Scene& s) { CreateLabel(&s, "Kim \xEE\x80\x80", 320, 300, 32); }, "missing-glyph"},
        {"two texts on one another",
         [](engine::Scene& s) {
             CreateLabel(&s, "Weekly pay", 320, 300, 32);
             CreateLabel(&s, "Unpaid wages", 330, 310, 32);
         },
         "overlap"},
        {"two texts with a panel drawn between them",
         [](engine::Scene& s) {
             // The order of the three children is the point here: the panel spans 170 to 470
             // across and 250 to 350 up, so it hides the first text before the second is drawn.
             // Only one text is left to read there.
             CreateLabel(&s, "Weekly pay", 320, 300, 32);
             auto panel = engine::LayerColor::Create({255, 255, 255, 255}, 300, 100);
             panel->SetPosition(170, 250);
             s.AddChild(panel);
             CreateLabel(&s, "Unpaid wages", 330, 310, 32);
         },
         ""},
        {"faults behind a full-screen opaque screen",
         [](engine::Scene& s) {
             // Size 12 would be reported if it showed, since 16 already is.
             CreateLabel(&s, "Ability", 320, 300, 12);
             s.AddChild(engine::LayerColor::Create({255, 255, 255, 255}));
         },
         ""},
        {"a row scrolled out of its list's window",
         [](engine::Scene& s) {
             auto list = ScrollLayer::create();
             list->SetScrollArea(400, 800, 400, 200);
             list->SetPosition(100, 100);
             s.AddChild(list);
             // The row hangs on the scrolling node, at a height of 600 that the 200 high window
             // does not reach.
             CreateLabel(list->GetScrollNode(), "Ability", 200, 600, 12);
         },
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new screen for each case keeps one planted fault from being counted in the next.
        auto scene = SoundScreen();
        c.plant(*scene);
        std::vector<std::string> faults = FaultsOf(scene);
        if (std::string(c.fault).empty()) {
            EXPECT_EQ(faults, std::vector<std::string>());
            continue;
        }
        // Exactly one fault is allowed, so a planted fault that also sets off a second rule fails.
        // The assertion must stop the test here because the next line reads the first element.
        ASSERT_EQ(faults.size(), 1u) << ::testing::PrintToString(faults);
        EXPECT_NE(faults[0].find(c.fault), std::string::npos) << faults[0];
    }
}

}  // namespace
