/*
 * Checks the scene manager at its edges: ids without a scene, a pop with nothing pushed, and
 * parameter indexes out of range. The manager is a shared singleton, so the fixture resets it
 * before and after each case, and it collects the log so that refusals can be counted. Cases that
 * need a running scene make their own driver and run an empty scene in it.
 */
#include "scenes/scene_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/director.h"
#include "engine/core/scene.h"
#include "support/driver.h"

namespace {

class SceneManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SceneManager::Reset();
        engine::SetLogSink([this](const std::string& line) { log_.push_back(line); });
    }
    void TearDown() override {
        // The sink captures this fixture, so it has to go before the fixture does; a line logged
        // later would otherwise be written into a destroyed log_.
        engine::SetLogSink(nullptr);
        SceneManager::Reset();
    }
    // Counts lines equal to the whole text; a line that merely contains it does not count.
    int Count(const std::string& line) const {
        int n = 0;
        for (const auto& logged : log_) n += logged == line;
        return n;
    }
    std::vector<std::string> log_;
};

TEST_F(SceneManagerTest, AnUnknownSceneLeavesThePlayerWhereTheyAre) {
    kalvexa_test::TestDriver driver;
    auto current = engine::Scene::Create();
    driver.Run(current);
    SceneManager& manager = SceneManager::getInstance();

    for (int id : {-1, 7, 100}) {
        EXPECT_FALSE(manager.NextScene(static_cast<SceneID>(id)));
        EXPECT_FALSE(manager.PushScene(static_cast<SceneID>(id)));
    }
    driver.Step(2);

    EXPECT_EQ(engine::Director::Get().GetRunningScene(), current.get());
    // Three ids, each tried with NextScene and with PushScene, give 3 x 2 = 6 refusals.
    EXPECT_EQ(Count("Scene create Failed!"), 6);
    // No blocker was left on the scene that stays: it can still be played.
    EXPECT_TRUE(current->GetChildren().empty());
    EXPECT_EQ(manager.GetPushDepth(), 0);
}

TEST_F(SceneManagerTest, PopWithoutAPushedSceneDoesNothing) {
    kalvexa_test::TestDriver driver;
    auto current = engine::Scene::Create();
    driver.Run(current);
    SceneManager::getInstance().PopScene();
    driver.Step(1);
    EXPECT_EQ(engine::Director::Get().GetRunningScene(), current.get());
    EXPECT_EQ(SceneManager::getInstance().GetPushDepth(), 0);
}

TEST_F(SceneManagerTest, ParametersOutsideTheFourReadAsNothing) {
    SceneManager& manager = SceneManager::getInstance();
    int a = 0, b = 0;
    // Four values fill indexes 0 to 3, so 4 and -1 are the nearest indexes outside on either side.
    manager.SetNumberParameter(11, 22, 33, 44);
    manager.SetPointerParameter(&a, &b, nullptr, &a);
    manager.SetStringParameter("one", "two");
    manager.SetStringParameter("uno");

    EXPECT_EQ(manager.GetNumberParameter(0), 11);
    EXPECT_EQ(manager.GetNumberParameter(3), 44);
    EXPECT_EQ(manager.GetNumberParameter(4), 0);
    EXPECT_EQ(manager.GetNumberParameter(-1), 0);
    EXPECT_EQ(manager.GetPointerParameter(1), &b);
    EXPECT_EQ(manager.GetPointerParameter(4), nullptr);
    // Setting fewer strings keeps the later ones.
    EXPECT_EQ(manager.GetStringParameter(0), "uno");
    EXPECT_EQ(manager.GetStringParameter(1), "two");
    EXPECT_EQ(manager.GetStringParameter(-1), "");
}

}  // namespace
