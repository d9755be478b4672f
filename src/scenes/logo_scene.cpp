#include "scenes/logo_scene.h"

#include <algorithm>

#include "content/game_state.h"
#include "content/sprite_sheet_hooks.h"
#include "engine/core/director.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture_cache.h"
#include "scenes/scene_manager.h"
#include "sound/game_sound.h"
#include "ui/creation.h"

namespace {
constexpr float kLogoSeconds = 0.1f;
// A step scheduled while the scene is built first runs before the scene is drawn; the
// second runs after the logo is on screen.
constexpr int kFramesBeforeLoading = 2;
}  // namespace

std::shared_ptr<engine::Scene> Logo::scene() {
    auto layer = create();
    if (!layer) return nullptr;
    auto scene = engine::Scene::Create();
    scene->AddChild(layer);
    return scene;
}

std::shared_ptr<Logo> Logo::create() {
    auto layer = std::make_shared<Logo>();
    return layer->init() ? layer : nullptr;
}

Logo::Logo() : engine::LayerColor({255, 255, 255, 255}) {}

bool Logo::init() {
    engine::Size screen = engine::Director::Get().GetVisibleSize();
    CreateSprite(this, kPicture, screen.width / 2, screen.height / 2);
    Schedule([this](float dt) { Step(dt); });
    return true;
}

void Logo::Step(float dt) {
    // A frame's time is that of the frame before it: the first one only put the logo up.
    if (frames > 1) shownFor += dt;
    if (++frames >= kFramesBeforeLoading) Load();
    if (frames == kFramesBeforeLoading + 1) PrepareTitle();
    if (loaded && shownFor >= kLogoSeconds) {
        Unschedule();
        GotoTitle();
    }
}

void Logo::Load() {
    if (loaded) return;
    loaded = true;
    GameState& state = GameState::getInstance();
    state.Init();
    GameSound::getInstance().Init();
    GameSound::getInstance().PreloadEffect("ITEM");
    LoadSpriteSheet(state.GetResourcePath("UI_PLIST"));
    state.SetSaveSlot(0);
}

void Logo::PrepareTitle() {
    engine::Renderer* renderer = engine::Renderer::Current();
    // Runs that read pictures only when drawing them have nothing to gain.
    if (renderer == nullptr || engine::Texture::IsDecodingDeferred()) return;
    GameState& state = GameState::getInstance();
    for (const char* id : {"TITLE_BACK", "TITLE", "OK_BUTTON", "SHARE"}) {
        const ResourceData& picture = state.GetResource(id);
        engine::TexturePtr texture;
        if (picture.isFrame) {
            if (auto frame = engine::SpriteFrameCache::Get().GetFrame(picture.path))
                texture = frame->GetTexture();
        } else if (!picture.path.empty()) {
            texture = engine::TextureCache::Get().Load(picture.path);
        }
        if (texture == nullptr ||
            std::find(titlePictures.begin(), titlePictures.end(), texture) != titlePictures.end())
            continue;
        texture->Acquire(renderer->GetSdlRenderer());
        titlePictures.push_back(texture);
    }
}

void Logo::GotoTitle() {
    Load();
    SceneManager::getInstance().NextScene(SCENE_TITLE, EFFECT_NONE, 0.5f);
}
