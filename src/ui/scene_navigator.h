#pragma once
// How a screen or an event leaves for another scene without knowing the scenes: it names
// where the player goes, and the scene flow above it (SceneManager, which the launch installs
// with InstallSceneNavigator) makes the switch at the end of the frame.
#include <memory>

class SceneNavigator {
  public:
    virtual ~SceneNavigator() = default;

    // The navigator in force. Until one is installed, every way out answers false and the
    // player stays where they are.
    static SceneNavigator& Get();
    // Puts `navigator` in force; null takes it away again.
    static void Install(std::shared_ptr<SceneNavigator> navigator);

    // Each answers false when the scene could not be made: the player stays where they are.
    virtual bool ToTitle() = 0;
    // The gallery of the endings reached.
    virtual bool ToEndings() = 0;
};
