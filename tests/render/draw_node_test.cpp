/*
 * Draws lines, outlines, fills and a concave polygon with one node, then reads single pixels of
 * the shown frame. Points just inside and just outside each shape pin down its edges. The same
 * node is then moved, faded and cleared to show that its shapes follow it.
 */
#include "engine/render/draw_node.h"

#include <gtest/gtest.h>

#include "support/render_fixture.h"

namespace {

using engine::Color4B;
using engine::DrawNode;
using engine::Vec2;
using render_test::Near;

constexpr Color4B kBlack{0, 0, 0, 255}, kWhite{255, 255, 255, 255}, kOrange{255, 128, 0, 255};

using DrawNodeTest = render_test::RenderTest;

TEST_F(DrawNodeTest, ShapesFillWhatTheyCoverAndNothingElse) {
    auto shapes = DrawNode::Create();
    // A width of 10 reaches 5 to each side of y 100, so 104 is white and 108 black.
    shapes->DrawLine({50, 100}, {250, 100}, 10, kWhite);
    shapes->DrawRect({300, 50}, {400, 150}, kOrange, 6);
    // Over black, blue at alpha 128 gives 255 * 128 / 255 = 128.
    shapes->DrawSolidRect({450, 50}, {550, 150}, {0, 0, 255, 128});
    // A concave arrow head: its notch stays empty.
    shapes->DrawPolygon({{100, 300}, {200, 400}, {300, 300}, {200, 350}}, {0, 255, 0, 255}, 2, kWhite);
    auto scene = engine::Scene::Create();
    scene->AddChild(shapes);
    Show(scene);
    struct Probe {
        const char* what;
        Vec2 at;
        Color4B expected;
    } probes[] = {
        {"line middle", {150, 100}, kWhite},
        {"inside the line's width", {150, 104}, kWhite},
        {"past the line's width", {150, 108}, kBlack},
        {"past the line's end", {256, 100}, kBlack},
        {"outline edge", {350, 150}, kOrange},
        {"outline corner", {300, 50}, kOrange},
        {"inside the outline", {350, 100}, kBlack},
        {"half-transparent fill", {500, 100}, {0, 0, 128, 255}},
        {"polygon body", {200, 375}, {0, 255, 0, 255}},
        {"polygon notch", {200, 320}, kBlack},
        {"polygon border", {250, 350}, kWhite},
    };
    for (const Probe& p : probes) EXPECT_TRUE(Near(Pixel(p.at.x, p.at.y), p.expected, 12)) << p.what;

    // Shapes move, turn and fade with the node.
    shapes->SetPosition(0, 600);
    shapes->SetOpacity(128);
    Step();
    // The line went from y 100 to 700, and its old place must be empty.
    EXPECT_TRUE(Near(Pixel(150, 700), {128, 128, 128, 255}, 12));
    EXPECT_TRUE(Near(Pixel(150, 100), kBlack));
    shapes->Clear();
    Step();
    EXPECT_TRUE(Near(Pixel(150, 700), kBlack));
}

}  // namespace
