// One physics step over a field of resting and falling drops with trigger areas among them.
// The field grows with the drop count at constant density, so a step should cost about the same
// per drop at 1,000, 4,000 and 16,000.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace {

using namespace engine;

class EnterCounter : public Behaviour {
public:
    long enters = 0;
    void OnTriggerEnter(Collider&) override { ++enters; }
};

void BM_PhysicsStep(benchmark::State& state) {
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

    // One trigger area (a collector or payment zone) per 16 drops, on a grid of its own over the
    // field, so that as many drops meet an area at every size.
    const int areas = drops / 16;
    const int areaSide = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(areas))));
    const float areaStride = extent / static_cast<float>(std::max(areaSide, 1));
    for (int i = 0; i < areas; ++i) {
        GameObject& go = scene.CreateGameObject("Area");
        go.transform().set_position({(static_cast<float>(i % areaSide) + 0.5f) * areaStride, 0.5f,
                                     (static_cast<float>(i / areaSide) + 0.5f) * areaStride});
        auto& box = go.AddComponent<BoxCollider>();
        box.isTrigger = true;
        box.size = {3, 1, 3};
        go.AddComponent<EnterCounter>();
    }
    for (int i = 0; i < drops; ++i) {
        GameObject& go = scene.CreateGameObject("Drop");
        // A quarter of the drops fall from above, the rest start near the ground.
        float y = i % 4 == 0 ? 2.0f + (i % 7) * 0.5f : 0.3f;
        go.transform().set_position({(i % side) * spacing, y, (i / side) * spacing});
        go.AddComponent<SphereCollider>().radius = 0.25f;
        go.AddComponent<Rigidbody>().mass = 1;
    }

    std::vector<Rigidbody*> bodies;
    for (const auto& root : scene.roots())
        if (auto* body = root->GetComponent<Rigidbody>()) bodies.push_back(body);

    // Like a machine dropping its output: every step one drop in 50 is put back 2 m up, so that
    // overlaps keep starting and ending at a steady rate.
    PhysicsWorld& world = PhysicsWorld::Current();
    std::size_t next = 0;
    auto respawn = [&] {
        for (std::size_t k = 0; k < bodies.size() / 50; ++k, next = (next + 1) % bodies.size()) {
            Transform& t = bodies[next]->transform();
            Vector3 p = t.position();
            t.set_position({p.x, 2.0f, p.z});
            bodies[next]->set_velocity({});
        }
    };
    for (int i = 0; i < 100; ++i) {
        respawn();
        world.Simulate(0.02f);
    }
    double pairs = 0;
    for (auto _ : state) {
        respawn();
        world.Simulate(0.02f);
        pairs += static_cast<double>(world.overlappingPairs());
    }
    state.counters["colliders"] = static_cast<double>(world.colliderCount());
    state.counters["pairs"] = pairs / static_cast<double>(state.iterations());
    state.counters["pairs_per_drop"] = pairs / static_cast<double>(state.iterations()) / drops;
    state.counters["per_drop_ns"] = benchmark::Counter(static_cast<double>(drops) * static_cast<double>(state.iterations()),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_PhysicsStep)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMicrosecond);

}  // namespace
