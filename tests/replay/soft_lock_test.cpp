// The soft-lock detector, on its own and on screens built to lock: a screen that swallows
// every touch and never closes is reported, and the replay kept for it reproduces it.
#include "soft_lock_detector.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "bot_game.h"
#include "engine/core/actions.h"
#include "engine/render/label.h"
#include "engine/render/menu.h"
#include "game_view.h"

namespace {

namespace fs = std::filesystem;

// A screen over everything that claims every touch; with `decoy`, it shows a button that
// does nothing and keeps a picture sliding back and forth for ever (so the screen is never
// still), and either way a button lies uselessly beneath it.
class SwallowingScreen : public engine::LayerColor {
  public:
    explicit SwallowingScreen(bool decoy) : engine::LayerColor({0, 0, 0, 160}) {
        SetContentSize({640, 1136});
        auto listener = std::make_shared<engine::TouchListener>();
        listener->swallowTouches = true;
        listener->onTouchBegan = [](const engine::Touch&) { return true; };
        AddTouchListener(listener);
        if (!decoy) return;
        auto nothing =
            engine::MenuItemLabel::Create(engine::Label::Create("OK", 40), [](engine::MenuItem*) {});
        nothing->SetPosition(320, 400);
        AddChild(engine::Menu::Create({nothing}));
        auto slider = engine::LayerColor::Create({255, 255, 255, 255}, 40, 40);
        AddChild(slider);
        slider->RunAction(engine::RepeatForever::Create(engine::Sequence::Create(
            {engine::MoveBy::Create(0.5f, {100, 0}), engine::MoveBy::Create(0.5f, {-100, 0})})));
        Wait();
    }

  private:
    // A delay that ends, started again as it ends: the screen is always on its way.
    void Wait() {
        RunAction(engine::Sequence::Create(
            {engine::DelayTime::Create(0.3f), engine::CallFunc::Create([this] { Wait(); })}));
    }
};

std::shared_ptr<engine::Scene> LockedScene(bool decoy) {
    auto scene = engine::Scene::Create();
    auto beneath =
        engine::MenuItemLabel::Create(engine::Label::Create("beneath", 40), [](engine::MenuItem*) {});
    beneath->SetPosition(320, 600);
    scene->AddChild(engine::Menu::Create({beneath}));
    scene->AddChild(std::make_shared<SwallowingScreen>(decoy), 10);
    return scene;
}

class LockedScreenTest : public ::testing::TestWithParam<bool> {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/kalvexa-softlock-XXXXXX";
        directory_ = mkdtemp(pattern);
    }
    void TearDown() override { fs::remove_all(directory_); }
    fs::path directory_;
};

TEST_P(LockedScreenTest, IsReportedWithAReplayThatReproducesIt) {
    const bool decoy = GetParam();
    bot::GameSpec spec;
    spec.seed = 77;
    spec.contentRoot = KALVEXA_CONTENT_DIR;
    spec.recording = (directory_ / "locked.jsonl").string();
    spec.limits.stillSeconds = 5;
    spec.limits.tapsOnOneScreen = 40;
    spec.firstScene = [decoy] { return LockedScene(decoy); };
    bot::GameResult result = bot::PlayGame(spec);
    ASSERT_EQ(result.outcome, bot::GameResult::Outcome::Failure) << bot::OutcomeName(result.outcome);
    EXPECT_EQ(result.failureKind, "soft-lock");
    EXPECT_NE(result.failureDetail.find("SwallowingScreen in front"), std::string::npos)
        << result.failureDetail;
    EXPECT_NE(result.failureDetail.find(decoy ? "for 40 taps" : "nothing to tap"), std::string::npos)
        << result.failureDetail;
    EXPECT_EQ(result.replay, spec.recording);

    // The replay plays every frame back and leaves the game as locked as it was.
    bot::GameView replayed;
    std::string error;
    ASSERT_TRUE(bot::ReplayGame(
        spec.recording, spec, [&replayed] { replayed = bot::LookAtGame(); }, error))
        << error;
    EXPECT_EQ(replayed.front, result.failureDetail.substr(0, result.failureDetail.find(" in front")));
    EXPECT_NE(replayed.front.find(" > (anonymous namespace)::SwallowingScreen"), std::string::npos)
        << replayed.front;
    ASSERT_EQ(replayed.buttons.size(), decoy ? 1u : 0u);
    if (decoy) {
        EXPECT_EQ(replayed.buttons.front().caption, "OK");
    }
    EXPECT_EQ(replayed.animating, decoy);
}

INSTANTIATE_TEST_SUITE_P(StillAndBusy, LockedScreenTest, ::testing::Values(false, true));

bot::GameView View(const std::string& front, int64_t clockHours, size_t buttons = 0, bool animating = false) {
    bot::GameView view;
    view.front = front;
    view.clockHours = clockHours;
    view.buttons.resize(buttons);
    view.animating = animating;
    return view;
}

TEST(SoftLockDetector, CountsOnlyWhileNothingChanges) {
    bot::SoftLockDetector::Limits limits;
    limits.stillSeconds = 10;
    limits.tapsOnOneScreen = 5;
    limits.bareMainSeconds = 1e9;
    {
        // Still for 9 s, then something moves; then still again from nothing.
        bot::SoftLockDetector detector(limits);
        EXPECT_FALSE(detector.Observe(View("A", 3), 0, false));
        EXPECT_FALSE(detector.Observe(View("A", 3), 9, false));
        EXPECT_FALSE(detector.Observe(View("A", 3, 0, true), 1, false));
        EXPECT_FALSE(detector.Observe(View("A", 3), 9, false));
        EXPECT_TRUE(detector.Observe(View("A", 3), 1, false));
        EXPECT_NE(detector.Describe().find("A in front, nothing to tap"), std::string::npos)
            << detector.Describe();
    }
    {
        // A button to press, another screen, or the clock moving: never still.
        bot::SoftLockDetector detector(limits);
        EXPECT_FALSE(detector.Observe(View("A", 3), 0, false));
        EXPECT_FALSE(detector.Observe(View("A", 3, 1), 100, false));
        EXPECT_FALSE(detector.Observe(View("B", 3), 100, false));
        EXPECT_FALSE(detector.Observe(View("B", 4), 100, false));
    }
    {
        // Taps on the same screen while the clock stands; another screen starts again.
        bot::SoftLockDetector detector(limits);
        EXPECT_FALSE(detector.Observe(View("A", 3, 2), 0, true));
        for (int tap = 1; tap < 5; ++tap) EXPECT_FALSE(detector.Observe(View("A", 3, 2), 1, true)) << tap;
        EXPECT_FALSE(detector.Observe(View("B", 3, 2), 1, true));
        for (int tap = 1; tap < 5; ++tap) EXPECT_FALSE(detector.Observe(View("B", 3, 2), 1, true)) << tap;
        EXPECT_TRUE(detector.Observe(View("B", 3, 2), 1, true));
        EXPECT_NE(detector.Describe().find("B in front for 5 taps"), std::string::npos)
            << detector.Describe();
    }
}

TEST(SoftLockDetector, TheMainScreensClockStoppedForGoodIsALockWhateverScreensComeAndGo) {
    bot::SoftLockDetector::Limits limits;
    limits.bareMainSeconds = 30;
    bot::SoftLockDetector detector(limits);
    auto Main = [](bool bare, int64_t hours) {
        bot::GameView view = View(bare ? "Scene" : "Scene > Modal", hours, 3);
        view.onMainScreen = true;
        view.bareScene = bare;
        return view;
    };
    EXPECT_FALSE(detector.Observe(Main(true, 10), 0, false));
    // Twenty seconds bare, a modal screen opened and closed, ten more seconds bare.
    EXPECT_FALSE(detector.Observe(Main(true, 10), 20, true));
    EXPECT_FALSE(detector.Observe(Main(false, 10), 100, true));
    EXPECT_FALSE(detector.Observe(Main(true, 10), 9, true));
    EXPECT_TRUE(detector.Observe(Main(true, 10), 1, true));
    EXPECT_NE(detector.Describe().find("clock has stood"), std::string::npos) << detector.Describe();
    // The clock moving forgives everything.
    bot::SoftLockDetector again(limits);
    EXPECT_FALSE(again.Observe(Main(true, 10), 0, false));
    EXPECT_FALSE(again.Observe(Main(true, 10), 29, false));
    EXPECT_FALSE(again.Observe(Main(true, 11), 29, false));
    EXPECT_FALSE(again.Observe(Main(true, 11), 29, false));
}

// Screens that come and go over a clock that never runs again, tapped or waited on.
TEST(SoftLockDetector, GoingRoundScreensOverAStoppedClockIsALock) {
    bot::SoftLockDetector::Limits limits;
    limits.frozenClockSeconds = 100;
    limits.frozenClockTaps = 6;
    auto Over = [](const char* front, int64_t hours) {
        bot::GameView view = View(std::string("Scene > ") + front, hours, 3);
        view.onMainScreen = true;
        return view;
    };
    struct Case {
        const char* what;
        double secondsPerAction;
        bool taps;
        const char* reported;
    } cases[] = {{"a shop opened and closed", 1, true, "and 6 taps"},
                 {"a screen waited on", 30, false, "through 120 s"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bot::SoftLockDetector detector(limits);
        EXPECT_FALSE(detector.Observe(Over("Shop", 10), 0, false));
        bool locked = false;
        int actions = 0;
        for (; actions < 10 && !locked; ++actions) {
            locked = detector.Observe(Over(actions % 2 ? "Shop" : "Event", 10), c.secondsPerAction, c.taps);
        }
        EXPECT_TRUE(locked);
        EXPECT_EQ(actions, c.taps ? 6 : 4);
        EXPECT_NE(detector.Describe().find(c.reported), std::string::npos) << detector.Describe();
    }
    // The clock moving, or the main screen left, starts the count again.
    bot::SoftLockDetector detector(limits);
    for (int hour = 10; hour < 30; ++hour) {
        EXPECT_FALSE(detector.Observe(Over("Shop", hour), 1, true));
        EXPECT_FALSE(detector.Observe(Over("Event", hour), 1, true));
    }
    bot::GameView title = View("Title", -1, 3);
    for (int i = 0; i < 20; ++i) EXPECT_FALSE(detector.Observe(title, 50, true));
}

}  // namespace
