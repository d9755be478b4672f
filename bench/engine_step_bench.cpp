// One Director::Step over a scene of 2,000 nodes, each with a running action, in
// nanoseconds per node per frame. No renderer: this is the cost of the scene graph,
// the scheduler and the actions alone.
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/core/actions.h"
#include "engine/core/director.h"
#include "engine/core/scene.h"

using namespace engine;

static void BM_StepTwoThousandNodes(benchmark::State& state) {
    constexpr int kNodes = 2000;
    Director::Reset();
    auto scene = Scene::Create();
    for (int i = 0; i < kNodes; ++i) {
        auto node = Node::Create();
        node->SetPosition(static_cast<float>(i % 640), static_cast<float>(i % 1136));
        // A mix like the stage's: blinking, drifting and two-step animations.
        switch (i % 3) {
            case 0:
                node->RunAction(
                    RepeatForever::Create(Sequence::Create({FadeOut::Create(0.25f), FadeIn::Create(0.25f)})));
                break;
            case 1:
                node->RunAction(RepeatForever::Create(
                    Sequence::Create({MoveBy::Create(1, {10, 0}), MoveBy::Create(1, {-10, 0})})));
                break;
            default:
                node->RunAction(RepeatForever::Create(Sequence::Create(
                    {DelayTime::Create(0.5f), Hide::Create(), DelayTime::Create(0.5f), Show::Create()})));
                break;
        }
        scene->AddChild(node, i % 7);
    }
    Director::Get().RunWithScene(scene);
    double seconds = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        Director::Get().Step(1.0f / 60);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++frames;
    }
    state.counters["value"] = seconds * 1e9 / static_cast<double>(frames) / kNodes;
    state.SetLabel("ns/node/frame");
    scene.reset();
    Director::Reset();
}
BENCHMARK(BM_StepTwoThousandNodes)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
