// One physics step with the wrecking ball swinging on its hinge, pulled down by three times
// gravity and carried in a circle by a kinematic hero, through a field of drops at constant
// density. The cost should grow linearly with the drop count: the last benchmark reports the
// ratio of the per-step times at 4,000 and 1,000 drops measured in the same run (4 is linear).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace {

using namespace engine;

std::map<int, double>& StepSeconds() {
    static std::map<int, double> seconds;
    return seconds;
}

void BM_WreckingBallStep(benchmark::State& state) {
    const int drops = static_cast<int>(state.range(0));
    Runtime runtime;
    SceneManager::SetBuildList({{"Bench", [](Scene&) {}}});
    Scene& scene = SceneManager::LoadImmediately(0, LoadSceneMode::Single);

    const float spacing = 1.2f;
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(drops))));
    const float extent = side * spacing;
    GameObject& ground = scene.CreateGameObject("Ground");
    ground.transform().set_position({extent / 2, -0.5f, extent / 2});
    ground.AddComponent<BoxCollider>().size = {extent + 4, 1, extent + 4};
    for (int i = 0; i < drops; ++i) {
        GameObject& go = scene.CreateGameObject("Drop");
        go.transform().set_position({(i % side) * spacing, 0.3f, (i / side) * spacing});
        go.AddComponent<SphereCollider>().radius = 0.25f;
        go.AddComponent<Rigidbody>().mass = 1;
    }

    // The hero carries the hinge; the ball hangs 1.5 m below it and skims the drops.
    GameObject& hero = scene.CreateGameObject("Hero");
    const Vector3 centre{extent / 2, 0.0f, extent / 2};
    hero.transform().set_position(centre);
    auto& heroBody = hero.AddComponent<Rigidbody>();
    heroBody.isKinematic = true;
    GameObject& ballGo = scene.CreateGameObject("Ball", &hero.transform());
    ballGo.transform().set_localPosition({1.5f, 2.0f, 0.0f});
    ballGo.AddComponent<SphereCollider>().radius = 0.5f;
    auto& ball = ballGo.AddComponent<Rigidbody>();
    ball.mass = 50.0f;
    ball.maxAngularVelocity = 50.0f;
    auto& hinge = ballGo.AddComponent<HingeJoint>();
    hinge.connectedBody = &heroBody;
    hinge.anchor = {-1.5f, 0.0f, 0.0f};
    hinge.axis = {0.0f, 0.0f, 1.0f};
    hinge.autoConfigureConnectedAnchor = false;
    hinge.connectedAnchor = {0.0f, 2.0f, 0.0f};
    const Vector3 extraPull = Vector3{0.0f, -9.81f, 0.0f} * 3.0f;

    PhysicsWorld& world = PhysicsWorld::Current();
    float angle = 0.0f;
    const float radius = extent / 3;
    auto step = [&] {
        angle += 0.02f;
        hero.transform().set_position(centre + Vector3{std::cos(angle) * radius, 0.0f, std::sin(angle) * radius});
        ball.AddForce(extraPull, ForceMode::Acceleration);
        world.Simulate(0.02f);
    };
    for (int i = 0; i < 100; ++i) step();
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        step();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    StepSeconds()[drops] = seconds / static_cast<double>(state.iterations());
    state.counters["colliders"] = static_cast<double>(world.colliderCount());
    state.counters["per_drop_ns"] = benchmark::Counter(static_cast<double>(drops) * static_cast<double>(state.iterations()),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The per-step time at 4,000 drops over that at 1,000, from the two runs above.
void BM_WreckingBallGrowth(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(StepSeconds().size());
    const auto& s = StepSeconds();
    if (s.count(1000) && s.count(4000) && s.at(1000) > 0.0) state.counters["ratio_4000_to_1000"] = s.at(4000) / s.at(1000);
}

BENCHMARK(BM_WreckingBallStep)->Arg(1000)->Arg(4000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WreckingBallGrowth)->Iterations(1);

}  // namespace
