#pragma once
// Draws the director's frames over an SDL_Renderer that the application owns. The design
// area goes into the director's viewport at the view scale, with black bars around it.
// Destroy the Renderer before the SDL_Renderer: it takes its textures down with it.
#include <SDL.h>

#include <string>

#include "engine/core/director.h"
#include "engine/core/scene.h"
#include "engine/render/render_canvas.h"

namespace engine {

class Renderer : public FrameRenderer {
  public:
    // Becomes the current renderer until it is destroyed or another is made.
    explicit Renderer(SDL_Renderer* renderer);
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // The renderer textures, labels and render targets draw with; null when none exists.
    static Renderer* Current();
    SDL_Renderer* GetSdlRenderer() const { return renderer_; }

    // Clears to black, draws the scene into the viewport and presents.
    void RenderFrame(Scene& scene) override;
    // Draws the running scene again as the last frame showed it (nothing changes between
    // frames but through Director::Step) and writes it as PNG or JPEG, by the extension,
    // with alpha flattened over black. False (logged) when there is nothing to save.
    bool SaveLastFrame(const std::string& path);
    // The same frame's pixels as an RGBA32 surface the caller frees; null without a scene.
    SDL_Surface* ReadLastFrame();

    // Picture pixels per design unit of image files (not sheets, which carry their own).
    static void SetContentScale(float scale);
    static float GetContentScale();

    // Draw calls of the last frame, by path.
    const RenderCanvas::Counters& GetLastFrameCounters() const { return lastCounters_; }

  private:
    // The canvas for the window: design space to output pixels, clipped to the viewport.
    RenderCanvas BeginWindowFrame();
    void DrawScene(Scene& scene);

    SDL_Renderer* renderer_;
    RenderCanvas::Counters lastCounters_;
};

// Writes an RGBA32 surface as PNG or JPEG by the path's extension (".jpg"/".jpeg" for JPEG,
// anything else PNG), flattening alpha over black, through a temporary file so that a
// failed write leaves the old file. False (logged) on failure.
bool SaveSurfaceImage(SDL_Surface* surface, const std::string& path);

}  // namespace engine
