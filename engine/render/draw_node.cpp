/*
 * Records lines, rectangles and polygons as a list of shapes and replays them on the canvas at
 * each draw. Shapes keep their own colours and are tinted only while drawing, so a change of the
 * node's colour or opacity needs no rebuilding. They are painted in the order they were added,
 * later ones on top.
 */
#include "engine/render/draw_node.h"

#include <cmath>

namespace engine {
namespace {

Color4B Tinted(Color4B color, const DrawState& state) {
    // Adding 127 rounds to the nearest value: 128 times 127 gives 64, where plain division would
    // give 63. Full 255 leaves the other factor unchanged.
    auto times = [](uint8_t a, uint8_t b) { return static_cast<uint8_t>((a * b + 127) / 255); };
    return {times(color.r, state.color.r), times(color.g, state.color.g), times(color.b, state.color.b),
            times(color.a, state.opacity)};
}

}  // namespace

std::shared_ptr<DrawNode> DrawNode::Create() {
    return std::make_shared<DrawNode>();
}

DrawNode::DrawNode() {
    SetAnchorPoint({0, 0});
}

void DrawNode::DrawLine(Vec2 from, Vec2 to, float width, Color4B color) {
    shapes_.push_back({Kind::Line, {from, to}, width, color});
}

void DrawNode::DrawRect(Vec2 origin, Vec2 destination, Color4B color, float width) {
    float x0 = std::min(origin.x, destination.x), x1 = std::max(origin.x, destination.x);
    float y0 = std::min(origin.y, destination.y), y1 = std::max(origin.y, destination.y);
    // Edges run half a width past the corners so the corners come out square and filled.
    float h = width / 2;
    DrawLine({x0 - h, y0}, {x1 + h, y0}, width, color);
    DrawLine({x0 - h, y1}, {x1 + h, y1}, width, color);
    // The sides stop where the horizontal edges begin, so a translucent colour is not blended
    // twice at the corners. For corners 0 and 10 and width 2, the horizontals span -1 to 11 and
    // the sides 1 to 9.
    DrawLine({x0, y0 + h}, {x0, y1 - h}, width, color);
    DrawLine({x1, y0 + h}, {x1, y1 - h}, width, color);
}

void DrawNode::DrawSolidRect(Vec2 origin, Vec2 destination, Color4B color) {
    shapes_.push_back({Kind::SolidRect, {origin, destination}, 0, color});
}

void DrawNode::DrawPolygon(const std::vector<Vec2>& points, Color4B fill, float borderWidth, Color4B border) {
    if (points.size() < 2) return;
    // The fill goes in first so that the border lies over it. Two points enclose no area and get
    // only a border.
    if (points.size() >= 3) shapes_.push_back({Kind::Polygon, points, 0, fill});
    if (borderWidth <= 0 || border.a == 0) return;
    for (size_t i = 0; i < points.size(); ++i) {
        // The modulo closes the outline: with four points, the last line runs from point 3 back to
        // point 0.
        DrawLine(points[i], points[(i + 1) % points.size()], borderWidth, border);
    }
}

void DrawNode::Draw(Canvas& canvas, const DrawState& state) {
    for (const Shape& shape : shapes_) {
        Color4B color = Tinted(shape.color, state);
        switch (shape.kind) {
            case Kind::Line:
                canvas.DrawLine(state.transform, shape.points[0], shape.points[1], shape.width, color);
                break;
            case Kind::SolidRect: {
                Vec2 a = shape.points[0], b = shape.points[1];
                // The two corners may come in either order: (10, 2) and (4, 6) become origin (4,
                // 2) with size 6 by 4.
                canvas.FillRect(
                    state.transform,
                    {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)},
                    color);
                break;
            }
            case Kind::Polygon:
                canvas.FillPolygon(state.transform, shape.points, color);
                break;
        }
    }
}

}  // namespace engine
