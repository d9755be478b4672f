#pragma once
// The test driver: the engine booted headless (dummy video and audio, software renderer,
// the real Renderer) the way `kalvexa --headless` boots it, with a temporary writable
// directory and a fixed seed, and a player's hands on it.
//
//     TestDriver driver;
//     driver.Run(MyScene());
//     driver.TapText("OK");           // fails the test if no enabled "OK" button is shown
//     driver.StepSeconds(1.5f);
//     EXPECT_TRUE(driver.Visible(driver.Find("result")));
//
// Time passes only through Step: each frame is a fixed 1/60 s, exactly as headless runs.
// A tap is a press in one frame and a release in the next, through the real input queue.
// The seed feeds rand() and the weekly mini-event shuffle alike (as --seed does), so no
// test reads the system's random device.
// The destructor shuts the engine down, resets every singleton and removes the directory,
// so each test starts from nothing. One driver at a time.
#include <memory>
#include <string>
#include <vector>

#include "engine/app/application.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"

namespace kalvexa_test {

class TestDriver {
  public:
    struct Options {
        unsigned seed = 20240101;
        std::string contentRoot = KALVEXA_CONTENT_DIR;
        std::string language = "KOR";
    };

    TestDriver();
    explicit TestDriver(const Options& options);
    ~TestDriver();
    TestDriver(const TestDriver&) = delete;
    TestDriver& operator=(const TestDriver&) = delete;

    // False when the engine could not start (the test has already failed then).
    bool IsReady() const { return app_.IsInitialised(); }
    engine::Application& App() { return app_; }
    // The temporary writable directory, ending with '/'.
    const std::string& WritableDirectory() const { return writable_; }

    // Runs `scene` (taking effect at once) and draws one frame of it.
    void Run(std::shared_ptr<engine::Scene> scene);
    void Step(int frames = 1);
    // As many whole frames as fit in `seconds`, at least one.
    void StepSeconds(float seconds);

    // Taps a design point (origin bottom left).
    void TapAt(float x, float y);
    // Taps the centre of the node's box in design coordinates; false (a failure) when the
    // node is null or not visible.
    bool TapNode(const engine::Node* node);
    // Taps the button whose caption reads `text` (a text button's label or a label inside
    // an image button) among those a finger could press now. Fails the test, naming the
    // buttons it saw, when there is none.
    bool TapText(const std::string& text);
    // What a finger could press now, front first: each button with its centre and its
    // caption (the first label inside it, "" for a picture or an invisible button).
    struct Button {
        engine::Node* node = nullptr;
        engine::Vec2 centre;
        std::string caption;
    };
    std::vector<Button> TappableButtons() const;

    // A finger pressed at `from`, moved to `to` in `moves` steps and lifted there, one
    // frame for each phase.
    void Drag(engine::Vec2 from, engine::Vec2 to, int moves = 4);
    // Presses and releases the back key.
    void Back();

    // Nodes of the active scene named `nameOrText`, or labels (and text fields) showing
    // it, parents before children. Find gives the first, or null.
    engine::Node* Find(const std::string& nameOrText) const;
    std::vector<engine::Node*> FindAll(const std::string& nameOrText) const;
    // The node is in the active scene and it and all its ancestors are visible.
    bool Visible(const engine::Node* node) const;

    // Writes the last frame (PNG or JPEG by the extension); a relative path goes into the
    // writable directory. False on failure.
    bool Screenshot(const std::string& path);

  private:
    void Boot(const Options& options);

    engine::Application app_;
    std::string writable_;
};

}  // namespace kalvexa_test
