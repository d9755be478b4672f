#pragma once
// The one place that creates the game's scenes by identifier and switches to them. Every
// scene switch in the game goes through NextScene, which covers the old scene with a
// transparent blocker so that nothing is pressed while it gives way.
#include <array>
#include <memory>
#include <string>

namespace engine {
class Scene;
}

enum SceneID : int {
    SCENE_TITLE = 0,
    SCENE_SYSTEM = 1,
    SCENE_GAME_MAIN = 2,
    SCENE_CONTRACT = 3,
    SCENE_ENDING = 4,
    SCENE_TOMB = 5,
    SCENE_INPUT_NAME = 6,
};

enum ReplaceEffect : int {
    EFFECT_NONE = 0,
    EFFECT_FADE = 1,  // through black over the given duration
};

class SceneManager {
  public:
    static SceneManager& getInstance();
    // Drops the instance; the next getInstance() starts with no parameters (tests).
    static void Reset();

    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // The scene of `id`, wrapped in a fade for EFFECT_FADE. Null, with "Scene create
    // Failed!" (or "Scene Replace Effect create Failed!") logged, when it cannot be made.
    std::shared_ptr<engine::Scene> GetNextScene(SceneID id, ReplaceEffect effect, float duration);
    // Switches to the scene of `id` at the end of this frame. When the scene cannot be
    // made the player stays where they are and false is returned.
    bool NextScene(SceneID id, ReplaceEffect effect = EFFECT_NONE, float duration = 0.5f);
    // Puts the scene over the current one; PopScene goes back to it. PopScene without a
    // pushed scene does nothing.
    bool PushScene(SceneID id, ReplaceEffect effect = EFFECT_NONE, float duration = 0.5f);
    void PopScene();
    int GetPushDepth() const { return pushDepth; }

    // Values one scene leaves for the next.
    void SetPointerParameter(void* p1, void* p2, void* p3, void* p4);
    void SetNumberParameter(int n1, int n2, int n3, int n4);
    void SetStringParameter(const std::string& s1);
    void SetStringParameter(const std::string& s1, const std::string& s2);
    void SetStringParameter(const std::string& s1, const std::string& s2, const std::string& s3);
    void SetStringParameter(const std::string& s1, const std::string& s2, const std::string& s3,
                            const std::string& s4);
    // 0 (null, "") for an index outside 0 .. 3.
    int GetNumberParameter(int index) const;
    void* GetPointerParameter(int index) const;
    std::string GetStringParameter(int index) const;

  private:
    SceneManager() = default;

    static constexpr int kParameters = 4;
    int pushDepth = 0;
    std::array<void*, kParameters> pointerParams{};
    std::array<int, kParameters> numberParams{};
    std::array<std::string, kParameters> stringParams;
};

// Puts the scene manager in force as the way the screens and events below the scenes leave
// for another scene (SceneNavigator).
void InstallSceneNavigator();
