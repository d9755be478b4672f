#pragma once
// What a node needs to draw itself. The renderer implements it over SDL; tests implement
// it to record what was drawn and in which order. Transforms map node space to design
// space; colours already carry the node's displayed opacity and colour.
#include <vector>

#include "engine/core/geometry.h"

namespace engine {

struct DrawState {
    AffineTransform transform;  // node space -> design space
    uint8_t opacity = 255;      // displayed opacity (own times cascaded parents)
    Color3B color;              // displayed colour (own times cascaded parents)
};

class Canvas {
  public:
    virtual ~Canvas() = default;
    virtual void FillRect(const AffineTransform& transform, const Rect& rect, Color4B color) = 0;
    virtual void FillPolygon(const AffineTransform& transform, const std::vector<Vec2>& points,
                             Color4B color) = 0;
    virtual void DrawLine(const AffineTransform& transform, Vec2 from, Vec2 to, float width,
                          Color4B color) = 0;
};

}  // namespace engine
