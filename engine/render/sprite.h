#pragma once
// A picture on screen: an image file or a frame of a loaded sprite sheet. Its content size
// is the picture's size in design units; colour and opacity tint it.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/actions.h"
#include "engine/core/node.h"
#include "engine/render/sprite_frame.h"

namespace engine {

class Sprite : public Node {
  public:
    // Null when the file cannot be read or the frame is not loaded.
    static std::shared_ptr<Sprite> Create(const std::string& imagePath);
    static std::shared_ptr<Sprite> CreateWithFrameName(const std::string& frameName);
    static std::shared_ptr<Sprite> CreateWithFrame(std::shared_ptr<const SpriteFrame> frame);
    static std::shared_ptr<Sprite> CreateWithTexture(std::shared_ptr<Texture> texture);
    Sprite() = default;

    // A new picture; the content size follows it. A null frame is ignored.
    void SetFrame(std::shared_ptr<const SpriteFrame> frame);
    bool SetFrameName(const std::string& frameName);
    bool SetImageFile(const std::string& imagePath);
    const std::shared_ptr<const SpriteFrame>& GetFrame() const { return frame_; }

    void ShowFrame(const std::shared_ptr<const Frame>& frame) override;
    void Draw(Canvas& canvas, const DrawState& state) override;

  private:
    std::shared_ptr<const SpriteFrame> frame_;
};

// Frame animations for Animate: over frames of loaded sheets, or over whole image files
// (the two-frame stage animations). Null when any picture is missing.
std::shared_ptr<Animate> CreateFrameAnimation(const std::vector<std::string>& frameNames,
                                              float delayPerFrame);
std::shared_ptr<Animate> CreateFileAnimation(const std::vector<std::string>& imagePaths, float delayPerFrame);

}  // namespace engine
