/*
 * Aims rays and overlap spheres at colliders built by the fixture and checks which collider
 * answers, how far away it is and in what order results arrive. No case here takes a physics step,
 * so a query has to see a collider that was just created, disabled or moved to another layer.
 * Layer arguments are bit sets: 1 << 8 admits layer 8 and nothing else.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace engine::testing {
namespace {

using Queries = PhysicsTest;

TEST_F(Queries, RayDownHitsTheNearestColliderOnTheMask) {
    auto& low = Box("Floor", {0, -0.5f, 0}, {10, 1, 10});
    low.gameObject().set_layer(8);
    auto& shelf = Box("Shelf", {0, 2, 0}, {2, 0.2f, 2});
    shelf.gameObject().set_layer(9);
    auto& roof = Box("Roof", {0, 10, 0}, {2, 0.2f, 2});  // above the origin: never hit
    roof.gameObject().set_layer(8);

    RaycastHit hit;
    const Vector3 from(0, 5, 0);
    // The shelf is nearer but sits on layer 9, so the mask lets the ray pass through it. The floor
    // is 1 high and centred at -0.5, which puts its top at y = 0, 5 below the origin of the ray.
    ASSERT_TRUE(Physics::Raycast(from, Vector3::down(), hit, 100, 1 << 8));
    EXPECT_EQ(hit.collider, &low);
    EXPECT_NEAR(hit.point.y, 0, 1e-5f);
    EXPECT_NEAR(hit.distance, 5, 1e-5f);
    EXPECT_NEAR(hit.normal.y, 1, 1e-5f);

    ASSERT_TRUE(Physics::Raycast(from, Vector3::down(), hit, 100, (1 << 8) | (1 << 9)));
    EXPECT_EQ(hit.collider, &shelf);
    // With both layers admitted the nearer collider wins: the shelf's top is 2 + 0.2 / 2 = 2.1.
    EXPECT_NEAR(hit.point.y, 2.1f, 1e-5f);

    EXPECT_FALSE(Physics::Raycast(from, Vector3::down(), hit, 4.9f, 1 << 8));  // out of reach
    EXPECT_FALSE(Physics::Raycast(from, Vector3::down(), 100, 1 << 3));
    // The floor is 10 wide, so it ends at x = 5, and a ray at x = 20 passes beside it.
    EXPECT_FALSE(Physics::Raycast({20, 5, 0}, Vector3::down(), 100));
    // Starting inside the floor does not hit it.
    EXPECT_FALSE(Physics::Raycast({0, -0.2f, 0}, Vector3::down(), 100, 1 << 8));
}

TEST_F(Queries, RaysMeetSpheresCapsulesAndRotatedBoxesAndSkipDisabledAndTriggersWhenAsked) {
    auto& sphere = Sphere("Sphere", {0, 0, 5}, 1);
    auto& capsule = Make("Capsule", {3, 0, 5}).AddComponent<CapsuleCollider>();
    capsule.height = 4;
    capsule.radius = 0.5f;
    capsule.direction = 0;  // lies along x: segment from 1.5 to 4.5, caps out to 1 and 5
    auto& box = Box("Box", {-3, 0, 5}, {1, 1, 1});
    box.transform().set_rotation(Quaternion::Euler(0, 45, 0));
    RaycastHit hit;

    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::forward(), hit));
    EXPECT_EQ(hit.collider, &sphere);
    EXPECT_NEAR(hit.distance, 4, 1e-4f);

    // x = 4.2 still lies over the straight part of the capsule, so the hit is one radius before
    // the axis: 5 - 0.5 = 4.5.
    ASSERT_TRUE(Physics::Raycast({4.2f, 0, 0}, Vector3::forward(), hit));
    EXPECT_EQ(hit.collider, &capsule);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
    ASSERT_TRUE(Physics::Raycast({4.8f, 0, 0}, Vector3::forward(), hit));  // onto the end cap
    // 4.8 is 0.3 past the segment's end at 4.5. The cap is sqrt(0.5² - 0.3²) = 0.4 deep there,
    // giving a distance of 4.6.
    EXPECT_NEAR(hit.distance, 5 - std::sqrt(0.25f - 0.09f), 1e-4f);
    EXPECT_FALSE(Physics::Raycast({5.05f, 0, 0}, Vector3::forward()));

    ASSERT_TRUE(Physics::Raycast({-3, 0, 0}, Vector3::forward(), hit));  // onto the box's edge
    EXPECT_EQ(hit.collider, &box);
    // Turned by 45 degrees, the unit box points a vertical edge at the ray. That edge is half a
    // diagonal, sqrt(0.5) or about 0.707, from the centre.
    EXPECT_NEAR(hit.distance, 5 - std::sqrt(0.5f), 1e-4f);
    ASSERT_TRUE(Physics::Raycast({-3.6f, 0, 0}, Vector3::forward(), hit));  // a slanted face
    // At 0.6 to the side the slanted face has fallen back by the same 0.6, leaving about 0.107 of
    // depth. At 0.75, below, the ray is already outside the 0.707 half width.
    EXPECT_NEAR(hit.distance, 5 - (std::sqrt(0.5f) - 0.6f), 1e-4f);
    EXPECT_NEAR(hit.normal.x, -std::sqrt(0.5f), 1e-4f);
    EXPECT_FALSE(Physics::Raycast({-3.75f, 0, 0}, Vector3::forward()));

    sphere.isTrigger = true;
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::forward(), 10));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::forward(), 10, Physics::AllLayers, QueryTriggerInteraction::Ignore));
    // An explicit Ignore or Collide outranks this global setting, which decides only for calls
    // that don't pass one. Disabling the collider outranks both.
    Physics::set_queriesHitTriggers(false);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::forward(), 10));
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::forward(), 10, Physics::AllLayers, QueryTriggerInteraction::Collide));
    sphere.set_enabled(false);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::forward(), 10, Physics::AllLayers, QueryTriggerInteraction::Collide));
}

TEST_F(Queries, OverlapSphereFillsTheBufferInEnableOrderAndStopsWhenFull) {
    std::vector<SphereCollider*> near;
    // Centres run from x = 0 to 0.9, so all ten overlap the query sphere of radius 1. Far, at 5,
    // is beyond the combined reach of 1.5.
    for (int i = 0; i < 10; ++i) near.push_back(&Sphere("N" + std::to_string(i), {0.1f * i, 0, 0}, 0.5f));
    Sphere("Far", {5, 0, 0}, 0.5f);
    near[7]->gameObject().set_layer(4);

    std::array<Collider*, 4> buffer{};
    ASSERT_EQ(Physics::OverlapSphereNonAlloc({0, 0, 0}, 1, buffer), 4);
    EXPECT_EQ(buffer, (std::array<Collider*, 4>{near[0], near[1], near[2], near[3]}));

    near[1]->set_enabled(false);
    near[1]->set_enabled(true);  // enabled again: now the newest
    ASSERT_EQ(Physics::OverlapSphereNonAlloc({0, 0, 0}, 1, buffer), 4);
    // Near[1] has gone to the back of the order, so near[4] moves up into the fourth slot. The
    // larger buffer below finds near[1] last, at index 9.
    EXPECT_EQ(buffer, (std::array<Collider*, 4>{near[0], near[2], near[3], near[4]}));

    std::array<Collider*, 32> big{};
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 0, 0}, 1, big), 10);
    EXPECT_EQ(big[9], near[1]);
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 0, 0}, 1, big, 1 << 4), 1);
    EXPECT_EQ(big[0], near[7]);
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 0, 0}, 1, big, ~(1 << 4)), 9);
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({20, 0, 0}, 1, big), 0);
}

}  // namespace
}  // namespace engine::testing
