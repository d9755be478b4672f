#pragma once
// The first scene: the logo on white while the game loads, then the title. The loading
// starts as soon as the logo has been drawn once, and the title follows when the logo has
// been up for a tenth of a second or the loading is done, whichever comes later.
#include <memory>
#include <vector>

#include "engine/core/scene.h"
#include "engine/render/texture.h"

class Logo : public engine::LayerColor {
  public:
    static std::shared_ptr<engine::Scene> scene();
    static std::shared_ptr<Logo> create();
    Logo();

    static constexpr const char* kPicture = "images/logo.png";

    // Loads the catalogue, the sound and the interface sheet and selects save slot 0; once.
    void Load();
    // Loads (when not done yet) and moves on to the title.
    void GotoTitle();

  private:
    bool init();
    void Step(float dt);
    // Puts the title's pictures on the renderer while the logo is up, so that the title's
    // first frame only draws them; held until the title has taken them.
    void PrepareTitle();

    int frames = 0;
    float shownFor = 0;
    bool loaded = false;
    std::vector<engine::TexturePtr> titlePictures;
};
