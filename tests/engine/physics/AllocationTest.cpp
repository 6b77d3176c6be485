#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "engine/physics/PhysicsWorld.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace {
// Heap allocations of this thread are counted only while counting is on.
thread_local bool gCount = false;
thread_local std::size_t gAllocations = 0;
}  // namespace

// Kept out of line: inlined, g++ would pair the free() with a new-expression and warn.
[[gnu::noinline]] void* operator new(std::size_t size) {
    if (gCount) ++gAllocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace engine::testing {
namespace {

using PhysicsAllocation = PhysicsTest;

TEST_F(PhysicsAllocation, SteadyStepsAllocateNothing) {
    Box("Ground", {0, -0.5f, 0}, {40, 1, 40});
    for (int i = 0; i < 10; ++i) Box("Area", {i * 4.0f - 18, 0.5f, 0}, {3, 1, 3}, true);
    for (int i = 0; i < 300; ++i) {
        auto& drop = Sphere("Drop", {(i % 30) * 1.2f - 18, 0.3f + (i / 30) * 0.7f, (i % 7) * 0.5f}, 0.25f);
        drop.gameObject().AddComponent<Rigidbody>();
    }
    PhysicsWorld& world = PhysicsWorld::Current();
    for (int i = 0; i < 200; ++i) world.Simulate(0.02f);  // settle, let the scratch buffers grow
    gAllocations = 0;
    gCount = true;
    for (int i = 0; i < 20; ++i) world.Simulate(0.02f);
    gCount = false;
    EXPECT_GT(world.overlappingPairs(), 300u);
    EXPECT_EQ(gAllocations, 0u);
}

}  // namespace
}  // namespace engine::testing
