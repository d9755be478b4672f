/*
 * Checks how actions move through time on nodes in a running scene. RunAction hands an action to
 * the node's runner, and Frames steps the director, with 60 frames making one second. The
 * expectations count frames, so they pin the exact step at which a part ends, a callback fires or
 * an action lets go of its node. Several tests change the running set from inside a callback, by
 * starting, restarting or removing, which the runner has to survive in the middle of a step.
 */
#include <gtest/gtest.h>

#include "running_scene_fixture.h"

#include "engine/core/actions.h"
#include "engine/core/director.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"

using namespace engine;

namespace {

class ActionsTest : public RunningSceneTest {
  protected:
    // The scene holds the node as its child, so a test may drop the returned pointer and the node
    // lives on until it is removed.
    std::shared_ptr<Node> AddNode() {
        auto node = Node::Create();
        scene_->AddChild(node);
        return node;
    }
};

TEST_F(ActionsTest, SequenceRunsPartsInTurnAndInstantPartsOnTime) {
    auto node = AddNode();
    std::vector<int> calls;
    node->RunAction(
        Sequence::Create({DelayTime::Create(0.5f), CallFunc::Create([&] { calls.push_back(1); }),
                          MoveBy::Create(0.5f, {100, 0}), CallFunc::Create([&] { calls.push_back(2); })}));
    // 29 frames are about 0.483 s, just short of the delay. The 30th ends it, and the callback
    // must fire in that same step instead of waiting for the next.
    Frames(29);
    EXPECT_TRUE(calls.empty());
    Frames(1);  // 0.5 s reached
    EXPECT_EQ(calls, (std::vector<int>{1}));
    // 15 frames are 0.25 s, half of the 0.5 s move, hence 50 of 100.
    Frames(15);
    EXPECT_NEAR(node->GetPositionX(), 50, 0.5);
    Frames(15);
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    EXPECT_FLOAT_EQ(node->GetPositionX(), 100);
    EXPECT_EQ(node->GetNumberOfRunningActions(), 0u);
}

// A new action waits for the next step even when it is instant. If it ran within the current step,
// a callback that starts itself again would never let the step end.
TEST_F(ActionsTest, ActionStartedInCallbackRunsOnTheNextStepNotInside) {
    auto node = AddNode();
    int inner = 0;
    bool innerRanInsideHandler = false;
    node->RunAction(CallFunc::Create([&] {
        node->RunAction(CallFunc::Create([&] { ++inner; }));
        innerRanInsideHandler = inner != 0;
    }));
    Frames(1);
    EXPECT_FALSE(innerRanInsideHandler);
    EXPECT_EQ(inner, 0);
    Frames(1);
    EXPECT_EQ(inner, 1);
}

TEST_F(ActionsTest, ActionsRunOnHiddenNodesInStartOrder) {
    auto node = AddNode();
    node->SetVisible(false);
    std::string order;
    node->RunAction(CallFunc::Create([&] { order += "a"; }));
    AddNode()->RunAction(CallFunc::Create([&] { order += "b"; }));
    node->RunAction(CallFunc::Create([&] { order += "c"; }));
    Frames(1);
    // The order follows the RunAction calls across nodes: "b" belongs to another node and still
    // runs between the two actions of the first.
    EXPECT_EQ(order, "abc");
}

TEST_F(ActionsTest, NodeBoundToScaledRunnerAnimatesFaster) {
    for (float scale : {2.0f, 3.0f}) {
        auto clock = std::make_shared<Scheduler>();
        clock->SetTimeScale(scale);
        Director::Get().GetScheduler()->AddChild(clock);
        auto fast = AddNode();
        // The runner is set before RunAction, so the move starts on the scaled clock and not on
        // the director's.
        fast->SetActionRunner(clock->GetActionRunner());
        auto normal = AddNode();
        fast->RunAction(MoveBy::Create(3.0f, {300, 0}));
        normal->RunAction(MoveBy::Create(3.0f, {300, 0}));
        Frames(30);  // half a second
        // Half a second of a 3 s move over 300 covers 50. At scale 2 the fast node has lived
        // through 1 s and stands at 100, at scale 3 through 1.5 s and stands at 150.
        EXPECT_NEAR(normal->GetPositionX(), 50, 0.5);
        EXPECT_NEAR(fast->GetPositionX(), 50 * scale, 0.5) << "scale " << scale;
        // Takes the clock out of the director's scheduler, so it is not stepped during the next
        // round.
        Director::Get().GetScheduler()->RemoveChild(clock.get());
    }
}

TEST_F(ActionsTest, RepeatForeverKeepsRhythmAndKeptActionCanRunAgain) {
    auto node = AddNode();
    int blinks = 0;
    auto blink = RepeatForever::Create(Sequence::Create(
        {FadeOut::Create(0.25f), FadeIn::Create(0.25f), CallFunc::Create([&] { ++blinks; })}));
    node->RunAction(blink);
    // One round is 0.25 + 0.25 s, or 30 frames, so 120 frames must give four with no frame lost
    // between rounds.
    Frames(120);  // 2 s: four whole blinks
    EXPECT_EQ(blinks, 4);
    node->StopAction(blink.get());
    node->SetOpacity(255);
    Frames(60);
    EXPECT_EQ(blinks, 4);
    // A restart begins with the fade-out again: after 15 frames the node is faded, and after 15
    // more the round is whole and the count reaches 5.
    node->RunAction(blink);  // the same kept action, restarted
    Frames(15);
    EXPECT_LT(node->GetOpacity(), 255);
    Frames(15);
    EXPECT_EQ(blinks, 5);
}

TEST_F(ActionsTest, KeptActionRestartedFromItsOwnCallbackStartsOverCleanly) {
    // A die that rolls again after each face: the same kept sequence runs itself anew.
    auto node = AddNode();
    std::vector<int> faces;
    std::shared_ptr<Sequence> roll;
    // The lambda has to capture roll by reference. It is built before Create returns, when roll is
    // still null, so a copy would hold that null pointer for good.
    roll = Sequence::Create({DelayTime::Create(0.1f), CallFunc::Create([&] {
                                 faces.push_back(1);
                                 if (faces.size() < 3) node->RunAction(roll);
                             }),
                             CallFunc::Create([&] { faces.push_back(2); }), DelayTime::Create(0.1f),
                             CallFunc::Create([&] { faces.push_back(3); })});
    node->RunAction(roll);
    Frames(5);
    EXPECT_TRUE(faces.empty());
    Frames(1);  // 0.1 s: the first face, and the restart cuts the rest of the first round
    EXPECT_EQ(faces, (std::vector<int>{1}));
    Frames(6);
    EXPECT_EQ(faces, (std::vector<int>{1, 1}));
    // In the third round faces already holds three entries, so nothing restarts and the sequence
    // goes on to push 2 in the same step. The 3 follows after the last 0.1 s delay.
    Frames(6);
    EXPECT_EQ(faces, (std::vector<int>{1, 1, 1, 2}));
    Frames(6);
    EXPECT_EQ(faces, (std::vector<int>{1, 1, 1, 2, 3}));
    EXPECT_EQ(node->GetNumberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, RepeatAndFadeReachExactEnds) {
    auto node = AddNode();
    int ticks = 0;
    node->RunAction(
        Repeat::Create(Sequence::Create({DelayTime::Create(0.1f), CallFunc::Create([&] { ++ticks; })}), 3));
    node->RunAction(FadeTo::Create(0.2f, 64));
    node->RunAction(ScaleTo::Create(0.2f, 2.0f, 0.5f));
    node->RunAction(RotateTo::Create(0.2f, 270));  // the short way: -90
    // The longest action takes 3 * 0.1 s, so a full second leaves room for a fourth tick that must
    // not come. The others have to land on their targets exactly, without a rest from summing
    // frame times.
    Frames(60);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(node->GetOpacity(), 64);
    EXPECT_FLOAT_EQ(node->GetScaleX(), 2.0f);
    EXPECT_FLOAT_EQ(node->GetScaleY(), 0.5f);
    EXPECT_FLOAT_EQ(node->GetRotation(), -90);
}

TEST_F(ActionsTest, NodeRemovingItselfFromItsOwnActionIsSafe) {
    std::weak_ptr<Node> weak;
    int after = 0;
    {
        auto node = AddNode();
        weak = node;
        // The callback takes a raw pointer on purpose: a shared one would be held by the node's
        // own action and keep the node alive in a cycle. After this block the scene owns the node,
        // so the removal takes place while the node's own action is running.
        Node* raw = node.get();
        node->RunAction(Sequence::Create(
            {CallFunc::Create([raw] { raw->RemoveFromParent(); }), CallFunc::Create([&] { ++after; })}));
    }
    Frames(2);
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(after, 0);  // removal with clean-up stopped the rest of the sequence
}

TEST_F(ActionsTest, ShowHideAndStopByTag) {
    auto node = AddNode();
    node->RunAction(Sequence::Create({Hide::Create(), DelayTime::Create(0.1f), Show::Create()}));
    Frames(1);
    EXPECT_FALSE(node->IsVisible());
    Frames(6);
    EXPECT_TRUE(node->IsVisible());

    auto move = MoveBy::Create(1, {10, 0});
    move->SetTag(7);
    node->RunAction(move);
    ASSERT_EQ(node->GetActionByTag(7), move.get());
    // Stopped before a single frame has passed, the move must leave the node exactly at 0.
    node->StopActionByTag(7);
    Frames(60);
    EXPECT_FLOAT_EQ(node->GetPositionX(), 0);
}

TEST_F(ActionsTest, ScheduledCallbacksGetFrameTimeAndStopOnCleanup) {
    auto node = AddNode();
    float total = 0;
    node->Schedule([&](float dt) { total += dt; });
    Frames(60);
    EXPECT_NEAR(total, 1.0f, 1e-4);
    // The test still holds the node, so it is the clean-up on removal that ends the callback, not
    // the node's destruction.
    node->RemoveFromParent();
    Frames(60);
    EXPECT_NEAR(total, 1.0f, 1e-4);
}

}  // namespace
