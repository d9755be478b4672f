#pragma once
// An off-screen picture: nodes are drawn into it as they would be on screen, and it can
// be read back and saved. As a node it shows its picture in its content box.
#include <SDL.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/node.h"
#include "engine/render/texture.h"

namespace engine {

class RenderTexture : public Node {
  public:
    // `width` x `height` design units, at the view scale in pixels; null without a
    // renderer or when the target cannot be made.
    static std::shared_ptr<RenderTexture> Create(int width, int height);
    RenderTexture() = default;
    ~RenderTexture() override;

    void Clear(Color4B color);
    // Draws `node` and its subtree with their world transforms, so that the design point
    // `origin` lands at the picture's bottom-left corner. False without a renderer.
    bool Render(Node& node, Vec2 origin = {});
    // On by default. Off, Render leaves the picture as it is (cleared) and still succeeds
    // (its pixels are made only when read):
    // for runs that draw nothing (the bot), where a shared screenshot would otherwise
    // decode every picture on the screen; saving and its callback go on as usual.
    static void SetContentDrawing(bool draws);

    // The pixels as an RGBA32 surface (the caller frees it), or null.
    SDL_Surface* ReadPixels() const;
    // Writes the picture (PNG, or JPEG for ".jpg"/".jpeg", alpha flattened over black).
    // A relative path is in the writable directory. The callback runs on the next frame,
    // on the main thread, with the full path and whether the file was written; the
    // render texture stays alive until then.
    using SaveCallback = std::function<void(RenderTexture& target, const std::string& fullPath, bool saved)>;
    bool SaveToFile(const std::string& path, SaveCallback callback = nullptr);

    int GetPixelWidth() const { return pixelWidth_; }
    int GetPixelHeight() const { return pixelHeight_; }
    void Draw(Canvas& canvas, const DrawState& state) override;

  private:
    bool Init(int width, int height);
    bool SavePixels(const std::string& fullPath) const;
    // The pixels, made (filled with the cleared colour) when first needed.
    SDL_Texture* Target() const;
    void Fill(SDL_Texture* target, Color4B color) const;
    mutable std::shared_ptr<Texture> target_;
    SDL_Renderer* owner_ = nullptr;
    int pixelWidth_ = 0;
    int pixelHeight_ = 0;
    float pixelsPerUnit_ = 1;
    // What the picture holds when nothing has been drawn into it since it was cleared.
    bool drawn_ = false;
    Color4B cleared_{0, 0, 0, 0};
};

}  // namespace engine
