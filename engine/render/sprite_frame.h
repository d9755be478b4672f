#pragma once
// A rectangle of a texture shown as one picture: a frame of a sprite sheet or a whole
// image file. Its size in design units is its pixel size divided by its content scale.
#include <SDL.h>

#include <memory>
#include <string>

#include "engine/core/frame.h"
#include "engine/render/texture.h"

namespace engine {

class SpriteFrame : public Frame {
  public:
    // `pixels` must lie inside the texture; `scale` is pixels per design unit (> 0).
    static std::shared_ptr<SpriteFrame> Create(std::shared_ptr<Texture> texture, SDL_Rect pixels, float scale,
                                               std::string name = "");
    // The whole texture at the renderer's content scale for image files.
    static std::shared_ptr<SpriteFrame> Create(std::shared_ptr<Texture> texture);
    // The whole picture of an image file (through the texture cache); null when unreadable.
    static std::shared_ptr<SpriteFrame> FromImageFile(const std::string& path);

    SpriteFrame(std::shared_ptr<Texture> texture, SDL_Rect pixels, float scale, std::string name);

    Size GetSize() const override { return size_; }
    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    const SDL_Rect& GetPixelRect() const { return pixels_; }
    float GetScale() const { return scale_; }
    const std::string& GetName() const { return name_; }

  private:
    std::shared_ptr<Texture> texture_;
    SDL_Rect pixels_;
    float scale_;
    Size size_;
    std::string name_;
};

}  // namespace engine
