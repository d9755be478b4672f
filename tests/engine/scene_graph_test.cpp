/*
 * Checks the node tree: drawing order, visibility, cascading opacity and colour, transforms,
 * lookup and life cycle. Drawing tests visit a tree with a RecordingCanvas and read the recorded
 * fills, needing no running scene. Life-cycle tests run a scene on the director, because enter and
 * exit handlers fire as nodes join or leave a running scene.
 */
#include <gtest/gtest.h>

#include "engine/core/director.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "recording_canvas.h"

using namespace engine;

namespace {

class SceneGraphTest : public ::testing::Test {
  protected:
    void SetUp() override { Director::Reset(); }
    void TearDown() override { Director::Reset(); }
};

// Each layer's fill colour tells which one was drawn.
std::shared_ptr<LayerColor> Marker(uint8_t id) {
    return LayerColor::Create({id, 0, 0, 255}, 10, 10);
}

std::vector<int> DrawnIds(Node& root) {
    RecordingCanvas canvas;
    root.Visit(canvas, DrawState{});
    std::vector<int> ids;
    // The id comes back from the red channel, which holds as long as no parent tints its children.
    for (const DrawCall& call : canvas.calls) ids.push_back(call.color.r);
    return ids;
}

TEST_F(SceneGraphTest, DrawsByZOrderThenArrival) {
    auto root = Node::Create();
    root->AddChild(Marker(1), 5);
    root->AddChild(Marker(2), -1);
    root->AddChild(Marker(3), 5);
    root->AddChild(Marker(4), 0);
    // Z-order -1 and 0 come first, then the two at 5 in order of arrival. The index used below
    // relies on GetChildren following this same order.
    EXPECT_EQ(DrawnIds(*root), (std::vector<int>{2, 4, 1, 3}));

    // Re-ordering moves a node behind its new equals' peers: it arrives anew.
    root->GetChildren()[2]->SetLocalZOrder(5);  // marker 1 again at 5
    EXPECT_EQ(DrawnIds(*root), (std::vector<int>{2, 4, 3, 1}));
}

TEST_F(SceneGraphTest, HiddenSubtreesAreNotDrawn) {
    auto root = Node::Create();
    auto group = Node::Create();
    group->AddChild(Marker(7));
    root->AddChild(group);
    root->AddChild(Marker(8));
    group->SetVisible(false);
    // Marker 7 is still visible by its own flag; hiding its group is enough to leave it out.
    EXPECT_EQ(DrawnIds(*root), (std::vector<int>{8}));
}

TEST_F(SceneGraphTest, OpacityAndColourCascadeOnlyWhenAsked) {
    auto button = LayerColor::Create({255, 255, 255, 255}, 100, 40);
    auto caption = LayerColor::Create({255, 255, 255, 255}, 80, 20);
    button->AddChild(caption);
    button->SetOpacity(128);
    button->SetColor({128, 128, 128});

    EXPECT_EQ(caption->GetDisplayedOpacity(), 255);
    RecordingCanvas canvas;
    button->Visit(canvas, DrawState{});
    // Call 0 is the button and call 1 its caption, since a parent is drawn before a child at z 0.
    EXPECT_EQ(canvas.calls[1].color.a, 255);

    button->SetCascadeOpacityEnabled(true);
    button->SetCascadeColorEnabled(true);
    // Switching the cascade on reaches an existing child at once: 255 x 128 / 255 = 128.
    EXPECT_EQ(caption->GetDisplayedOpacity(), 128);
    EXPECT_EQ(caption->GetDisplayedColor(), Color3B(128, 128, 128));
    // The canvas keeps adding to its list, so the first visit's calls must go before the second is
    // counted.
    canvas.calls.clear();
    button->Visit(canvas, DrawState{});
    ASSERT_EQ(canvas.calls.size(), 2u);
    EXPECT_EQ(canvas.calls[1].color.a, 128);
    EXPECT_EQ(canvas.calls[1].color.r, 128);
}

TEST_F(SceneGraphTest, TransformsFollowAnchorScaleAndRotation) {
    auto parent = Layer::Create();
    parent->SetPosition(100, 200);
    auto sprite = Node::Create();  // centre anchor by default
    sprite->SetContentSize({40, 20});
    sprite->SetPosition(50, 50);
    parent->AddChild(sprite);

    Rect box = sprite->GetBoundingBox();
    // The anchor is the centre, so the box starts at 50 - 20 = 30 and 50 - 10 = 40. Adding the
    // parent's (100, 200) gives the world corner (130, 240).
    EXPECT_FLOAT_EQ(box.MinX(), 30);
    EXPECT_FLOAT_EQ(box.MinY(), 40);
    EXPECT_FLOAT_EQ(sprite->ConvertToWorldSpace({0, 0}).x, 130);
    EXPECT_FLOAT_EQ(sprite->ConvertToWorldSpace({0, 0}).y, 240);

    sprite->SetScale(2);
    box = sprite->GetBoundingBox();
    EXPECT_FLOAT_EQ(box.size.width, 80);
    EXPECT_FLOAT_EQ(box.size.height, 40);

    // A quarter turn clockwise: the box stands up around the same centre.
    sprite->SetScale(1);
    sprite->SetRotation(90);
    box = sprite->GetBoundingBox();
    // A near comparison, because the sine and cosine of 90 degrees are not exact in floating
    // point.
    EXPECT_NEAR(box.size.width, 20, 1e-4);
    EXPECT_NEAR(box.size.height, 40, 1e-4);
    EXPECT_NEAR(box.MidX(), 50, 1e-4);
    // Clockwise on screen: the node's right edge now points down.
    Vec2 rightEdge = sprite->ConvertToWorldSpace({40, 10});
    // The point lies 20 to the right of the centre. Turned clockwise it lies 20 below, at (50, 30)
    // in the parent and (150, 230) in the world.
    EXPECT_NEAR(rightEdge.x, 150, 1e-3);
    EXPECT_NEAR(rightEdge.y, 230, 1e-3);

    Vec2 back = sprite->ConvertToNodeSpace(rightEdge);
    EXPECT_NEAR(back.x, 40, 1e-3);
    EXPECT_NEAR(back.y, 10, 1e-3);
}

TEST_F(SceneGraphTest, LookupRemovalAndLifeCycle) {
    auto scene = Scene::Create();
    std::vector<std::string> events;
    auto child = Node::Create();
    child->SetOnEnter([&] { events.push_back("enter"); });
    child->SetOnExit([&] { events.push_back("exit"); });
    child->SetOnEnterTransitionDidFinish([&] { events.push_back("finished"); });
    scene->AddChild(child, 0, "box");
    Director::Get().RunWithScene(scene);
    EXPECT_EQ(events, (std::vector<std::string>{"enter", "finished"}));
    EXPECT_EQ(scene->GetChildByName("box"), child.get());
    EXPECT_EQ(child->GetScene(), scene.get());

    child->SetTag(42);
    EXPECT_EQ(scene->GetChildByTag(42), child.get());
    std::weak_ptr<Node> weak = child;
    // Leaves the scene as sole owner, so removing the child by tag also destroys it.
    child.reset();
    scene->RemoveChildByTag(42);
    EXPECT_EQ(events.back(), "exit");
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(scene->GetChildByTag(42), nullptr);
}

TEST_F(SceneGraphTest, NodeCanRemoveItsParentFromItsOwnExitHandler) {
    auto scene = Scene::Create();
    Director::Get().RunWithScene(scene);
    auto parent = Node::Create();
    auto child = Node::Create();
    parent->AddChild(child);
    scene->AddChild(parent);
    Node* rawParent = parent.get();
    // Removes the child from its parent while the scene is still taking that parent out. The
    // pointer is raw because the parent owns the child and through it this handler; a shared_ptr
    // would be a cycle.
    child->SetOnExit([rawParent] { rawParent->RemoveAllChildren(); });
    // With both local references gone, nothing in the test keeps the nodes alive during the nested
    // removal.
    parent.reset();
    child.reset();
    scene->RemoveAllChildren();
    EXPECT_EQ(scene->GetChildrenCount(), 0u);
}

}  // namespace
