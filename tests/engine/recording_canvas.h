/*
 * Stands in for a real canvas and stores each filled rectangle, moved into world space, in drawing
 * order.
 */
#pragma once
// A canvas that remembers what was drawn, for checking order, place and colour.
#include <string>
#include <vector>

#include "engine/core/canvas.h"

struct DrawCall {
    engine::Rect worldRect;
    engine::Color4B color;
};

class RecordingCanvas : public engine::Canvas {
  public:
    void FillRect(const engine::AffineTransform& transform, const engine::Rect& rect,
                  engine::Color4B color) override {
        calls.push_back({transform.ApplyToRect(rect), color});
    }
    // Polygons and lines are accepted but not stored, so indexes into calls count filled
    // rectangles alone.
    void FillPolygon(const engine::AffineTransform&, const std::vector<engine::Vec2>&,
                     engine::Color4B) override {}
    void DrawLine(const engine::AffineTransform&, engine::Vec2, engine::Vec2, float,
                  engine::Color4B) override {}
    std::vector<DrawCall> calls;
};
