#include "ui/scene_navigator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/log.h"

namespace {

class RecordingNavigator : public SceneNavigator {
  public:
    std::vector<std::string> asked;
    bool ToTitle() override { return Ask("title"); }
    bool ToEndings() override { return Ask("endings"); }

  private:
    bool Ask(const char* where) {
        asked.push_back(where);
        return true;
    }
};

class SceneNavigatorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::SetLogSink([this](const std::string& line) { logged.push_back(line); });
    }
    void TearDown() override {
        engine::SetLogSink(nullptr);
        SceneNavigator::Install(nullptr);
    }
    std::vector<std::string> logged;
};

TEST_F(SceneNavigatorTest, TheInstalledNavigatorTakesEveryWayOut) {
    auto navigator = std::make_shared<RecordingNavigator>();
    SceneNavigator::Install(navigator);
    EXPECT_TRUE(SceneNavigator::Get().ToTitle());
    EXPECT_TRUE(SceneNavigator::Get().ToEndings());
    EXPECT_EQ(navigator->asked, (std::vector<std::string>{"title", "endings"}));
    EXPECT_TRUE(logged.empty());
}

// Before the launch puts the scene flow in place (or once it is taken away), a screen that
// asks to leave stays, is told so, and the log says why, instead of reaching for nothing.
TEST_F(SceneNavigatorTest, WithoutASceneFlowEveryWayOutStaysAndSaysWhy) {
    auto navigator = std::make_shared<RecordingNavigator>();
    SceneNavigator::Install(navigator);
    SceneNavigator::Install(nullptr);
    EXPECT_FALSE(SceneNavigator::Get().ToTitle());
    EXPECT_FALSE(SceneNavigator::Get().ToEndings());
    EXPECT_TRUE(navigator->asked.empty());
    EXPECT_EQ(logged, (std::vector<std::string>{"No scene flow to leave for the title",
                                                "No scene flow to leave for the endings"}));
}

}  // namespace
