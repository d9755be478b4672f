/*
 * Runs the change from one scene to another and paints the fade over it. Begin starts the life
 * cycle of both scenes, Advance moves a clock that stops at the duration, and Finish completes the
 * hand-over. The fade derives both the visible scene and the cover's strength from that clock.
 */
#include "engine/core/transition.h"

#include <algorithm>

#include "engine/core/director.h"

namespace engine {

TransitionScene::TransitionScene(float duration, std::shared_ptr<Scene> incoming)
    : in_(std::move(incoming)), duration_(std::max(duration, 0.0f)) {}

void TransitionScene::Begin(std::shared_ptr<Scene> outgoing, bool keepOutgoing) {
    out_ = std::move(outgoing);
    keepOutgoing_ = keepOutgoing;
    OnEnter();
    if (out_) out_->OnExitTransitionDidStart();
    if (in_) in_->OnEnter();
}

void TransitionScene::Advance(float dt) {
    elapsed_ = std::min<double>(duration_, elapsed_ + static_cast<double>(dt));
}

void TransitionScene::Finish() {
    // Repeated calls must not send the exit and entry events twice.
    if (finished_) return;
    finished_ = true;
    if (out_) {
        out_->OnExit();
        if (!keepOutgoing_) out_->Cleanup();
    }
    if (in_) in_->OnEnterTransitionDidFinish();
}

std::shared_ptr<TransitionFade> TransitionFade::Create(float duration, std::shared_ptr<Scene> incoming,
                                                       Color3B color) {
    return std::make_shared<TransitionFade>(duration, std::move(incoming), color);
}

TransitionFade::TransitionFade(float duration, std::shared_ptr<Scene> incoming, Color3B color)
    : TransitionScene(duration, std::move(incoming)), color_(color) {}

uint8_t TransitionFade::GetCoverAlpha() const {
    if (duration_ <= 0) return 0;
    double half = duration_ / 2.0;
    // The cover rises to full at the midpoint and falls again. With a duration of 1, elapsed times
    // of 0.25 and 0.75 both give t = 0.5 and alpha 128.
    float t = static_cast<float>(elapsed_ < half ? elapsed_ / half : (duration_ - elapsed_) / half);
    return static_cast<uint8_t>(std::clamp(t, 0.0f, 1.0f) * 255.0f + 0.5f);
}

Scene* TransitionFade::GetShownScene() const {
    // The switch comes at the midpoint, where the cover is opaque and hides it. Without an old
    // scene the new one shows from the start.
    return (elapsed_ < duration_ / 2.0 && out_) ? out_.get() : in_.get();
}

void TransitionFade::Visit(Canvas& canvas, const DrawState& parentState) {
    if (Scene* shown = GetShownScene()) shown->Visit(canvas, parentState);
    Size size = Director::Get().GetDesignSize();
    Vec2 origin = Director::Get().GetVisibleOrigin();
    Size visible = Director::Get().GetVisibleSize();
    // The visible area can reach beyond the design area: with a design width of 1000, an origin of
    // -50 and a visible width of 1100, the cover runs from -50 to 1050.
    canvas.FillRect(parentState.transform,
                    {std::min(0.0f, origin.x), std::min(0.0f, origin.y), std::max(size.width, visible.width),
                     std::max(size.height, visible.height)},
                    {color_.r, color_.g, color_.b, GetCoverAlpha()});
}

}  // namespace engine
