/*
 * Times Runtime::Frame on an empty scene and on a small one with behaviours and routines, and
 * reports an error if the timed frames allocate. The replaced operator new forms feed one
 * process-wide counter, which RunFrames reads around the scene load and again around the timed
 * loop. Warm-up frames run between the two readings, so one-time growth is not charged to the
 * steady frames.
 */
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"

// Every heap allocation of the process is counted, so that a steady frame can be shown to make none.
namespace {
// Constant-initialized, so allocations made by other static initializers are counted correctly
// too. Relaxed order is enough because only the total matters.
std::atomic<std::size_t> g_allocations{0};
}

// Not inlined: once inlined, g++ pairs the malloc and free of the replacements across calls and
// warns about mismatched allocation functions.
[[gnu::noinline]] void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, so a zero size asks for one byte and null always means failure.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// Forwards to the single-object form, which does the counting, so an array allocation counts once.
[[gnu::noinline]] void* operator new[](std::size_t size) { return operator new(size); }
[[gnu::noinline]] void* operator new(std::size_t size, std::align_val_t align) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    std::size_t a = static_cast<std::size_t>(align);
    // Rounds the size up to a multiple of the alignment, as aligned_alloc traditionally requires:
    // 40 bytes at alignment 32 become 64.
    if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new[](std::size_t size, std::align_val_t align) { return operator new(size, align); }
// free accepts memory from both malloc and aligned_alloc, so every delete form can use it. Frees
// are not subtracted, so a block allocated and released within one frame still shows up.
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

namespace bench {

class Spinner : public engine::Behaviour {
public:
    // A fixed step of 1.44 per Update, independent of the dt given to Frame.
    void Update() override { transform().Rotate({0, 90.0f * 0.016f, 0}); }
};

class Mover : public engine::Behaviour {
public:
    float phase = 0;
    void FixedUpdate() override {
        phase += 0.02f;
        transform().set_localPosition({phase, 0, 0});
    }
};

class Follower : public engine::Behaviour {
public:
    engine::Transform* target = nullptr;
    // Reads the target in LateUpdate, after the frame's Update calls, and stays put while target
    // is null.
    void LateUpdate() override {
        if (target) transform().set_position(target->position() + engine::Vector3(0, 1, 0));
    }
};

class Blinker : public engine::Behaviour {
public:
    int blinks = 0;
    bool ready = false;
    void Start() override {
        StartCoroutine(Blink());
        StartCoroutine(Wait());
    }
    engine::Routine Blink() {
        for (;;) {
            // Counts before waiting, so the first blink does not need the 0.1 s to pass.
            ++blinks;
            co_await engine::WaitForSeconds{0.1f};
        }
    }
    engine::Routine Wait() {
        for (;;) {
            co_await engine::WaitUntil{[this] { return blinks % 2 == 0; }};
            ready = !ready;
            // Gives up the rest of the frame; while blinks stays even, ready flips at most once
            // per frame.
            co_await engine::NextFrame{};
        }
    }
};

}  // namespace bench

namespace {

using namespace engine;

// 20 roots with 9 children each (200 objects); 20 spinners, 20 movers, 20 followers, 10 blinkers.
void BuildSmallScene(Scene& s) {
    for (int r = 0; r < 20; ++r) {
        GameObject& root = s.CreateGameObject("Root");
        root.AddComponent<bench::Spinner>();
        Transform* previous = &root.transform();
        for (int c = 0; c < 9; ++c) {
            GameObject& child = s.CreateGameObject("Child", &root.transform());
            if (c == 0) child.AddComponent<bench::Mover>();
            // previous is child 0 here, so each follower tracks its own root's mover.
            if (c == 1) child.AddComponent<bench::Follower>().target = previous;
            // Even roots only, 0 to 18, which gives the 10 blinkers.
            if (c == 2 && r % 2 == 0) child.AddComponent<bench::Blinker>();
            previous = &child.transform();
        }
    }
}

void RunFrames(benchmark::State& state, void (*build)(Scene&)) {
    Runtime runtime;
    // Read after the Runtime is constructed, so the load figure leaves out its construction.
    std::size_t atStart = g_allocations.load();
    SceneManager::SetBuildList({{"Bench", build}});
    SceneManager::LoadImmediately(0, LoadSceneMode::Single);
    // Shows that the counter sees the engine's allocations at all.
    state.counters["allocs_at_load"] = benchmark::Counter(static_cast<double>(g_allocations.load() - atStart));
    const float dt = 1.0f / 60.0f;
    // Warm-up: first Starts, the behaviour list and the routine table reach their steady size.
    for (int i = 0; i < 120; ++i) runtime.Frame(dt);

    // Taken after the warm-up and after the counter entry above, whose insertion may itself
    // allocate.
    std::size_t before = g_allocations.load();
    for (auto _ : state) runtime.Frame(dt);
    // Read before anything below touches the counters map or fills the vector, as both can
    // allocate.
    std::size_t allocations = g_allocations.load() - before;
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    if (allocations != 0) state.SkipWithError("a steady frame allocated on the heap");
    // Guards against a scene that is cheap only because its routines stand still. The 120 warm-up
    // frames cover 2 s, room for about 20 blinks at 0.1 s each, so fewer than 2 means they did not
    // run. The empty scene has no blinkers and passes.
    std::vector<bench::Blinker*> blinkers;
    FindObjectsOfType(blinkers);
    for (auto* b : blinkers)
        if (b->blinks < 2) state.SkipWithError("the routines did not run");
}

void BM_EmptyFrame(benchmark::State& state) {
    RunFrames(state, [](Scene&) {});
}
BENCHMARK(BM_EmptyFrame);

void BM_SmallSceneFrame(benchmark::State& state) {
    RunFrames(state, &BuildSmallScene);
}
BENCHMARK(BM_SmallSceneFrame);

}  // namespace
