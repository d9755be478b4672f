/*
 * Builds checked, immutable picture frames over shared textures. The whole-texture and image-file
 * factories both end in the rectangle factory, which does the validation, so a null texture from
 * the cache comes out as a null frame.
 */
#include "engine/render/sprite_frame.h"

#include "engine/render/renderer.h"
#include "engine/render/texture_cache.h"

namespace engine {

// size_ is computed from scale_, which works because scale_ is declared first: 100x60 pixels at
// scale 2 give 50x30 units.
SpriteFrame::SpriteFrame(std::shared_ptr<Texture> texture, SDL_Rect pixels, float scale, std::string name)
    : texture_(std::move(texture)),
      pixels_(pixels),
      scale_(scale > 0 ? scale : 1),
      size_(static_cast<float>(pixels.w) / scale_, static_cast<float>(pixels.h) / scale_),
      name_(std::move(name)) {}

std::shared_ptr<SpriteFrame> SpriteFrame::Create(std::shared_ptr<Texture> texture, SDL_Rect pixels,
                                                 float scale, std::string name) {
    // Compared by subtraction: a sheet's numbers may be anything, and their sum may not fit.
    if (!texture || !(scale > 0) || pixels.x < 0 || pixels.y < 0 || pixels.w <= 0 || pixels.h <= 0 ||
        pixels.w > texture->GetPixelWidth() - pixels.x || pixels.h > texture->GetPixelHeight() - pixels.y) {
        return nullptr;
    }
    return std::make_shared<SpriteFrame>(std::move(texture), pixels, scale, std::move(name));
}

std::shared_ptr<SpriteFrame> SpriteFrame::Create(std::shared_ptr<Texture> texture) {
    if (!texture) return nullptr;
    SDL_Rect whole{0, 0, texture->GetPixelWidth(), texture->GetPixelHeight()};
    // Copied before the texture is moved away in the next call.
    std::string name = texture->GetPath();
    return Create(std::move(texture), whole, Renderer::GetContentScale(), name);
}

std::shared_ptr<SpriteFrame> SpriteFrame::FromImageFile(const std::string& path) {
    return Create(TextureCache::Get().Load(path));
}

}  // namespace engine
