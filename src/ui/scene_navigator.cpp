#include "ui/scene_navigator.h"

#include "engine/base/log.h"

namespace {

// A screen asked to leave before the launch put the scene flow in place: nothing happens,
// and the log says why.
class NowhereToGo : public SceneNavigator {
  public:
    bool ToTitle() override { return Refuse("the title"); }
    bool ToEndings() override { return Refuse("the endings"); }

  private:
    static bool Refuse(const char* where) {
        engine::Log("No scene flow to leave for %s", where);
        return false;
    }
};

std::shared_ptr<SceneNavigator>& Installed() {
    static std::shared_ptr<SceneNavigator> navigator;
    return navigator;
}

}  // namespace

SceneNavigator& SceneNavigator::Get() {
    static NowhereToGo nowhere;
    SceneNavigator* installed = Installed().get();
    return installed != nullptr ? *installed : nowhere;
}

void SceneNavigator::Install(std::shared_ptr<SceneNavigator> navigator) {
    Installed() = std::move(navigator);
}
