#pragma once
// A picture in memory and, once drawn, on the SDL renderer. The pixels are uploaded on
// first use, so pictures can be made (and measured) before any renderer exists; a picture
// loaded from a file can be uploaded again after its renderer has gone.
#include <SDL.h>

#include <memory>
#include <string>

namespace engine {

class Texture {
  public:
    // Takes the surface. `keepPixels` keeps a copy in memory after upload so the picture
    // survives a renderer change; labels pass false and simply draw their text again.
    static std::shared_ptr<Texture> FromSurface(SDL_Surface* surface, bool keepPixels = true);
    // Reads a PNG or JPEG through the file system (content-relative or absolute); null
    // and a log line when it cannot be read. Not cached: see TextureCache.
    static std::shared_ptr<Texture> FromFile(const std::string& path);
    // The file's pixels in the textures' own format, or null; logs nothing and touches no
    // renderer, so it may run on any thread (FromFile says what went wrong).
    static SDL_Surface* DecodeFile(const std::string& path);
    // The picture of `path` from pixels DecodeFile read from it (taken); like FromFile, it
    // reads the file again when it has to upload once more.
    static std::shared_ptr<Texture> FromDecodedFile(const std::string& path, SDL_Surface* surface);
    // While on, a PNG or JPEG file is measured from its header alone and its pixels are read when
    // it is first drawn: for runs that draw almost nothing (the bot), whose start would
    // otherwise be mostly decoding pictures. A damaged picture is then found at its first
    // drawing instead of its loading. Off by default.
    static void SetDeferredDecoding(bool deferred);
    static bool IsDecodingDeferred();
    // A render target on `renderer` (RGBA), cleared to transparent black; null on failure.
    // Its pixels live only on the renderer and go with it.
    static std::shared_ptr<Texture> CreateTarget(SDL_Renderer* renderer, int width, int height);

    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    int GetPixelWidth() const { return width_; }
    int GetPixelHeight() const { return height_; }
    const std::string& GetPath() const { return path_; }

    // The SDL texture on `renderer`, uploaded when needed; null when the pixels are gone
    // (a dropped label texture) or the upload failed.
    SDL_Texture* Acquire(SDL_Renderer* renderer);
    // Destroys every upload made on `renderer`; the renderer calls it before it goes.
    static void ReleaseAll(SDL_Renderer* renderer);

  private:
    Texture() = default;
    void Release();

    std::string path_;
    SDL_Surface* surface_ = nullptr;
    bool keepPixels_ = true;
    SDL_Texture* texture_ = nullptr;
    SDL_Renderer* owner_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
