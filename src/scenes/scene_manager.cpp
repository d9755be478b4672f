#include "scenes/scene_manager.h"

#include "engine/base/log.h"
#include "engine/core/director.h"
#include "engine/core/scene.h"
#include "engine/core/transition.h"
#include "engine/render/texture_cache.h"
#include "game/game_main.h"
#include "scenes/contract_scene.h"
#include "scenes/ending_scene.h"
#include "scenes/input_name_scene.h"
#include "scenes/system_scene.h"
#include "scenes/title_scene.h"
#include "scenes/tomb_scene.h"
#include "ui/scene_navigator.h"
#include "ui/touch_block_layer.h"

namespace {

// The holder is created on first use, and as a pointer it can be emptied by Reset and filled
// again.
std::unique_ptr<SceneManager>& Instance() {
    static std::unique_ptr<SceneManager> instance;
    return instance;
}

// Above anything a scene puts on itself (its message boxes sit at 1000).
constexpr int kSwitchBlockerZOrder = 100000;

// A scene whose screen could not be built is no scene at all: the player stays put.
std::shared_ptr<engine::Scene> InSceneOfItsOwn(const std::shared_ptr<engine::Node>& screen) {
    if (!screen) return nullptr;
    auto scene = engine::Scene::Create();
    scene->AddChild(screen);
    return scene;
}

// The scene class of each identifier; the settings scene receives the first number
// parameter.
// A scene's name says which it is to whoever looks at the running game from outside (the
// browser page's test and benchmark).
const char* SceneName(SceneID id) {
    switch (id) {
        case SCENE_TITLE:
            return "Title";
        case SCENE_SYSTEM:
            return "System";
        case SCENE_GAME_MAIN:
            return "GameMain";
        case SCENE_CONTRACT:
            return "Contract";
        case SCENE_ENDING:
            return "Ending";
        case SCENE_TOMB:
            return "Tomb";
        case SCENE_INPUT_NAME:
            return "InputName";
    }
    return "";
}

// The scene class of each identifier; the settings scene receives the first number
// parameter.
std::shared_ptr<engine::Scene> CreateScene(SceneID id, int firstNumber) {
    switch (id) {
        case SCENE_TITLE:
            return Title::scene();
        case SCENE_SYSTEM:
            return System::scene(firstNumber);
        case SCENE_GAME_MAIN:
            // GameMain::create() gives a screen rather than a scene, so it is wrapped here; the
            // other classes supply their own scene.
            return InSceneOfItsOwn(GameMain::create());
        case SCENE_CONTRACT:
            return Contract::scene();
        case SCENE_ENDING:
            return Ending::scene();
        case SCENE_TOMB:
            return Tomb::scene();
        case SCENE_INPUT_NAME:
            return InputName::scene();
    }
    // A number outside the enumeration ends up here and is treated like a scene that could not be
    // built.
    return nullptr;
}

// Asks the manager in force when a screen leaves, so it outlives any SceneManager::Reset.
class SceneManagerNavigator : public SceneNavigator {
  public:
    bool ToTitle() override { return SceneManager::getInstance().NextScene(SCENE_TITLE, EFFECT_NONE, 0.5f); }
    bool ToEndings() override {
        return SceneManager::getInstance().NextScene(SCENE_ENDING, EFFECT_NONE, 0.5f);
    }
};

}  // namespace

void InstallSceneNavigator() {
    SceneNavigator::Install(std::make_shared<SceneManagerNavigator>());
}

SceneManager& SceneManager::getInstance() {
    // The constructor is private, so std::make_unique could not call it.
    if (!Instance()) Instance().reset(new SceneManager());
    return *Instance();
}

void SceneManager::Reset() {
    // References obtained from getInstance() before this point are no longer valid.
    Instance().reset();
}

std::shared_ptr<engine::Scene> SceneManager::GetNextScene(SceneID id, ReplaceEffect effect, float duration) {
    std::shared_ptr<engine::Scene> scene = CreateScene(id, numberParams[0]);
    if (!scene) {
        engine::Log("Scene create Failed!");
        return nullptr;
    }
    scene->SetName(SceneName(id));
    if (effect == EFFECT_NONE) return scene;
    std::shared_ptr<engine::Scene> fade;
    if (effect == EFFECT_FADE) fade = engine::TransitionFade::Create(duration, scene);
    if (!fade) engine::Log("Scene Replace Effect create Failed!");
    return fade;
}

bool SceneManager::NextScene(SceneID id, ReplaceEffect effect, float duration) {
    // The next scene is built while the last one still shows its pictures: what it no
    // longer shows goes first, so the two do not meet in memory with the cache's keep too.
    engine::TextureCache::Get().ReleaseUnshown();
    std::shared_ptr<engine::Scene> next = GetNextScene(id, effect, duration);
    // Leaving before the blocker is added keeps the current screen usable after a failure.
    if (!next) return false;
    engine::Director& director = engine::Director::Get();
    // At the first switch there may be no running scene to cover. The blocker is a child of the
    // old scene, not of the new one, which therefore takes touches freely.
    if (engine::Scene* running = director.GetRunningScene()) {
        if (auto blocker = TouchBlockLayer::create({0, 0, 0, 0}))
            running->AddChild(blocker, kSwitchBlockerZOrder);
    }
    director.ReplaceScene(next);
    return true;
}

// No blocker goes on the covered scene: PopScene returns to it, and a blocker would still be lying
// there.
bool SceneManager::PushScene(SceneID id, ReplaceEffect effect, float duration) {
    std::shared_ptr<engine::Scene> next = GetNextScene(id, effect, duration);
    if (!next) return false;
    engine::Director::Get().PushScene(next);
    ++pushDepth;
    return true;
}

void SceneManager::PopScene() {
    // The count rises only after a successful push, so this check keeps the bottom scene from
    // being popped.
    if (pushDepth <= 0) return;
    engine::Director::Get().PopScene();
    --pushDepth;
}

void SceneManager::SetPointerParameter(void* p1, void* p2, void* p3, void* p4) {
    // Only the addresses are kept; whoever sets them must keep the objects alive for as long as
    // they are read.
    pointerParams = {p1, p2, p3, p4};
}

void SceneManager::SetNumberParameter(int n1, int n2, int n3, int n4) {
    numberParams = {n1, n2, n3, n4};
}

void SceneManager::SetStringParameter(const std::string& s1) {
    // The other slots keep their values: after ("a", "b"), a call with "c" alone leaves "c" and
    // "b".
    stringParams[0] = s1;
}

void SceneManager::SetStringParameter(const std::string& s1, const std::string& s2) {
    // Each longer form fills the earlier slots through the shorter one and then adds its own.
    SetStringParameter(s1);
    stringParams[1] = s2;
}

void SceneManager::SetStringParameter(const std::string& s1, const std::string& s2, const std::string& s3) {
    SetStringParameter(s1, s2);
    stringParams[2] = s3;
}

void SceneManager::SetStringParameter(const std::string& s1, const std::string& s2, const std::string& s3,
                                      const std::string& s4) {
    SetStringParameter(s1, s2, s3);
    stringParams[3] = s4;
}

int SceneManager::GetNumberParameter(int index) const {
    // The range is checked first because std::array's operator[] does not check it.
    return index >= 0 && index < kParameters ? numberParams[index] : 0;
}

void* SceneManager::GetPointerParameter(int index) const {
    return index >= 0 && index < kParameters ? pointerParams[index] : nullptr;
}

std::string SceneManager::GetStringParameter(int index) const {
    return index >= 0 && index < kParameters ? stringParams[index] : std::string();
}
