#pragma once
// Lines and shapes in the node's own space, kept until Clear(). Colours carry their own
// alpha, further multiplied by the node's displayed opacity and colour.
#include <vector>

#include "engine/core/node.h"

namespace engine {

class DrawNode : public Node {
  public:
    static std::shared_ptr<DrawNode> Create();
    DrawNode();

    void DrawLine(Vec2 from, Vec2 to, float width, Color4B color);
    // Outline of the rectangle between two opposite corners.
    void DrawRect(Vec2 origin, Vec2 destination, Color4B color, float width = 1);
    void DrawSolidRect(Vec2 origin, Vec2 destination, Color4B color);
    // A closed polygon, filled (convex or not) and outlined when borderWidth > 0.
    void DrawPolygon(const std::vector<Vec2>& points, Color4B fill, float borderWidth = 0,
                     Color4B border = {0, 0, 0, 0});
    void Clear() { shapes_.clear(); }
    size_t GetShapeCount() const { return shapes_.size(); }

    void Draw(Canvas& canvas, const DrawState& state) override;

  private:
    enum class Kind { Line, SolidRect, Polygon };
    struct Shape {
        Kind kind;
        std::vector<Vec2> points;
        float width;
        Color4B color;
    };
    std::vector<Shape> shapes_;
};

}  // namespace engine
