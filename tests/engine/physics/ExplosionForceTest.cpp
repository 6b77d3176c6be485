#include <gtest/gtest.h>

#include "tests/engine/physics/PhysicsFixture.h"

namespace engine::testing {
namespace {

struct ExplosionCase {
    Vector3 body;
    float radius;
    float upwards;
    Vector3 expectedImpulse;
};

// Impulse mode on a body of mass 1 makes the velocity after one step the push itself.
TEST_F(PhysicsTest, AnExplosionPushesAwayFromItsPointAndFadesToTheRadius) {
    const ExplosionCase cases[] = {
        {{3, 0, 4}, 10, 0, {30, 0, 40}},  // 100 x (1 - 5/10) along (0.6, 0, 0.8)
        {{0, 0, -2}, 0, 0, {0, 0, -100}},                // no radius: no fall-off
        {{0, 0, 8}, 8, 0, {0, 0, 0}},                    // at the radius the push is 0
        {{0, 0, 9}, 8, 0, {0, 0, 0}},                    // beyond it, nothing
        {{0, 0, 0}, 8, 0, {0, 0, 0}},                    // at the point itself, no direction
        {{0, 0, 3}, 0, 4, {0, 4.0f / 5 * 100, 3.0f / 5 * 100}},  // lowered point tilts it up
    };
    for (const ExplosionCase& c : cases) {
        auto& b = Make("Body", c.body).AddComponent<Rigidbody>();
        b.useGravity = false;
        b.AddExplosionForce(100, {0, 0, 0}, c.radius, c.upwards, ForceMode::Impulse);
        Step();
        SCOPED_TRACE(c.body.z);
        EXPECT_NEAR(b.velocity().x, c.expectedImpulse.x, 1e-3f);
        EXPECT_NEAR(b.velocity().y, c.expectedImpulse.y, 1e-3f);
        EXPECT_NEAR(b.velocity().z, c.expectedImpulse.z, 1e-3f);
        DestroyImmediate(b.gameObject());
    }
}

TEST_F(PhysicsTest, AnExplosionLeavesAKinematicBodyAlone) {
    auto& b = Make("Body", {1, 0, 0}).AddComponent<Rigidbody>();
    b.useGravity = false;
    b.isKinematic = true;
    b.AddExplosionForce(100, {0, 0, 0}, 10, 0, ForceMode::Impulse);
    b.isKinematic = false;
    Step();
    EXPECT_EQ(b.velocity(), Vector3());
}

}  // namespace
}  // namespace engine::testing
