/*
 * Draws scenes to the window and turns frames into image files. DrawScene is the common path:
 * BeginWindowFrame resets the SDL state, clears and builds the canvas, then the scene visits it.
 * RenderFrame presents the result, while ReadLastFrame reads it back for SaveLastFrame, which
 * hands the surface to SaveSurfaceImage and frees it. The current renderer and the content scale
 * are process-wide values kept in function statics.
 */
#include "engine/render/renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

Renderer*& CurrentRenderer() {
    static Renderer* current = nullptr;
    return current;
}

float& ContentScale() {
    // Picture pixels per design unit: at 2, an image 200 pixels wide is 100 units wide.
    static float scale = 2;
    return scale;
}

bool IsJpegPath(const std::string& path) {
    size_t dot = path.find_last_of('.');
    if (dot == std::string::npos) return false;
    std::string extension = path.substr(dot + 1);
    // The cast to unsigned char matters: std::tolower is undefined for negative values, which a
    // plain char may hold for non-ASCII bytes.
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension == "jpg" || extension == "jpeg";
}

std::string BaseName(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer) : renderer_(renderer) {
    CurrentRenderer() = this;
}

// Textures are released while the SDL renderer still exists. The two comparisons keep an older
// Renderer's destruction from clearing a newer one that has taken its place.
Renderer::~Renderer() {
    Texture::ReleaseAll(renderer_);
    if (CurrentRenderer() == this) CurrentRenderer() = nullptr;
    if (Director::Get().GetFrameRenderer() == this) Director::Get().SetFrameRenderer(nullptr);
}

Renderer* Renderer::Current() {
    return CurrentRenderer();
}

void Renderer::SetContentScale(float scale) {
    if (scale > 0) ContentScale() = scale;
}

float Renderer::GetContentScale() {
    return ContentScale();
}

// Combines view scale and pixel density. With 2000 output pixels over a frame width of 1000,
// density is 2, and a view scale of 1.5 gives 3 pixels per unit. For a viewport top of 10 and a
// design height of 600, design y = 0 maps to 20 + 1800 = 1820 and y = 600 to 20.
RenderCanvas Renderer::BeginWindowFrame() {
    const Director& director = Director::Get();
    int outputWidth = 0, outputHeight = 0;
    SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
    // The window may have more pixels than points (high density screens).
    Size frame = director.GetFrameSize();
    float density = frame.width > 0 && outputWidth > 0 ? static_cast<float>(outputWidth) / frame.width : 1;
    Rect viewport = director.GetViewportPixels();
    float scale = director.GetViewScale() * density;
    float x = viewport.MinX() * density, y = viewport.MinY() * density;
    float designHeight = director.GetDesignSize().height;
    AffineTransform designToPixels{scale, 0, 0, -scale, x, y + designHeight * scale};

    // The target is reset first because the viewport and clip calls act on whichever target is
    // current.
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    // Bars stay black: nothing is drawn outside the design area.
    SDL_Rect clip{static_cast<int>(std::round(x)), static_cast<int>(std::round(y)),
                  static_cast<int>(std::round(viewport.size.width * density)),
                  static_cast<int>(std::round(viewport.size.height * density))};
    SDL_Rect output{0, 0, outputWidth, outputHeight}, visible{};
    // The clip is cut to the output area; if the two do not overlap, clipping stays off as reset
    // above.
    if (SDL_IntersectRect(&clip, &output, &visible)) SDL_RenderSetClipRect(renderer_, &visible);
    return RenderCanvas(renderer_, designToPixels, scale);
}

void Renderer::DrawScene(Scene& scene) {
    RenderCanvas canvas = BeginWindowFrame();
    scene.Visit(canvas, DrawState{});
    // Lifts the viewport clip so it does not affect later drawing on this renderer. The counters
    // are replaced here, so reading a frame back updates them too.
    SDL_RenderSetClipRect(renderer_, nullptr);
    lastCounters_ = canvas.GetCounters();
}

void Renderer::RenderFrame(Scene& scene) {
    DrawScene(scene);
    SDL_RenderPresent(renderer_);
}

SDL_Surface* Renderer::ReadLastFrame() {
    Scene* scene = Director::Get().GetRunningScene();
    if (scene == nullptr) return nullptr;
    // Drawn again because SDL treats the back buffer as invalid after a present. This drawing is
    // read back without being presented.
    DrawScene(*scene);
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) return nullptr;
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) !=
        0) {
        Log("Cannot read back the frame: %s", SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return surface;
}

bool Renderer::SaveLastFrame(const std::string& path) {
    SDL_Surface* surface = ReadLastFrame();
    if (surface == nullptr) {
        Log("No frame to save to %s", path.c_str());
        return false;
    }
    bool saved = SaveSurfaceImage(surface, path);
    SDL_FreeSurface(surface);
    return saved;
}

bool SaveSurfaceImage(SDL_Surface* surface, const std::string& path) {
    if (surface == nullptr) return false;
    // Works on a converted copy, so the caller's surface keeps its alpha. RGBA32 fixes the byte
    // order in memory as red, green, blue, alpha, which the indexing below relies on.
    SDL_Surface* flat = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (flat == nullptr) {
        Log("Cannot save %s: %s", path.c_str(), SDL_GetError());
        return false;
    }
    // Over black, as the picture looks on screen; JPEG has no alpha and PNG viewers would
    // otherwise show what lies behind.
    for (int y = 0; y < flat->h; ++y) {
        uint8_t* row = static_cast<uint8_t*>(flat->pixels) + y * flat->pitch;
        for (int x = 0; x < flat->w; ++x) {
            uint8_t* p = row + x * 4;
            // Adding 127 rounds to nearest: 200 at alpha 128 gives (25600 + 127) / 255 = 100.
            // Alpha must be overwritten after this loop, since each channel multiplies by it.
            for (int c = 0; c < 3; ++c) p[c] = static_cast<uint8_t>((p[c] * p[3] + 127) / 255);
            p[3] = 255;
        }
    }
    bool jpeg = IsJpegPath(path);
    // Drops any older SDL error, so the message logged on failure does not come from an earlier
    // call.
    SDL_ClearError();
    bool saved = AtomicReplace(path, ".tmp-" + BaseName(path), [&](std::FILE* file) {
        // SDL_FALSE leaves the FILE open when the stream closes, as it was handed in by
        // AtomicReplace. The savers get 0 for the same reason: the stream is closed once, below,
        // whether or not encoding worked.
        SDL_RWops* stream = SDL_RWFromFP(file, SDL_FALSE);
        if (stream == nullptr) return false;
        int result = jpeg ? IMG_SaveJPG_RW(flat, stream, 0, 90) : IMG_SavePNG_RW(flat, stream, 0);
        SDL_RWclose(stream);
        return result == 0;
    });
    SDL_FreeSurface(flat);
    if (!saved) Log("Cannot save %s: %s", path.c_str(), IMG_GetError());
    return saved;
}

}  // namespace engine
