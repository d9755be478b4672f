/*
 * Drives the singleton director through scene switches by hand: replace, push, pop and fades, plus
 * the input that arrives during them and a stopped loop. RunWithScene brings the first scene in at
 * once, while later switches wait for the next Step, so the tests step between a request and its
 * check. LoggedScene writes entry, readiness, exit and destruction into the fixture's log, and
 * comparing the whole list proves the order. A scene expected to be destroyed must have no
 * shared_ptr left in the test.
 */
#include <gtest/gtest.h>

#include "engine/core/actions.h"
#include "engine/core/director.h"
#include "engine/core/scene.h"
#include "engine/core/transition.h"

using namespace engine;

namespace {

class DirectorTest : public ::testing::Test {
  protected:
    void SetUp() override { Director::Reset(); }
    // Runs before the fixture's members are destroyed, so scenes the director still holds write
    // their last entries into a live log.
    void TearDown() override { Director::Reset(); }
    std::vector<std::string> log;  // outlives the scenes, which write to it when destroyed
};

// A scene that writes its life into a shared log.
class LoggedScene : public Scene {
  public:
    LoggedScene(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
    ~LoggedScene() override { log_.push_back(name_ + ":destroyed"); }
    void OnEnter() override {
        Scene::OnEnter();
        log_.push_back(name_ + ":enter");
    }
    void OnEnterTransitionDidFinish() override {
        Scene::OnEnterTransitionDidFinish();
        log_.push_back(name_ + ":ready");
    }
    void OnExit() override {
        Scene::OnExit();
        log_.push_back(name_ + ":exit");
    }

  private:
    std::string name_;
    std::vector<std::string>& log_;
};

TEST_F(DirectorTest, ReplaceDestroysOldSceneAfterTheNewOneIsInPlace) {
    auto& director = Director::Get();
    director.RunWithScene(std::make_shared<LoggedScene>("title", log));
    director.ReplaceScene(std::make_shared<LoggedScene>("game", log));
    // The two entries are title:enter and title:ready, both written by RunWithScene itself.
    EXPECT_EQ(log.size(), 2u);  // nothing happens until the frame ends
    director.Step(1.0f / 60);
    EXPECT_EQ(log, (std::vector<std::string>{"title:enter", "title:ready", "title:exit", "game:enter",
                                             "game:ready", "title:destroyed"}));
}

TEST_F(DirectorTest, FadeShowsOldThenNewAndAnnouncesTheEndOfEntry) {
    auto& director = Director::Get();
    auto title = std::make_shared<LoggedScene>("title", log);
    director.RunWithScene(title);
    // Gives up the test's share, so the title dies as soon as the fade lets go of it; game stays
    // held and logs no destruction.
    title.reset();
    auto game = std::make_shared<LoggedScene>("game", log);
    auto fade = TransitionFade::Create(1.0f, game);
    director.ReplaceScene(fade);
    director.Step(1.0f / 60);
    // During the fade GetActiveScene already names the incoming scene; GetRunningScene is expected
    // to do so after the fade has ended.
    EXPECT_EQ(director.GetActiveScene(), game.get());
    EXPECT_EQ(log.back(), "game:enter");
    EXPECT_EQ(fade->GetShownScene()->GetChildrenCount(), 0u);
    // With the step above this makes 21 frames, 0.35 s into a 1 s fade and so short of its middle.
    for (int i = 0; i < 20; ++i) director.Step(1.0f / 60);
    EXPECT_NE(fade->GetShownScene(), game.get());  // still fading the title out
    EXPECT_GT(fade->GetCoverAlpha(), 100);
    // Brings the total to 61 frames, about 1.02 s, just past the end of the fade.
    for (int i = 0; i < 40; ++i) director.Step(1.0f / 60);
    EXPECT_EQ(director.GetRunningScene(), game.get());
    // Unlike a plain replace, the game enters before the title exits, because the fade needs both;
    // ready waits for the end.
    EXPECT_EQ(log, (std::vector<std::string>{"title:enter", "title:ready", "game:enter", "title:exit",
                                             "game:ready", "title:destroyed"}));
}

TEST_F(DirectorTest, ResetDuringAFadeLetsBothScenesLeave) {
    auto& director = Director::Get();
    director.RunWithScene(std::make_shared<LoggedScene>("title", log));
    director.ReplaceScene(TransitionFade::Create(1.0f, std::make_shared<LoggedScene>("game", log)));
    // Ten frames are 0.17 s, so the reset falls well inside the fade. The incoming scene must
    // still get its ready before its exit.
    for (int i = 0; i < 10; ++i) director.Step(1.0f / 60);
    Director::Reset();
    EXPECT_EQ(
        log, (std::vector<std::string>{"title:enter", "title:ready", "game:enter", "title:exit", "game:ready",
                                       "title:destroyed", "game:exit", "game:destroyed"}));
}

TEST_F(DirectorTest, TouchesWaitUntilTheFadeIsOver) {
    auto& director = Director::Get();
    director.RunWithScene(Scene::Create());
    auto next = Scene::Create();
    int began = 0;
    auto listener = std::make_shared<TouchListener>();
    listener->onTouchBegan = [&](const Touch&) { return ++began, true; };
    next->AddTouchListener(listener);
    director.ReplaceScene(TransitionFade::Create(0.5f, next));
    director.Step(1.0f / 60);
    director.InjectTap({10, 10});
    director.Step(1.0f / 60);
    EXPECT_EQ(began, 0);
    // 40 frames are 0.67 s, past the 0.5 s fade. The final count of 1 also shows that the early
    // tap was dropped and not saved for later.
    for (int i = 0; i < 40; ++i) director.Step(1.0f / 60);
    director.InjectTap({10, 10});
    director.Step(1.0f / 60);
    EXPECT_EQ(began, 1);
}

TEST_F(DirectorTest, BackKeyListenerInstalledOnceTheEntryIsOverHearsOnlyLaterPresses) {
    // The way a screen ignores the back key until its entry transition has finished.
    struct Case {
        const char* what;
        float fade;  // 0: a plain replace
        int framesBeforeBack;
        // A 0.5 s fade lasts 30 frames, so a press after 10 falls inside it and one after 40 falls
        // behind it.
        int heard;
    } cases[] = {
        {"plain replace", 0, 1, 1}, {"during the fade", 0.5f, 10, 0}, {"after the fade", 0.5f, 40, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Director::Reset();
        auto& director = Director::Get();
        director.RunWithScene(Scene::Create());
        auto title = Scene::Create();
        int heard = 0;
        title->SetOnEnterTransitionDidFinish([&] {
            auto keys = std::make_shared<KeyListener>();
            // Counts through a reference to the loop's local, so the listener must get no key
            // after its case is over.
            keys->onKeyReleased = [&](KeyCode key) { heard += key == KeyCode::Back ? 1 : 0; };
            title->AddKeyListener(keys);
        });
        if (c.fade > 0) {
            director.ReplaceScene(TransitionFade::Create(c.fade, title));
        } else {
            director.ReplaceScene(title);
        }
        for (int i = 0; i < c.framesBeforeBack; ++i) director.Step(1.0f / 60);
        director.InjectBack();
        // Lets an unfinished fade end and install the listener, which must not be handed the press
        // made before it existed.
        for (int i = 0; i < 40; ++i) director.Step(1.0f / 60);
        EXPECT_EQ(heard, c.heard);
        title.reset();
    }
}

TEST_F(DirectorTest, PushAndPopKeepTheSceneBelow) {
    auto& director = Director::Get();
    director.RunWithScene(std::make_shared<LoggedScene>("game", log));
    director.PushScene(std::make_shared<LoggedScene>("menu", log));
    // A step of zero time still carries out the pending switch.
    director.Step(0);
    director.PopScene();
    director.Step(0);
    EXPECT_EQ(log,
              (std::vector<std::string>{"game:enter", "game:ready", "game:exit", "menu:enter", "menu:ready",
                                        "menu:exit", "game:enter", "game:ready", "menu:destroyed"}));
}

TEST_F(DirectorTest, AFadedPushComesToLifeAndThePopFindsTheSceneBelowWhole) {
    auto& director = Director::Get();
    auto game = std::make_shared<LoggedScene>("game", log);
    director.RunWithScene(game);
    // An endless action gives the covered scene something to lose: it must still be running after
    // the pop.
    game->RunAction(RepeatForever::Create(MoveBy::Create(1, {60, 0})));
    auto menu = std::make_shared<LoggedScene>("menu", log);
    int began = 0;
    auto listener = std::make_shared<TouchListener>();
    listener->onTouchBegan = [&](const Touch&) { return ++began, true; };
    menu->AddTouchListener(listener);
    director.PushScene(TransitionFade::Create(0.5f, menu));
    for (int i = 0; i < 40; ++i) director.Step(1.0f / 60);
    EXPECT_EQ(director.GetRunningScene(), menu.get());
    director.InjectTap({10, 10});
    director.Step(1.0f / 60);
    EXPECT_EQ(began, 1);
    director.PopScene();
    director.Step(1.0f / 60);
    // The test held the menu through the pop, so its destruction is logged here, after game:ready.
    menu.reset();
    EXPECT_EQ(director.GetRunningScene(), game.get());
    EXPECT_EQ(game->GetNumberOfRunningActions(), 1u);
    EXPECT_EQ(log,
              (std::vector<std::string>{"game:enter", "game:ready", "menu:enter", "game:exit", "menu:ready",
                                        "menu:exit", "game:enter", "game:ready", "menu:destroyed"}));
}

TEST_F(DirectorTest, StoppedLoopAdvancesNothing) {
    auto& director = Director::Get();
    auto scene = Scene::Create();
    director.RunWithScene(scene);
    scene->RunAction(MoveBy::Create(1, {60, 0}));
    director.StopAnimation();
    for (int i = 0; i < 30; ++i) director.Step(1.0f / 60);
    EXPECT_FLOAT_EQ(scene->GetPositionX(), 0);
    director.StartAnimation();
    for (int i = 0; i < 30; ++i) director.Step(1.0f / 60);
    // Half of the 1 s move covers 30 of 60 units. One frame moves 1 unit, so a tolerance of 0.5
    // would catch a frame leaked from the stopped period.
    EXPECT_NEAR(scene->GetPositionX(), 30, 0.5);
}

}  // namespace
