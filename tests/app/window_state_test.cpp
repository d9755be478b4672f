// The window's size and full-screen state, remembered between runs in a file of their own.
#include "engine/app/window_state.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/app/application.h"
#include "engine/core/scene.h"
#include "support/driver.h"

namespace {

using engine::WindowState;
using kalvexa_test::TestDriver;

// The temporary stream closes at the end of the statement, so the text is on disk before the
// caller reads it. Opening truncates, so a loop can reuse one path without leftovers from a longer
// text.
void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

TEST(WindowState, TheLastWindowedSizeAndFullScreenAreWrittenOnQuit) {
    TestDriver driver;
    driver.Run(engine::Scene::Create());
    engine::Application& app = driver.App();
    const std::string file = driver.WritableDirectory() + engine::kWindowStateFile;

    // The player drags the window's corner (SDL sends the size change), then presses F11.
    SDL_SetWindowSize(app.GetWindow(), 500, 900);
    // The app takes in 500 x 900 while it is still windowed. F11 comes in a later step, so the
    // size expected in the file is the one from before full screen.
    driver.Step();
    SDL_Event f11{};
    f11.type = SDL_KEYDOWN;
    f11.key.keysym.scancode = SDL_SCANCODE_F11;
    SDL_PushEvent(&f11);
    driver.Step(2);
    ASSERT_TRUE(app.IsFullscreen());
    EXPECT_FALSE(std::filesystem::exists(file)) << "written once, when the game ends";

    // The file is missing up to here; Shutdown writes it, so it has to come before the read.
    app.Shutdown();
    WindowState remembered;
    ASSERT_TRUE(engine::ReadWindowState(file, remembered));
    EXPECT_EQ(remembered, (WindowState{500, 900, true}))
        << "the full screen's size is the display's, not the window's";
    EXPECT_FALSE(std::filesystem::exists(driver.WritableDirectory() + "setting.json"))
        << "the settings are left alone";
}

// A headless run or a game whose window nobody touched leaves the remembered window as it was.
TEST(WindowState, ARunThatChangedNothingWritesNothing) {
    TestDriver driver;
    driver.Run(engine::Scene::Create());
    const std::string file = driver.WritableDirectory() + engine::kWindowStateFile;
    // The file is planted after Run has returned, so a shutdown that wrote the app's own state
    // would replace these numbers.
    WriteFile(file, "{\"width\":700,\"height\":1000,\"fullscreen\":false}");
    driver.Step(3);
    driver.App().Shutdown();
    WindowState remembered;
    ASSERT_TRUE(engine::ReadWindowState(file, remembered));
    EXPECT_EQ(remembered, (WindowState{700, 1000, false}));
}

// The background may be the last the game sees of the process on a phone.
TEST(WindowState, GoingToTheBackgroundWritesWhatChanged) {
    TestDriver driver;
    driver.Run(engine::Scene::Create());
    SDL_SetWindowSize(driver.App().GetWindow(), 450, 800);
    SDL_Event away{};
    away.type = SDL_APP_WILLENTERBACKGROUND;
    SDL_PushEvent(&away);
    // No Shutdown comes before the read, so the write has to happen while this step handles the
    // background event.
    driver.Step();
    WindowState remembered;
    ASSERT_TRUE(engine::ReadWindowState(driver.WritableDirectory() + engine::kWindowStateFile, remembered));
    EXPECT_EQ(remembered, (WindowState{450, 800, false}));
}

TEST(WindowState, DamagedOrImpossibleFilesAreIgnored) {
    TestDriver driver;
    const std::string file = driver.WritableDirectory() + engine::kWindowStateFile;
    // Each row fails for its own reason: text that does not parse, an array instead of an object,
    // a string for a number, zero, a negative, a huge or a fractional size, a missing key, and a
    // number where a boolean belongs.
    const char* bad[] = {
        "",
        "{",
        "[500, 900, false]",
        "{\"width\":\"500\",\"height\":900,\"fullscreen\":false}",
        "{\"width\":500,\"height\":0,\"fullscreen\":false}",
        "{\"width\":-500,\"height\":900,\"fullscreen\":false}",
        "{\"width\":500,\"height\":99999999,\"fullscreen\":false}",
        "{\"width\":500.5,\"height\":900,\"fullscreen\":false}",
        "{\"width\":500,\"height\":900}",
        "{\"width\":500,\"height\":900,\"fullscreen\":1}",
    };
    for (const char* text : bad) {
        WriteFile(file, text);
        // None of the rows holds these values, so a reader that filled in some fields before
        // failing would show. The last row, for one, has a usable 500 and 900 that must not reach
        // the state.
        WindowState state{1, 2, true};
        EXPECT_FALSE(engine::ReadWindowState(file, state)) << text;
        EXPECT_EQ(state, (WindowState{1, 2, true})) << text;
    }
    std::filesystem::remove(file);
    WindowState state;
    EXPECT_FALSE(engine::ReadWindowState(file, state)) << "missing";

    // The file was just removed, so the write has to create it.
    ASSERT_TRUE(engine::WriteWindowState(file, {640, 1136, true}));
    ASSERT_TRUE(engine::ReadWindowState(file, state));
    EXPECT_EQ(state, (WindowState{640, 1136, true}));
}

TEST(WindowState, TheWindowOpensAtTheRememberedSizeWhileTheDisplayHasRoomForIt) {
    // The design is taller than the display, 1136 against 1080, so the fallback is taken from
    // FitWindowToDisplay instead of being written out as numbers.
    const engine::Size design{640, 1136}, smallest{160, 284}, display{1920, 1080};
    const engine::Size fitted = engine::Application::FitWindowToDisplay(design, display);
    // One side out of range drops the whole remembered size: 500 x 1200 fails on 1200 > 1080
    // although its width fits, and 100 x 900 fails on 100 < 160. The upper limit is inclusive, so
    // 1920 x 1080 is kept.
    struct Case {
        const char* what;
        WindowState remembered;
        engine::Size opened;
    } cases[] = {
        {"nothing remembered", {}, fitted},
        {"remembered", {500, 900, false}, {500, 900}},
        {"exactly the display", {1920, 1080, false}, {1920, 1080}},
        {"taller than this display", {500, 1200, false}, fitted},
        {"wider than this display", {2000, 900, false}, fitted},
        {"below the smallest window", {100, 900, false}, fitted},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::InitialWindowSize(design, display, smallest, c.remembered), c.opened) << c.what;
    }
}

}  // namespace
