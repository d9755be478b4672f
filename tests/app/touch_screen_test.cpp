// A touch screen's fingers, from SDL's queue: the first finger is the game's one finger,
// exactly like the mouse, and nothing reaches the game twice.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/director.h"
#include "engine/core/scene.h"
#include "support/driver.h"

namespace {

using engine::TouchPhase;

struct Heard {
    TouchPhase phase;
    engine::Vec2 location;
};

// A scene whose whole area claims the finger and records what it hears.
struct TouchedScene {
    std::shared_ptr<engine::Scene> scene = engine::Scene::Create();
    std::vector<Heard> heard;

    TouchedScene() {
        auto area = engine::Layer::Create();
        area->SetContentSize({640, 1136});
        auto listener = std::make_shared<engine::TouchListener>();
        listener->onTouchBegan = [this](const engine::Touch& t) {
            heard.push_back({TouchPhase::Began, t.location});
            return true;
        };
        listener->onTouchMoved = [this](const engine::Touch& t) {
            heard.push_back({TouchPhase::Moved, t.location});
        };
        listener->onTouchEnded = [this](const engine::Touch& t) {
            heard.push_back({TouchPhase::Ended, t.location});
        };
        listener->onTouchCancelled = [this](const engine::Touch& t) {
            heard.push_back({TouchPhase::Cancelled, t.location});
        };
        area->AddTouchListener(listener);
        scene->AddChild(area);
    }
    std::vector<TouchPhase> Phases() const {
        std::vector<TouchPhase> phases;
        for (const Heard& h : heard) phases.push_back(h.phase);
        return phases;
    }
};

// A finger event at a fraction of the window (0..1 from the top left), as SDL gives it.
void PushFinger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = 1;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    event.tfinger.pressure = 1;
    SDL_PushEvent(&event);
}

void PushMouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
        event.motion.which = which;
        event.motion.x = x;
        event.motion.y = y;
    } else {
        event.button.which = which;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = y;
    }
    SDL_PushEvent(&event);
}

class TouchScreenTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(driver_.IsReady());
        driver_.Run(touched_.scene);
    }
    kalvexa_test::TestDriver driver_;
    TouchedScene touched_;
};

TEST_F(TouchScreenTest, AFingerTouchesWhereItIsInDesignCoordinates) {
    PushFinger(SDL_FINGERDOWN, 7, 0.25f, 0.25f);
    PushFinger(SDL_FINGERMOTION, 7, 0.5f, 0.5f);
    PushFinger(SDL_FINGERUP, 7, 0.75f, 1.0f);
    driver_.Step();
    ASSERT_EQ(touched_.Phases(),
              (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended}));
    // The headless window is the design size; design y points up.
    EXPECT_NEAR(touched_.heard[0].location.x, 160, 0.01);
    EXPECT_NEAR(touched_.heard[0].location.y, 852, 0.01);
    EXPECT_NEAR(touched_.heard[1].location.y, 568, 0.01);
    EXPECT_NEAR(touched_.heard[2].location.x, 480, 0.01);
    EXPECT_NEAR(touched_.heard[2].location.y, 0, 0.01);
}

TEST_F(TouchScreenTest, ASecondFingerIsIgnoredUntilTheFirstLifts) {
    PushFinger(SDL_FINGERDOWN, 1, 0.5f, 0.5f);
    PushFinger(SDL_FINGERDOWN, 2, 0.1f, 0.1f);
    PushFinger(SDL_FINGERMOTION, 2, 0.2f, 0.2f);
    PushFinger(SDL_FINGERUP, 2, 0.2f, 0.2f);
    PushFinger(SDL_FINGERUP, 1, 0.5f, 0.5f);
    PushFinger(SDL_FINGERDOWN, 2, 0.1f, 0.1f);  // now it may
    driver_.Step();
    ASSERT_EQ(touched_.Phases(),
              (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began}));
    EXPECT_NEAR(touched_.heard[1].location.x, 320, 0.01) << "the first finger's lift, not the second's";
    EXPECT_NEAR(touched_.heard[2].location.x, 64, 0.01);
}

// SDL reports each touch a second time as a mouse event; and a mouse and a finger cannot
// both hold the one finger.
TEST_F(TouchScreenTest, TheMouseAndTheFingerNeverBothTouch) {
    PushFinger(SDL_FINGERDOWN, 1, 0.5f, 0.5f);
    PushMouse(SDL_MOUSEBUTTONDOWN, 320, 568, SDL_TOUCH_MOUSEID);
    PushMouse(SDL_MOUSEMOTION, 330, 568, SDL_TOUCH_MOUSEID);
    PushMouse(SDL_MOUSEBUTTONDOWN, 100, 100);  // a real mouse while the finger is down
    PushMouse(SDL_MOUSEBUTTONUP, 100, 100);
    PushFinger(SDL_FINGERUP, 1, 0.5f, 0.5f);
    PushMouse(SDL_MOUSEBUTTONUP, 320, 568, SDL_TOUCH_MOUSEID);
    driver_.Step();
    EXPECT_EQ(touched_.Phases(), (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Ended}));

    touched_.heard.clear();
    PushMouse(SDL_MOUSEBUTTONDOWN, 100, 100);
    PushFinger(SDL_FINGERDOWN, 1, 0.5f, 0.5f);
    PushFinger(SDL_FINGERUP, 1, 0.5f, 0.5f);
    PushMouse(SDL_MOUSEBUTTONUP, 110, 100);
    driver_.Step();
    ASSERT_EQ(touched_.Phases(), (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Ended}));
    EXPECT_NEAR(touched_.heard[1].location.x, 110, 0.01) << "the mouse kept the finger";
}

TEST_F(TouchScreenTest, AFingerDownWhenTheAppLeavesIsCancelled) {
    PushFinger(SDL_FINGERDOWN, 1, 0.5f, 0.5f);
    SDL_Event away{};
    away.type = SDL_APP_WILLENTERBACKGROUND;
    SDL_PushEvent(&away);
    PushFinger(SDL_FINGERUP, 1, 0.5f, 0.5f);  // lifts where the game no longer looks
    SDL_Event back{};
    back.type = SDL_APP_DIDENTERFOREGROUND;
    SDL_PushEvent(&back);
    driver_.Step();
    driver_.Step();
    EXPECT_EQ(touched_.Phases(), (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Cancelled}));
    PushFinger(SDL_FINGERDOWN, 2, 0.5f, 0.5f);  // and the next finger is heard again
    driver_.Step();
    EXPECT_EQ(touched_.heard.size(), 3u);
}

}  // namespace
