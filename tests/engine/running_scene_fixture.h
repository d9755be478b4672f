#pragma once
// A fresh director running one empty scene, stepped by whole 1/60 s frames.
#include <gtest/gtest.h>

#include "engine/core/director.h"
#include "engine/core/scene.h"

class RunningSceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Director::Reset();
        scene_ = engine::Scene::Create();
        engine::Director::Get().RunWithScene(scene_);
    }
    void TearDown() override {
        scene_.reset();
        engine::Director::Reset();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Director::Get().Step(1.0f / 60.0f);
    }
    std::shared_ptr<engine::Scene> scene_;
};
