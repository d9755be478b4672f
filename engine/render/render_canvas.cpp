#include "engine/render/render_canvas.h"

#include <cmath>

namespace engine {
namespace {

// Serves as a distance in pixels in the length and straightness tests, and as a ratio in the
// right-angle test.
constexpr float kEpsilon = 1e-3f;

SDL_FPoint ToPixel(const AffineTransform& t, Vec2 p) {
    Vec2 q = t.Apply(p);
    return {q.x, q.y};
}

SDL_Color ToSdl(Color4B c) {
    return {c.r, c.g, c.b, c.a};
}

// Twice the signed area of the triangle o, a, b; the sign tells which way the path turns at a. For
// (0,0), (2,0), (2,2) it is 2 * 2 - 0 * 2 = 4, and swapping the last two points gives -4.
float Cross(SDL_FPoint o, SDL_FPoint a, SDL_FPoint b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// A point is outside only when it lies on different sides of two edges, so the triangle's winding
// does not matter. On an edge the cross product is zero, which counts as neither sign, so the
// point is inside.
bool InsideTriangle(SDL_FPoint p, SDL_FPoint a, SDL_FPoint b, SDL_FPoint c) {
    float d1 = Cross(a, b, p), d2 = Cross(b, c, p), d3 = Cross(c, a, p);
    bool negative = d1 < 0 || d2 < 0 || d3 < 0;
    bool positive = d1 > 0 || d2 > 0 || d3 > 0;
    return !(negative && positive);
}

// Ear clipping: triangles for any simple polygon, convex or not.
std::vector<int> Triangulate(const std::vector<SDL_FPoint>& points) {
    std::vector<int> triangles;
    int n = static_cast<int>(points.size());
    if (n < 3) return triangles;
    float area = 0;
    for (int i = 0; i < n; ++i) {
        const SDL_FPoint &p = points[i], &q = points[(i + 1) % n];
        area += p.x * q.y - q.x * p.y;
    }
    std::vector<int> remaining;
    // The ear test below expects convex corners to give a positive cross product, so an outline
    // with negative area is walked backwards: four points go 3, 2, 1, 0. The indices still refer
    // to the caller's points.
    for (int i = 0; i < n; ++i) remaining.push_back(area >= 0 ? i : n - 1 - i);
    int guard = 2 * n * n;
    // Each pass cuts one ear or leaves the loop, so n - 3 passes at most are needed.
    while (remaining.size() > 3 && guard-- > 0) {
        int count = static_cast<int>(remaining.size());
        bool clipped = false;
        for (int i = 0; i < count; ++i) {
            int a = remaining[(i + count - 1) % count], b = remaining[i], c = remaining[(i + 1) % count];
            if (Cross(points[a], points[b], points[c]) <= 0) continue;  // a reflex corner is no ear
            bool empty = true;
            for (int other : remaining) {
                if (other == a || other == b || other == c) continue;
                if (InsideTriangle(points[other], points[a], points[b], points[c])) {
                    empty = false;
                    break;
                }
            }
            if (!empty) continue;
            triangles.insert(triangles.end(), {a, b, c});
            remaining.erase(remaining.begin() + i);
            clipped = true;
            break;
        }
        // A self-crossing outline has no ear left: fill the rest as a fan.
        if (!clipped) break;
    }
    // Three corners left give the last triangle; five left by an early stop give three that share
    // the first corner.
    for (size_t i = 1; i + 1 < remaining.size(); ++i) {
        triangles.insert(triangles.end(), {remaining[0], remaining[i], remaining[i + 1]});
    }
    return triangles;
}

}  // namespace

RenderCanvas::RenderCanvas(SDL_Renderer* renderer, const AffineTransform& designToPixels, float pixelsPerUnit)
    : renderer_(renderer), designToPixels_(designToPixels), pixelsPerUnit_(pixelsPerUnit) {}

void RenderCanvas::FillRect(const AffineTransform& transform, const Rect& rect, Color4B color) {
    if (color.a == 0 || rect.size.width <= 0 || rect.size.height <= 0) return;
    AffineTransform full = designToPixels_ * transform;
    if (!full.IsAxisAligned()) {
        // FillPolygon applies designToPixels_ itself, so it gets the node's transform and not the
        // joined one.
        FillPolygon(transform,
                    {{rect.MinX(), rect.MinY()},
                     {rect.MaxX(), rect.MinY()},
                     {rect.MaxX(), rect.MaxY()},
                     {rect.MinX(), rect.MaxY()}},
                    color);
        return;
    }
    // The y flip swaps top and bottom, and a mirrored node swaps more, so the two corners can come
    // in either order. The minimum and the absolute differences give SDL a top-left corner and
    // positive sizes.
    SDL_FPoint a = ToPixel(full, rect.origin), b = ToPixel(full, {rect.MaxX(), rect.MaxY()});
    SDL_FRect box{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
    SDL_SetRenderDrawBlendMode(renderer_, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderFillRectF(renderer_, &box);
    ++counters_.fills;
}

void RenderCanvas::FillPolygon(const AffineTransform& transform, const std::vector<Vec2>& points,
                               Color4B color) {
    if (color.a == 0 || points.size() < 3) return;
    AffineTransform full = designToPixels_ * transform;
    std::vector<SDL_FPoint> pixels;
    pixels.reserve(points.size());
    for (Vec2 p : points) pixels.push_back(ToPixel(full, p));
    // Cutting after the transform is fine for mirrored nodes too: mirroring only changes the sign
    // of the area, which Triangulate evens out.
    FillTriangles(pixels, Triangulate(pixels), color);
}

void RenderCanvas::DrawLine(const AffineTransform& transform, Vec2 from, Vec2 to, float width,
                            Color4B color) {
    if (color.a == 0 || width <= 0) return;
    AffineTransform full = designToPixels_ * transform;
    SDL_FPoint a = ToPixel(full, from), b = ToPixel(full, to);
    float dx = b.x - a.x, dy = b.y - a.y;
    float length = std::sqrt(dx * dx + dy * dy);
    // So short a line has no usable direction, and its length is a divisor below.
    if (length < kEpsilon) return;
    // The width is in node units, so it grows with the node's (average) scale.
    float pixelWidth = std::max(1.0f, width * std::sqrt(std::fabs(full.a * full.d - full.b * full.c)));
    // Half the width along the line's normal: from (0,0) to (10,0) at 4 pixels wide the offset is
    // (0,2), so the corners lie at y = 2 and y = -2.
    float nx = -dy / length * pixelWidth / 2, ny = dx / length * pixelWidth / 2;
    FillTriangles({{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}},
                  {0, 1, 2, 0, 2, 3}, color);
}

void RenderCanvas::FillTriangles(const std::vector<SDL_FPoint>& points, const std::vector<int>& indices,
                                 Color4B color) {
    if (indices.empty()) return;
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(points.size());
    for (SDL_FPoint p : points) vertices.push_back({p, ToSdl(color), {0, 0}});
    // Geometry without a texture follows the renderer's draw blend mode, which an opaque FillRect
    // leaves at none; a translucent shape would then overwrite what lies below it.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
    ++counters_.geometry;
}

void RenderCanvas::DrawTexture(const AffineTransform& transform, Texture& texture, const SDL_Rect& source,
                               const Rect& box, Color4B tint, bool flipX) {
    if (tint.a == 0 || source.w <= 0 || source.h <= 0) return;
    SDL_Texture* sdlTexture = texture.Acquire(renderer_);
    if (sdlTexture == nullptr) return;
    AffineTransform full = designToPixels_ * transform;
    // The picture's top-left corner and its two axes, in pixels.
    float left = flipX ? box.MaxX() : box.MinX(), right = flipX ? box.MinX() : box.MaxX();
    Placement at;
    at.origin = ToPixel(full, {left, box.MaxY()});
    at.uEnd = ToPixel(full, {right, box.MaxY()});
    at.vEnd = ToPixel(full, {left, box.MinY()});
    at.u = {at.uEnd.x - at.origin.x, at.uEnd.y - at.origin.y};
    at.v = {at.vEnd.x - at.origin.x, at.vEnd.y - at.origin.y};

    if (std::fabs(at.u.y) < kEpsilon && std::fabs(at.v.x) < kEpsilon) {
        DrawUpright(sdlTexture, source, at, tint);
        return;
    }
    float width = std::sqrt(at.u.x * at.u.x + at.u.y * at.u.y);
    float height = std::sqrt(at.v.x * at.v.x + at.v.y * at.v.y);
    if (std::fabs(at.u.x * at.v.x + at.u.y * at.v.y) < kEpsilon * width * height) {
        DrawRotated(sdlTexture, source, at, tint, width, height);
        return;
    }
    DrawSkewed(texture, sdlTexture, source, at, tint);
}

void RenderCanvas::DrawUpright(SDL_Texture* sdlTexture, const SDL_Rect& source, const Placement& at,
                               Color4B tint) {
    SDL_SetTextureColorMod(sdlTexture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(sdlTexture, tint.a);
    // Snapped to whole pixels: an unscaled picture then takes the plain blit.
    float x0 = std::round(std::min(at.origin.x, at.uEnd.x)),
          x1 = std::round(std::max(at.origin.x, at.uEnd.x));
    float y0 = std::round(std::min(at.origin.y, at.vEnd.y)),
          y1 = std::round(std::max(at.origin.y, at.vEnd.y));
    SDL_Rect target{static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0),
                    static_cast<int>(y1 - y0)};
    if (target.w <= 0 || target.h <= 0) return;
    int flip = (at.u.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (at.v.y < 0 ? SDL_FLIP_VERTICAL : 0);
    if (flip == 0) {
        SDL_RenderCopy(renderer_, sdlTexture, &source, &target);
        ++counters_.plainCopies;
    } else {
        SDL_RenderCopyEx(renderer_, sdlTexture, &source, &target, 0, nullptr,
                         static_cast<SDL_RendererFlip>(flip));
        ++counters_.exCopies;
    }
}

void RenderCanvas::DrawRotated(SDL_Texture* sdlTexture, const SDL_Rect& source, const Placement& at,
                               Color4B tint, float width, float height) {
    // A rotated rectangle: SDL turns it about its centre, mirrored first when the vertical
    // axis points the other way round.
    SDL_SetTextureColorMod(sdlTexture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(sdlTexture, tint.a);
    double angle = std::atan2(at.u.y, at.u.x) * 180.0 / 3.14159265358979;
    bool mirrored = at.u.x * at.v.y - at.u.y * at.v.x < 0;
    SDL_FRect target{at.origin.x + (at.u.x + at.v.x) / 2 - width / 2,
                     at.origin.y + (at.u.y + at.v.y) / 2 - height / 2, width, height};
    SDL_RenderCopyExF(renderer_, sdlTexture, &source, &target, angle, nullptr,
                      mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
    ++counters_.exCopies;
}

void RenderCanvas::DrawSkewed(Texture& texture, SDL_Texture* sdlTexture, const SDL_Rect& source,
                              const Placement& at, Color4B tint) {
    // Skewed (a rotated child of a node scaled unevenly): two textured triangles.
    SDL_SetTextureColorMod(sdlTexture, 255, 255, 255);
    SDL_SetTextureAlphaMod(sdlTexture, 255);
    float tw = static_cast<float>(texture.GetPixelWidth()), th = static_cast<float>(texture.GetPixelHeight());
    float s0 = static_cast<float>(source.x) / tw, s1 = static_cast<float>(source.x + source.w) / tw;
    float t0 = static_cast<float>(source.y) / th, t1 = static_cast<float>(source.y + source.h) / th;
    SDL_Color color = ToSdl(tint);
    SDL_Vertex vertices[4] = {{at.origin, color, {s0, t0}},
                              {at.uEnd, color, {s1, t0}},
                              {at.vEnd, color, {s0, t1}},
                              {{at.uEnd.x + at.v.x, at.uEnd.y + at.v.y}, color, {s1, t1}}};
    const int indices[6] = {0, 1, 2, 1, 3, 2};
    SDL_RenderGeometry(renderer_, sdlTexture, vertices, 4, indices, 6);
    ++counters_.geometry;
}

}  // namespace engine
