/*
 * Tests the application shell by feeding it SDL events and checking what reaches the running
 * scene, the director and the audio engine. The input tests run a scene that records touches and
 * keys in order, send events either straight to the application or through SDL's queue, and step
 * the driver before they read the records. Other tests cover the frame loop, how it stops and how
 * it quits. The last ones check the window size, the mapping of locales to languages and what
 * sharing writes to the log.
 */
#include "engine/app/application.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/device_language.h"
#include "engine/app/share.h"
#include "engine/audio/audio_engine.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/core/director.h"
#include "support/driver.h"

namespace {

using engine::Application;
using engine::Director;
using engine::TouchPhase;
using kalvexa_test::TestDriver;

// The location is in design coordinates, where y grows upwards from the bottom edge.
struct TouchRecord {
    TouchPhase phase;
    engine::Vec2 location;
};

// A scene whose whole area listens to the finger and the keys.
struct ListeningScene {
    std::shared_ptr<engine::Scene> scene = engine::Scene::Create();
    std::vector<TouchRecord> touches;
    std::vector<std::string> keys;

    // The listeners capture this, so the object must not be copied or moved, and it must live as
    // long as touches or keys can still reach its scene.
    ListeningScene() {
        auto area = engine::Layer::Create();
        area->SetContentSize({640, 1136});
        auto listener = std::make_shared<engine::TouchListener>();
        listener->onTouchBegan = [this](const engine::Touch& t) {
            touches.push_back({TouchPhase::Began, t.location});
            // True claims the touch for this listener, so that its later phases can follow.
            return true;
        };
        listener->onTouchMoved = [this](const engine::Touch& t) {
            touches.push_back({TouchPhase::Moved, t.location});
        };
        listener->onTouchEnded = [this](const engine::Touch& t) {
            touches.push_back({TouchPhase::Ended, t.location});
        };
        listener->onTouchCancelled = [this](const engine::Touch& t) {
            touches.push_back({TouchPhase::Cancelled, t.location});
        };
        area->AddTouchListener(listener);
        auto keyListener = std::make_shared<engine::KeyListener>();
        keyListener->onKeyPressed = [this](engine::KeyCode key) { keys.push_back(Name("down", key)); };
        keyListener->onKeyReleased = [this](engine::KeyCode key) { keys.push_back(Name("up", key)); };
        area->AddKeyListener(keyListener);
        scene->AddChild(area);
    }
    static std::string Name(const char* what, engine::KeyCode key) {
        // Any key code other than Back is written as menu, so a third code would show up under
        // that name too.
        return std::string(what) + (key == engine::KeyCode::Back ? " back" : " menu");
    }
};

// SDL keeps the position of a motion and of a button event in different members of one union, so
// the type decides which is filled, and the button is ignored for motion. The motion's own button
// mask stays zero, so a drag can be told from hovering only by the press that came before it.
SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
        event.motion.x = x;
        event.motion.y = y;
    } else {
        event.button.button = button;
        event.button.x = x;
        event.button.y = y;
    }
    return event;
}

// The scancode and the key symbol SDL derives from it are both filled, so the event looks the same
// whichever of the two is read. A repeat is what SDL sends while a key is held down.
SDL_Event Key(Uint32 type, SDL_Scancode code, bool repeat = false) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.scancode = code;
    event.key.keysym.sym = SDL_GetKeyFromScancode(code);
    event.key.repeat = repeat ? 1 : 0;
    return event;
}

// SDL reports window changes under one event type and puts the kind of change in window.event, so
// minimising and restoring differ only there.
SDL_Event Window(Uint8 what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    return event;
}

// For events whose type says everything, such as quitting or going to the background.
SDL_Event Plain(Uint32 type) {
    SDL_Event event{};
    event.type = type;
    return event;
}

TEST(Application, HeadlessDrawsAtTheDesignSize) {
    TestDriver driver;
    Application& app = driver.App();
    EXPECT_TRUE(app.IsHeadless());
    EXPECT_EQ(Application::Current(), &app);
    // Both start at zero, so a size query that fails also fails the checks below.
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(app.GetSdlRenderer(), &w, &h);
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 1136);
    EXPECT_EQ(Director::Get().GetFrameSize(), engine::Size(640, 1136));
    EXPECT_STREQ(SDL_GetWindowTitle(app.GetWindow()), "Kalvexa");
}

// The mouse is a finger in design coordinates, wherever the bars of a resized window are.
TEST(Application, MouseIsAFingerThroughTheLetterbox) {
    TestDriver driver;
    Application& app = driver.App();
    // The expected points follow from the smaller of the two window-to-design scales, equal bars
    // on both sides and a flipped y. In the 1000 wide window the scale is 1 and each bar is (1000
    // - 640) / 2 = 180, so mouse x 500 becomes 320. At 640 by 1400 each bar is 132 high, so mouse
    // y 132 is the top, 1136. At 320 by 568 the scale is a half, so (160, 284) becomes (320, 568).
    struct Case {
        int windowW, windowH;
        int mouseX, mouseY;
        float designX, designY;
    } cases[] = {
        {640, 1136, 0, 0, 0, 1136},        // the design size: top left is (0, 1136)
        {640, 1136, 320, 1136, 320, 0},    // bottom edge
        {1000, 1136, 500, 568, 320, 568},  // bars left and right
        {1000, 1136, 180, 1136, 0, 0},     // the corner of the design area, past the bar
        {640, 1400, 320, 132, 320, 1136},  // bars above and below
        {320, 568, 160, 284, 320, 568},    // half size
    };
    for (const Case& c : cases) {
        SDL_SetWindowSize(app.GetWindow(), c.windowW, c.windowH);
        // The new size has to be taken in before the click, since the conversion depends on it.
        // The ASSERT ends the test if the window did not get the size asked for, as the expected
        // points would then mean nothing.
        app.PumpEvents();
        app.UpdateFrameSize();
        ASSERT_EQ(Director::Get().GetFrameSize(), engine::Size(c.windowW, c.windowH));
        ListeningScene listening;
        driver.Run(listening.scene);
        app.ProcessEvent(Mouse(SDL_MOUSEBUTTONDOWN, c.mouseX, c.mouseY));
        app.ProcessEvent(Mouse(SDL_MOUSEBUTTONUP, c.mouseX, c.mouseY));
        driver.Step();
        // The recorder is new for each case, so the two records are this case's press and release.
        ASSERT_EQ(listening.touches.size(), 2u) << c.windowW << "x" << c.windowH;
        EXPECT_NEAR(listening.touches[0].location.x, c.designX, 0.01) << c.windowW << "x" << c.windowH;
        EXPECT_NEAR(listening.touches[0].location.y, c.designY, 0.01) << c.windowW << "x" << c.windowH;
    }
}

// Seven events leave three records. Hovering, the right button's press and release and the motion
// after the left release leave none; above all, the right button's release in the middle of the
// drag must not end it.
TEST(Application, OnlyTheLeftButtonHeldDownDrags) {
    TestDriver driver;
    Application& app = driver.App();
    ListeningScene listening;
    driver.Run(listening.scene);
    app.ProcessEvent(Mouse(SDL_MOUSEMOTION, 10, 10));  // hovering is not touching
    app.ProcessEvent(Mouse(SDL_MOUSEBUTTONDOWN, 100, 100, SDL_BUTTON_RIGHT));
    app.ProcessEvent(Mouse(SDL_MOUSEBUTTONDOWN, 100, 100));
    app.ProcessEvent(Mouse(SDL_MOUSEMOTION, 110, 120));
    app.ProcessEvent(Mouse(SDL_MOUSEBUTTONUP, 110, 120, SDL_BUTTON_RIGHT));
    app.ProcessEvent(Mouse(SDL_MOUSEBUTTONUP, 120, 130));
    app.ProcessEvent(Mouse(SDL_MOUSEMOTION, 200, 200));
    driver.Step();
    ASSERT_EQ(listening.touches.size(), 3u);
    EXPECT_EQ(listening.touches[0].phase, TouchPhase::Began);
    EXPECT_EQ(listening.touches[1].phase, TouchPhase::Moved);
    // The window has the design size, so only the flip counts: 120 from the top is 1016 from the
    // bottom.
    EXPECT_FLOAT_EQ(listening.touches[1].location.y, 1136 - 120);
    EXPECT_EQ(listening.touches[2].phase, TouchPhase::Ended);
    EXPECT_FLOAT_EQ(listening.touches[2].location.x, 120);
}

// Seven events give five names: the repeated Escape and the letter A leave nothing. The menu key
// is sent as a release alone and is still reported.
TEST(Application, EscapeAndTheAndroidBackKeyAreTheBackKey) {
    TestDriver driver;
    Application& app = driver.App();
    ListeningScene listening;
    driver.Run(listening.scene);
    // Through SDL's own queue, as the window delivers them.
    for (SDL_Event event : {Key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE),
                            Key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE, true), Key(SDL_KEYUP, SDL_SCANCODE_ESCAPE),
                            Key(SDL_KEYDOWN, SDL_SCANCODE_AC_BACK), Key(SDL_KEYUP, SDL_SCANCODE_AC_BACK),
                            Key(SDL_KEYDOWN, SDL_SCANCODE_A), Key(SDL_KEYUP, SDL_SCANCODE_MENU)}) {
        // SDL_PushEvent copies the event into the queue, so the loop variable may be reused at
        // once.
        SDL_PushEvent(&event);
    }
    driver.Step();
    EXPECT_EQ(listening.keys,
              (std::vector<std::string>{"down back", "up back", "down back", "up back", "up menu"}));
    (void)app;
}

// The first half runs without handlers, where minimising stops the director and restoring starts
// it again. The second half sets handlers and checks that one trip to the background and back
// calls each of them once, however many signals SDL sends for it.
TEST(Application, BackgroundAndForegroundReachTheGameOnce) {
    TestDriver driver;
    Application& app = driver.App();
    ListeningScene listening;
    driver.Run(listening.scene);

    // Without handlers the frame loop stops in the background, yet events still come in.
    app.ProcessEvent(Mouse(SDL_MOUSEBUTTONDOWN, 100, 100));
    // The button is still down here, which is why a second touch record turns up later though no
    // release was sent.
    app.ProcessEvent(Window(SDL_WINDOWEVENT_MINIMIZED));
    EXPECT_TRUE(app.IsInBackground());
    EXPECT_FALSE(Director::Get().IsAnimating());
    uint64_t frames = Director::Get().GetFrameCount();
    driver.Step(3);
    EXPECT_EQ(Director::Get().GetFrameCount(), frames);  // no frame runs while it is stopped
    SDL_Event restored = Window(SDL_WINDOWEVENT_RESTORED);
    SDL_PushEvent(&restored);
    driver.Step();  // the stopped loop still reads its events, so the app can come back
    EXPECT_TRUE(Director::Get().IsAnimating());
    EXPECT_FALSE(app.IsInBackground());
    ASSERT_EQ(listening.touches.size(), 2u);
    EXPECT_EQ(listening.touches[1].phase, TouchPhase::Cancelled);  // the finger left with the window

    std::vector<std::string> heard;
    app.SetOnEnterBackground([&] { heard.push_back("background"); });
    app.SetOnEnterForeground([&] { heard.push_back("foreground"); });
    // The first restore comes in the foreground and is dropped. Minimising gives "background", and
    // the app event after it belongs to the same trip. The app's return gives "foreground", so the
    // restore that follows adds nothing. The last two events make the second trip, begun by an app
    // event and ended by a window event, so both kinds must share one state.
    for (SDL_Event event : {Window(SDL_WINDOWEVENT_RESTORED),  // un-maximising is not coming back
                            Window(SDL_WINDOWEVENT_MINIMIZED), Plain(SDL_APP_WILLENTERBACKGROUND),
                            Plain(SDL_APP_DIDENTERFOREGROUND), Window(SDL_WINDOWEVENT_RESTORED),
                            Plain(SDL_APP_WILLENTERBACKGROUND), Window(SDL_WINDOWEVENT_RESTORED)}) {
        app.ProcessEvent(event);
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"background", "foreground", "background", "foreground"}));
    EXPECT_TRUE(Director::Get().IsAnimating());  // the game's handlers replaced the default
}

TEST(Application, QuitsOnTheWindowsCloseAndOnDirectorEnd) {
    for (bool byDirector : {false, true}) {
        // Each way of quitting gets its own driver, so a quit request from the first round cannot
        // satisfy the second.
        TestDriver driver;
        Application& app = driver.App();
        app.SetFirstScene([] { return engine::Scene::Create(); });
        if (byDirector) {
            Director::Get().End();
        } else {
            SDL_Event quit = Plain(SDL_QUIT);
            SDL_PushEvent(&quit);
        }
        // Both requests are made before the loop starts and must still be seen by it. At most one
        // of the 100 frames may run; whether that one does is left open.
        EXPECT_LE(app.Run(100), 1) << byDirector;
        EXPECT_TRUE(app.IsQuitRequested());
    }
}

TEST(Application, RunStartsTheFirstSceneAndCountsFrames) {
    TestDriver driver;
    Application& app = driver.App();
    int made = 0;
    app.SetFirstScene([&] {
        ++made;
        return engine::Scene::Create();
    });
    // Run returns the number of frames it ran in this call, while the director's count goes on: 5
    // + 2 = 7 at the end. That sum also needs the count to start at zero, so nothing may step the
    // driver before this.
    EXPECT_EQ(app.Run(5), 5);
    EXPECT_EQ(app.Run(2), 2);
    EXPECT_EQ(made, 1);  // a scene already runs the second time
    EXPECT_EQ(Director::Get().GetFrameCount(), 7u);
}

// The frame loop hands the mixer's finish notices over, even while the game is stopped.
TEST(Application, FramesDeliverSoundFinishNotices) {
    TestDriver driver;
    driver.Run(engine::Scene::Create());
    engine::AudioEngine& audio = engine::AudioEngine::Get();
    ASSERT_TRUE(audio.IsOpen());  // the dummy audio driver plays in real time
    Director::Get().StopAnimation();
    int finished = 0;
    int id = audio.PlayEffect(KALVEXA_TEST_FIXTURES "/audio/blip.ogg", false, 1);
    // Setting the callback after the sound has started is early enough, because the notice is
    // handed over by a frame and none has been stepped since.
    audio.SetFinishCallback(id, [&](int, const std::string&) { ++finished; });
    // The sound plays in real time, so the loop steps and sleeps 10 ms at a time. The 3000 ms are
    // a limit, not a length: the loop ends with the first notice.
    for (int waited = 0; waited < 3000 && finished == 0; waited += 10) {
        driver.Step();
        SDL_Delay(10);
    }
    EXPECT_EQ(finished, 1);
}

TEST(Application, WindowFitsThePortraitDesignOnTheDisplay) {
    // The expected sizes agree with the largest window of the design's shape within 92 percent of
    // the display, rounded down. For 1920 by 1080 the height is 0.92 * 1080 = 993.6, giving 993,
    // and the width 993.6 * 640 / 1136 = 559.8, giving 559. For 400 by 1200 the width is 368 and
    // the height 368 * 1136 / 640 = 653.2, giving 653.
    struct Case {
        engine::Size display, window;
    } cases[] = {
        {{800, 1200}, {621, 1104}},    // Xvfb's portrait screen
        {{1920, 1080}, {559, 993}},    // a laptop: the height decides
        {{3840, 2160}, {1119, 1987}},  // a large screen grows the window
        {{400, 1200}, {368, 653}},     // a narrow screen: the width decides
    };
    for (const Case& c : cases) {
        engine::Size window = Application::FitWindowToDisplay({640, 1136}, c.display);
        EXPECT_EQ(window, c.window) << c.display.width << "x" << c.display.height << " gave " << window.width
                                    << "x" << window.height;
    }
}

TEST(DeviceLanguage, LocalesMapToTheGamesLanguages) {
    // The language part decides, whatever its case and whether "_", "-" or "." follows it. It must
    // match as a whole, so "kok" is not Korean, and other languages or an empty locale fall back
    // to ENG.
    struct Case {
        const char* locale;
        const char* language;
    } cases[] = {{"ko_KR", "KOR"}, {"ko", "KOR"},  {"ja_JP", "JPN"}, {"JA-jp", "JPN"},   {"en_US", "ENG"},
                 {"fr", "ENG"},    {"kok", "ENG"}, {"", "ENG"},      {"ko.UTF-8", "KOR"}};
    for (const Case& c : cases) EXPECT_EQ(engine::LanguageForLocale(c.locale), c.language) << c.locale;

    // The hint stands in for the machine's own list of locales, so the result does not depend on
    // where the test runs. The first entry of the list wins.
    SDL_SetHint(SDL_HINT_PREFERRED_LOCALES, "ja_JP,en_US");
    EXPECT_EQ(engine::DeviceLocale(), "ja_JP");
    EXPECT_EQ(engine::DeviceLanguage(), "JPN");
    SDL_SetHint(SDL_HINT_PREFERRED_LOCALES, "ko");
    EXPECT_EQ(engine::DeviceLanguage(), "KOR");
    // Hints are global to the process, so this one is cleared before other tests run.
    SDL_ResetHint(SDL_HINT_PREFERRED_LOCALES);
}

TEST(Share, LogsOneLineAndKeepsThePicture) {
    TestDriver driver;
    driver.Run(engine::Scene::Create());
    std::vector<std::string> lines;
    engine::SetLogSink([&](const std::string& line) { lines.push_back(line); });
    // No slash is put between the two, so the directory must already end in one.
    std::string picture = driver.WritableDirectory() + "screenshot.jpg";
    ASSERT_TRUE(driver.Screenshot(picture));
    engine::Share("[Kalvexa]", "Kalvexa https://example.invalid/kalvexa", picture);
    engine::Share("[Kalvexa]", "no picture here", "");
    engine::SetLogSink(nullptr);
    // Two calls must give exactly two lines. The first has to name the picture's path without
    // calling it missing, and the second has to carry the text though its picture path is empty.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("[Kalvexa]"), std::string::npos);
    EXPECT_NE(lines[0].find(picture), std::string::npos);
    EXPECT_EQ(lines[0].find("missing"), std::string::npos);
    EXPECT_NE(lines[1].find("no picture"), std::string::npos);
    EXPECT_TRUE(engine::FileSystem::Get().Exists(picture));
}

}  // namespace
