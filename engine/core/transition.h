#pragma once
// A scene that stands in while one scene gives way to another: it draws the old scene
// fading to a colour for the first half and the new one coming out of it for the second.
// The director drives it and puts the new scene in its place when it is done.
#include <memory>

#include "engine/core/scene.h"

namespace engine {

class TransitionScene : public Scene {
  public:
    TransitionScene* AsTransition() override { return this; }

    const std::shared_ptr<Scene>& GetInScene() const { return in_; }
    const std::shared_ptr<Scene>& GetOutScene() const { return out_; }
    float GetDuration() const { return duration_; }
    bool IsFinished() const { return elapsed_ >= duration_ - 1e-6; }

    // Called by the director when the transition takes the stage. A pushed scene keeps
    // the one beneath: it leaves the stage without losing its actions and callbacks.
    void Begin(std::shared_ptr<Scene> outgoing, bool keepOutgoing = false);
    void Advance(float dt);
    // Ends the old scene and tells the new one its entry transition has finished.
    void Finish();
    // Lets go of the old scene once the new one has the stage.
    void ReleaseOutScene() { out_.reset(); }

  protected:
    TransitionScene(float duration, std::shared_ptr<Scene> incoming);
    std::shared_ptr<Scene> in_;
    std::shared_ptr<Scene> out_;
    float duration_;
    double elapsed_ = 0;  // summed in double, like action time
    bool finished_ = false;
    bool keepOutgoing_ = false;
};

class TransitionFade : public TransitionScene {
  public:
    static std::shared_ptr<TransitionFade> Create(float duration, std::shared_ptr<Scene> incoming,
                                                  Color3B color = Color3B::Black());
    TransitionFade(float duration, std::shared_ptr<Scene> incoming, Color3B color);
    void Visit(Canvas& canvas, const DrawState& parentState) override;
    // 0 to 255: how much of the fade colour covers the picture now.
    uint8_t GetCoverAlpha() const;
    // Which scene is showing under the cover.
    Scene* GetShownScene() const;

  private:
    Color3B color_;
};

}  // namespace engine
