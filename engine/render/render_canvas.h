#pragma once
// The canvas over an SDL renderer: design space (y up) to pixels (y down) through one
// transform, plus the textured draw that sprites and labels use. Untransformed pictures
// take SDL_RenderCopy, the fast path of the software renderer; mirrored or rotated ones
// RenderCopyEx, and skewed ones RenderGeometry.
#include <SDL.h>

#include <vector>

#include "engine/core/canvas.h"
#include "engine/render/texture.h"

namespace engine {

class RenderCanvas : public Canvas {
  public:
    // `designToPixels` maps design coordinates to the target's pixels; `pixelsPerUnit`
    // is its scale (line widths and label resolution follow it).
    RenderCanvas(SDL_Renderer* renderer, const AffineTransform& designToPixels, float pixelsPerUnit);

    void FillRect(const AffineTransform& transform, const Rect& rect, Color4B color) override;
    void FillPolygon(const AffineTransform& transform, const std::vector<Vec2>& points,
                     Color4B color) override;
    void DrawLine(const AffineTransform& transform, Vec2 from, Vec2 to, float width, Color4B color) override;

    // Draws `source` (texture pixels) over the node-space box `box`, tinted by `tint`
    // (colour times the colour modulation, alpha the opacity); `flipX` mirrors it in its box.
    void DrawTexture(const AffineTransform& transform, Texture& texture, const SDL_Rect& source,
                     const Rect& box, Color4B tint, bool flipX);

    SDL_Renderer* GetSdlRenderer() const { return renderer_; }
    float GetPixelsPerUnit() const { return pixelsPerUnit_; }
    const AffineTransform& GetDesignToPixels() const { return designToPixels_; }
    // Draw calls by path, for tests and benchmarks.
    struct Counters {
        int plainCopies = 0;  // pictures through SDL_RenderCopy
        int fills = 0;        // untransformed rectangles
        int exCopies = 0;
        int geometry = 0;
    };
    const Counters& GetCounters() const { return counters_; }

  private:
    // Where a picture lands, in pixels: its top-left corner, the ends of its two edges from
    // there, and those edges as vectors.
    struct Placement {
        SDL_FPoint origin, uEnd, vEnd, u, v;
    };
    // Upright (scaled or mirrored at most), turned about its centre, or skewed.
    void DrawUpright(SDL_Texture* sdlTexture, const SDL_Rect& source, const Placement& at, Color4B tint);
    void DrawRotated(SDL_Texture* sdlTexture, const SDL_Rect& source, const Placement& at, Color4B tint,
                     float width, float height);
    void DrawSkewed(Texture& texture, SDL_Texture* sdlTexture, const SDL_Rect& source, const Placement& at,
                    Color4B tint);

    void FillTriangles(const std::vector<SDL_FPoint>& points, const std::vector<int>& indices, Color4B color);

    SDL_Renderer* renderer_;
    AffineTransform designToPixels_;
    float pixelsPerUnit_;
    Counters counters_;
};

}  // namespace engine
