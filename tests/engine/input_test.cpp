/*
 * Checks how queued touches and keys reach listeners: front to back by z-order, stopped by
 * swallowing, and skipping hidden layers. Input is queued on the director and handed out in the
 * next Step, with listeners hanging on layers of the fixture's running scene. The tests record
 * callbacks in local lists or counters captured by reference, so delivery has to happen while the
 * test body is still running. The last test covers the mapping from window pixels to design
 * coordinates.
 */
#include <gtest/gtest.h>

#include "running_scene_fixture.h"

#include "engine/core/director.h"
#include "engine/core/scene.h"

using namespace engine;

namespace {

class InputTest : public RunningSceneTest {
  protected:
    // A full-screen layer that records the touches it gets.
    std::shared_ptr<Layer> Listening(const std::string& name, int z, bool swallow,
                                     std::vector<std::string>& log) {
        auto layer = Layer::Create();
        auto listener = std::make_shared<TouchListener>();
        listener->swallowTouches = swallow;
        // Returning true claims the touch, which is what brings the later ended call. The name is
        // copied because the listener outlives this call, while the log belongs to the test.
        listener->onTouchBegan = [&log, name](const Touch&) {
            log.push_back(name + ":began");
            return true;
        };
        listener->onTouchEnded = [&log, name](const Touch&) { log.push_back(name + ":ended"); };
        layer->AddTouchListener(listener);
        scene_->AddChild(layer, z);
        return layer;
    }
    // Queues a press and release at one point; a single step delivers both.
    void Tap() {
        Director::Get().InjectTap({320, 568});
        Director::Get().Step(1.0f / 60);
    }
};

TEST_F(InputTest, FrontNodeFirstAndSwallowingHidesTouchFromThoseBehind) {
    std::vector<std::string> log;
    Listening("back", 0, false, log);
    Listening("front", 10, true, log);
    Listening("middle", 5, false, log);
    Tap();
    // Added out of order on purpose: z 10 is asked first and swallows, so z 5 and z 0 hear
    // nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"front:began", "front:ended"}));
}

TEST_F(InputTest, EqualZOrderLaterArrivalIsInFront) {
    std::vector<std::string> log;
    Listening("first", 0, false, log);
    Listening("second", 0, false, log);
    Tap();
    // Neither listener swallows, so both claim the touch, and both hear began before either hears
    // ended.
    EXPECT_EQ(log, (std::vector<std::string>{"second:began", "first:began", "second:ended", "first:ended"}));
}

TEST_F(InputTest, HiddenLayerBlocksNothing) {
    std::vector<std::string> log;
    Listening("under", 0, true, log);
    auto blocker = Listening("blocker", 10, true, log);
    // The blocker would swallow the tap at z 10 if it were visible.
    blocker->SetVisible(false);
    Tap();
    EXPECT_EQ(log, (std::vector<std::string>{"under:began", "under:ended"}));
}

TEST_F(InputTest, NodeRemovedInsideItsOwnTouchHandler) {
    std::vector<std::string> log;
    std::weak_ptr<Layer> weak;
    {
        auto layer = Layer::Create();
        weak = layer;
        // A raw pointer, because the layer owns the listener: a shared_ptr captured there would
        // form a cycle and keep the layer alive.
        Layer* raw = layer.get();
        auto listener = std::make_shared<TouchListener>();
        listener->onTouchBegan = [](const Touch&) { return true; };
        listener->onTouchEnded = [raw, &log](const Touch&) {
            raw->RemoveFromParent();
            // Uses a capture after the layer has been removed, so the listener must stay alive
            // until its handler returns.
            log.push_back("removed");
        };
        layer->AddTouchListener(listener);
        scene_->AddChild(layer);
    }
    Tap();
    EXPECT_EQ(log, (std::vector<std::string>{"removed"}));
    // The block above dropped the test's own reference, so removal from the scene was enough to
    // destroy the layer.
    EXPECT_TRUE(weak.expired());
    Tap();  // nothing left to answer, nothing dangling
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(InputTest, BlockerAddedByAHandlerCatchesTheNextTapOfTheSameFrame) {
    // A scene switch covers the old scene at once: taps already queued behind the one that
    // asked for the switch reach the cover, not the buttons under it.
    std::vector<std::string> log;
    auto button = Listening("button", 0, true, log);
    button->GetTouchListeners()[0]->onTouchEnded = [&](const Touch&) {
        log.push_back("button:ended");
        Listening("blocker", 100000, true, log);
    };
    // Queues one tap and Tap adds a second before stepping, so both are handled in the same frame.
    Director::Get().InjectTap({320, 568});
    Tap();
    EXPECT_EQ(log,
              (std::vector<std::string>{"button:began", "button:ended", "blocker:began", "blocker:ended"}));
}

TEST_F(InputTest, SecondFingerIsIgnoredAndMovesReachTheClaimant) {
    std::vector<Vec2> moves;
    auto layer = Layer::Create();
    auto listener = std::make_shared<TouchListener>();
    int began = 0;
    listener->onTouchBegan = [&](const Touch&) { return ++began, true; };
    listener->onTouchMoved = [&](const Touch& t) { moves.push_back(t.location - t.startLocation); };
    layer->AddTouchListener(listener);
    scene_->AddChild(layer);
    auto& director = Director::Get();
    director.QueueTouch(TouchPhase::Began, {100, 100}, 0);
    // Finger 1 lands while finger 0 is down, so its press and its move of 50 are dropped. The one
    // recorded move is finger 0's, 130 - 100 = 30.
    director.QueueTouch(TouchPhase::Began, {200, 200}, 1);
    director.QueueTouch(TouchPhase::Moved, {200, 250}, 1);
    director.QueueTouch(TouchPhase::Moved, {100, 130}, 0);
    director.QueueTouch(TouchPhase::Ended, {100, 130}, 0);
    director.Step(1.0f / 60);
    EXPECT_EQ(began, 1);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_FLOAT_EQ(moves[0].y, 30);
}

TEST_F(InputTest, InputQueuedDuringStepWaitsForTheNextOne) {
    int keys = 0;
    auto listener = std::make_shared<KeyListener>();
    listener->onKeyReleased = [&](KeyCode key) {
        if (key == KeyCode::Back) ++keys;
    };
    scene_->AddKeyListener(listener);
    Director::Get().InjectBack();
    EXPECT_EQ(keys, 0);
    Director::Get().Step(1.0f / 60);
    EXPECT_EQ(keys, 1);
}

TEST_F(InputTest, WindowPixelsMapToDesignWithBarsAndCropping) {
    auto& director = Director::Get();
    director.SetFrameSize({1280, 1136});  // a wide window: bars left and right
    director.SetDesignResolution({640, 1136}, ResolutionPolicy::ShowAll);
    // ShowAll takes the smaller scale, min(1280/640, 1136/1136) = 1, leaving bars of (1280 -
    // 640)/2 = 320. Window x 320 is therefore design x 0, and window y 0, the top, is design y
    // 1136 because y points up.
    Vec2 p = director.WindowToDesign({320, 0});
    EXPECT_FLOAT_EQ(p.x, 0);
    EXPECT_FLOAT_EQ(p.y, 1136);
    EXPECT_EQ(director.GetVisibleSize(), Size(640, 1136));

    director.SetFrameSize({640, 568});  // cover: the design is cropped top and bottom
    director.SetDesignResolution({640, 1136}, ResolutionPolicy::Cover);
    // Cover takes the larger scale, max(640/640, 568/1136) = 1. Of 1136 design units 568 stay
    // visible, so (1136 - 568)/2 = 284 are cut at each end, and the window's bottom edge maps to y
    // 284.
    EXPECT_FLOAT_EQ(director.GetViewScale(), 1.0f);
    EXPECT_EQ(director.GetVisibleSize(), Size(640, 568));
    EXPECT_FLOAT_EQ(director.GetVisibleOrigin().y, 284);
    EXPECT_FLOAT_EQ(director.WindowToDesign({0, 568}).y, 284);
}

}  // namespace
