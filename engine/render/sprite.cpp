/*
 * Shows a sprite frame as a node and builds frame-by-frame animations. Every way of making a
 * sprite ends in CreateWithFrame, and every change of picture ends in SetFrame, which keeps the
 * node's content size in step with the frame. Draw then maps the frame's pixel rectangle onto that
 * content box.
 */
#include "engine/render/sprite.h"

#include "engine/render/render_canvas.h"
#include "engine/render/sprite_frame_cache.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(const std::string& imagePath) {
    return CreateWithFrame(SpriteFrame::FromImageFile(imagePath));
}

std::shared_ptr<Sprite> Sprite::CreateWithFrameName(const std::string& frameName) {
    return CreateWithFrame(SpriteFrameCache::Get().GetFrame(frameName));
}

// Failed lookups and unreadable files arrive here as null, so the other factories need no checks
// of their own.
std::shared_ptr<Sprite> Sprite::CreateWithFrame(std::shared_ptr<const SpriteFrame> frame) {
    if (!frame) return nullptr;
    auto sprite = std::make_shared<Sprite>();
    sprite->SetFrame(std::move(frame));
    return sprite;
}

std::shared_ptr<Sprite> Sprite::CreateWithTexture(std::shared_ptr<Texture> texture) {
    return CreateWithFrame(SpriteFrame::Create(std::move(texture)));
}

void Sprite::SetFrame(std::shared_ptr<const SpriteFrame> frame) {
    if (!frame) return;
    frame_ = std::move(frame);
    Node::SetContentSize(frame_->GetSize());
}

bool Sprite::SetFrameName(const std::string& frameName) {
    auto frame = SpriteFrameCache::Get().GetFrame(frameName);
    // Passed as a copy, not moved, because the result below still tests it. On an unknown name the
    // sprite keeps its old picture and the call returns false.
    SetFrame(frame);
    return frame != nullptr;
}

bool Sprite::SetImageFile(const std::string& imagePath) {
    auto frame = SpriteFrame::FromImageFile(imagePath);
    SetFrame(frame);
    return frame != nullptr;
}

void Sprite::ShowFrame(const std::shared_ptr<const Frame>& frame) {
    // A frame of another kind casts to null, which SetFrame ignores.
    SetFrame(std::dynamic_pointer_cast<const SpriteFrame>(frame));
}

void Sprite::Draw(Canvas& canvas, const DrawState& state) {
    // Only a RenderCanvas can draw textures; on any other canvas the sprite draws nothing.
    auto* target = dynamic_cast<RenderCanvas*>(&canvas);
    if (target == nullptr || !frame_) return;
    Size size = GetContentSize();
    // The source rectangle is in texture pixels, the destination in the node's own design units.
    target->DrawTexture(state.transform, *frame_->GetTexture(), frame_->GetPixelRect(),
                        {0, 0, size.width, size.height}, Color4B(state.color, state.opacity), IsFlippedX());
}

namespace {
// `find` is a plain function pointer, so the lambdas passed in must not capture anything. One
// missing picture abandons the whole animation, and so does an empty list.
std::shared_ptr<Animate> Animation(const std::vector<std::string>& names, float delay,
                                   std::shared_ptr<const SpriteFrame> (*find)(const std::string&)) {
    if (names.empty()) return nullptr;
    std::vector<std::shared_ptr<const Frame>> frames;
    for (const std::string& name : names) {
        auto frame = find(name);
        if (!frame) return nullptr;
        frames.push_back(std::move(frame));
    }
    return Animate::Create(std::move(frames), delay);
}
}  // namespace

std::shared_ptr<Animate> CreateFrameAnimation(const std::vector<std::string>& frameNames,
                                              float delayPerFrame) {
    return Animation(frameNames, delayPerFrame,
                     [](const std::string& name) { return SpriteFrameCache::Get().GetFrame(name); });
}

std::shared_ptr<Animate> CreateFileAnimation(const std::vector<std::string>& imagePaths,
                                             float delayPerFrame) {
    return Animation(imagePaths, delayPerFrame, [](const std::string& path) {
        // The explicit conversion to a pointer to const gives the lambda the exact return type
        // that `find` requires.
        return std::shared_ptr<const SpriteFrame>(SpriteFrame::FromImageFile(path));
    });
}

}  // namespace engine
