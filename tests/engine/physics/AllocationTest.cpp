#include <gtest/gtest.h>

#include "support/HeapCounterHooks.h"

#include <cstdlib>
#include <new>
#include <vector>

#include "engine/physics/PhysicsWorld.h"
#include "tests/engine/physics/PhysicsFixture.h"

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
    zx::test::HeapCounter heap;
    for (int i = 0; i < 20; ++i) world.Simulate(0.02f);
    heap.Stop();
    EXPECT_GT(world.overlappingPairs(), 300u);
    EXPECT_EQ(heap.Count(), 0u);
}

// Customers walking into trigger areas one after another: the pair count climbs step by step to
// a level it never had, and the pair and event lists must already have room for it.
TEST_F(PhysicsAllocation, OverlapsStartingStepAfterStepAllocateNothing) {
    for (int i = 0; i < 40; ++i) Box("Area", {i * 4.0f, 0, 0}, {2, 2, 2}, true);
    std::vector<Rigidbody*> walkers;
    for (int i = 0; i < 40; ++i) {
        auto& body = Sphere("Walker", {i * 4.0f, 0, 50}, 0.25f).gameObject().AddComponent<Rigidbody>();
        body.isKinematic = true;
        walkers.push_back(&body);
    }
    PhysicsWorld& world = PhysicsWorld::Current();
    for (int i = 0; i < 5; ++i) world.Simulate(0.02f);
    ASSERT_EQ(world.overlappingPairs(), 0u);
    zx::test::HeapCounter heap;
    for (Rigidbody* w : walkers) {
        Vector3 p = w->transform().position();
        w->transform().set_position({p.x, 0, 0});
        world.Simulate(0.02f);
    }
    heap.Stop();
    EXPECT_EQ(world.overlappingPairs(), 40u);
    EXPECT_EQ(heap.Count(), 0u);
}

}  // namespace
}  // namespace engine::testing
