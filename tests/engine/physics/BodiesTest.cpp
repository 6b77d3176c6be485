/*
 * Steps rigid bodies by 0.02 s at a time and compares velocity, position, contact events and hinge
 * behaviour with values worked out by hand. Tests build objects through the shared fixture, change
 * them and call Step; velocities and positions are read afterwards. Where events matter, Watch is
 * called before stepping and Take then hands over what was logged. Many bodies have no collider,
 * so they can share a spot without touching.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/HingeJoint.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Content.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace engine::testing {
namespace {

using Log = std::vector<std::string>;

class Bodies : public PhysicsTest {
protected:
    // Gravity is off unless asked for, so a test that sets only forces sees only their effect.
    Rigidbody& Body(Vector3 position, float mass = 2.0f, bool gravity = false) {
        auto& b = Make("Body", position).AddComponent<Rigidbody>();
        b.mass = mass;
        b.useGravity = gravity;
        return b;
    }
};

struct ForceCase {
    ForceMode mode;
    float mass;
    Vector3 push;
    Vector3 expectedVelocity;  // after one step of 0.02 s from rest
};

TEST_F(Bodies, ForceModesChangeVelocityByMassAndStep) {
    // Worked out for the first four: Force is push / mass * step, 10 / 2 * 0.02 = 0.1.
    // Acceleration leaves out the mass, 10 * 0.02 = 0.2. Impulse leaves out the step, 10 / 2 = 5.
    // VelocityChange leaves out both and adds 10.
    const ForceCase cases[] = {
        {ForceMode::Force, 2, {10, 0, 0}, {0.1f, 0, 0}},
        {ForceMode::Acceleration, 2, {10, 0, 0}, {0.2f, 0, 0}},
        {ForceMode::Impulse, 2, {10, 0, 0}, {5, 0, 0}},
        {ForceMode::VelocityChange, 2, {10, 0, 0}, {10, 0, 0}},
        {ForceMode::Acceleration, 50, {0, 0, -4}, {0, 0, -0.08f}},
        {ForceMode::Impulse, 0.5f, {0, 1, 0}, {0, 2, 0}},
    };
    for (const auto& c : cases) {
        auto& b = Body({}, c.mass);
        b.AddForce(c.push, c.mode);
        Vector3 before = b.position();
        Step();
        SCOPED_TRACE(static_cast<int>(c.mode));
        EXPECT_NEAR(b.velocity().x, c.expectedVelocity.x, 1e-5f);
        EXPECT_NEAR(b.velocity().y, c.expectedVelocity.y, 1e-5f);
        EXPECT_NEAR(b.velocity().z, c.expectedVelocity.z, 1e-5f);
        // The position moves by the new velocity, not the old one: a body starting from rest
        // already travels in its first step.
        EXPECT_NEAR((b.position() - before).x, c.expectedVelocity.x * 0.02f, 1e-5f);
        Step();  // applied once only
        EXPECT_NEAR(b.velocity().x, c.expectedVelocity.x, 1e-5f);
        DestroyImmediate(b.gameObject());
    }
}

TEST_F(Bodies, VelocityChangeSetsTheHorizontalVelocityExactlyWhileGravityActs) {
    auto& b = Body({0, 5, 0}, 80, true);
    b.set_velocity({3.25f, 0, -2.5f});
    // These numbers are multiples of 1/8, so target - v and the sum that follows are exact in
    // float. Others, such as 0.1, could miss the exact comparison by a rounding error.
    for (Vector3 target : {Vector3(1.5f, 0, 4), Vector3(0, 0, 0), Vector3(-7, 0, 0.125f)}) {
        Vector3 v = b.velocity();
        // The y part is 0, so gravity keeps building up. The mass of 80 plays no part in this
        // mode.
        b.AddForce({target.x - v.x, 0, target.z - v.z}, ForceMode::VelocityChange);
        float vy = b.velocity().y;
        Step();
        EXPECT_EQ(b.velocity().x, target.x);
        EXPECT_EQ(b.velocity().z, target.z);
        EXPECT_FLOAT_EQ(b.velocity().y, vy - 9.81f * 0.02f);
    }
}

TEST_F(Bodies, ForceAtAnOffsetAlsoTurnsTheBodyAndSpinIsCapped) {
    auto& b = Body({}, 1);
    // Pushing 1 m above the centre gives the same linear velocity as a central push, 1 / 1, and
    // adds spin.
    b.AddForceAtPosition({1, 0, 0}, {0, 1, 0}, ForceMode::Impulse);
    Step();
    EXPECT_NEAR(b.velocity().x, 1, 1e-5f);
    // Torque (0, 1, 0) x (1, 0, 0) points along -z.
    EXPECT_LT(b.angularVelocity().z, 0);
    EXPECT_NEAR(b.angularVelocity().x, 0, 1e-6f);
    EXPECT_NEAR(b.angularVelocity().y, 0, 1e-6f);

    b.maxAngularVelocity = 3;
    b.AddTorque({0, 100, 0}, ForceMode::VelocityChange);
    Step();
    // 100 rad/s was asked for; the cap cuts the length of the spin to 3.
    EXPECT_NEAR(b.angularVelocity().magnitude(), 3, 1e-4f);
    Quaternion before = b.rotation();
    Step();
    // One step at the cap turns the body by 0.06 rad, about 3.4 degrees.
    EXPECT_NEAR(Quaternion::Angle(before, b.rotation()), 3 * 0.02f * Mathf::Rad2Deg, 0.01f);
}

TEST_F(Bodies, GravityIsPerWorldAndSwitchable) {
    auto& falling = Body({0, 10, 0}, 1, true);
    auto& floating = Body({5, 10, 0}, 1, false);
    Physics::set_gravity({0, -20, 0});
    Step(10);
    // Ten steps are 0.2 s, so the speed is 20 * 0.2 = 4 downward.
    EXPECT_NEAR(falling.velocity().y, -20 * 0.2f, 1e-4f);
    EXPECT_EQ(floating.position(), Vector3(5, 10, 0));
}

TEST_F(Bodies, DynamicBodyLandsOnStaticGroundWithOneEnterAndAContactOnTheSurface) {
    // Centred at -0.5 and 1 high, the box has its top at y = 0, so the drop of radius 0.25 rests
    // with its centre at 0.25.
    auto& ground = Box("Ground", {0, -0.5f, 0}, {20, 1, 20});
    auto& drop = Sphere("Drop", {0, 1, 0}, 0.25f);
    auto& body = drop.gameObject().AddComponent<Rigidbody>();
    auto& log = Watch(drop.gameObject());
    Step(100);
    EXPECT_NEAR(drop.transform().position().y, 0.25f, 0.02f);
    // The tolerance has room for one step of gravity, 9.81 * 0.02 = 0.196.
    EXPECT_NEAR(body.velocity().y, 0, 0.25f);
    // Take also empties the log, which is why the check after lifting sees the exit alone.
    Log l = Take();
    ASSERT_FALSE(l.empty());
    EXPECT_EQ(l.front(), "center:Drop:Ground");
    // A resting contact must hold without a break: one enter and no exit over all 100 steps.
    EXPECT_EQ(std::count(l.begin(), l.end(), "center:Drop:Ground"), 1);
    EXPECT_EQ(std::count(l.begin(), l.end(), "cexit:Drop:Ground"), 0);
    EXPECT_EQ(log.lastCollision.collider, &ground);
    ASSERT_EQ(log.lastCollision.contactCount, 1);
    EXPECT_NEAR(log.lastCollision.GetContact(0).point.y, 0, 0.05f);
    EXPECT_NEAR(log.lastCollision.GetContact(0).normal.y, 1, 1e-4f);  // pushes the drop up

    // Lifted off, the drop leaves the ground with an exit.
    body.useGravity = false;
    // With neither gravity nor leftover speed the drop stays at its new height, and a single step
    // is enough to notice the separation.
    body.set_velocity({});
    drop.transform().set_position({0, 3, 0});
    Step();
    EXPECT_EQ(Take(), (Log{"cexit:Drop:Ground"}));
}

TEST_F(Bodies, AVelocityOutlastsDisablingAndGoesWithACopy) {
    auto& b = Body({0, 10, 0}, 1, true);
    b.set_velocity({1, 0, 0});
    Step(5);
    const Vector3 moving = b.velocity();
    EXPECT_FLOAT_EQ(moving.y, -5 * 9.81f * 0.02f);

    // A disabled body keeps its velocity and is not moved; set while disabled, one is where the
    // next step starts.
    b.set_enabled(false);
    EXPECT_EQ(b.velocity(), moving);
    const Vector3 at = b.position();
    Step();
    EXPECT_EQ(b.velocity(), moving);
    EXPECT_EQ(b.position(), at);
    // Set while disabled, the velocity is kept, and the first step after enabling adds gravity to
    // it: 2 - 0.196 = 1.804.
    b.set_velocity({0, 2, 0});
    b.set_enabled(true);
    EXPECT_EQ(b.velocity(), Vector3(0, 2, 0));
    Step();
    EXPECT_FLOAT_EQ(b.velocity().y, 2 - 9.81f * 0.02f);

    // A copy starts with the velocity the body has, and a body whose velocity is set while it
    // moves takes that one.
    Rigidbody& copy = Instantiate(b);
    // Kept aside because b gets a new velocity next. The copy must go on from this one, unaffected
    // by the change.
    const Vector3 copied = b.velocity();
    EXPECT_EQ(copy.velocity(), copied);
    b.set_velocity({0, 0, 3});
    Step();
    EXPECT_EQ(b.velocity(), Vector3(0, -9.81f * 0.02f, 3));
    EXPECT_FLOAT_EQ(copy.velocity().y, copied.y - 9.81f * 0.02f);
}

TEST_F(Bodies, StaticAndKinematicSolidsDoNotCollide) {
    Box("Wall", {}, {2, 2, 2});
    // The sphere sits right inside the wall, yet it is neither pushed out nor reported.
    auto& k = Sphere("Kinematic", {0, 0, 0}, 0.5f);
    k.gameObject().AddComponent<Rigidbody>().isKinematic = true;
    Watch(k.gameObject());
    Step(3);
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(k.transform().position(), Vector3::zero());
}

TEST_F(Bodies, HingeKeepsItsAnchorDistanceWhileTheBallSwings) {
    // Pivot at (0, 5, 0) in the world; the ball starts level with it, 2 m to the side.
    auto& ball = Sphere("Ball", {2, 5, 0}, 0.5f);
    auto& body = ball.gameObject().AddComponent<Rigidbody>();
    body.mass = 300;
    // The ball turns at roughly 3 rad/s at the bottom of its swing, so this limit stays out of
    // play.
    body.maxAngularVelocity = 50;
    auto& hinge = ball.gameObject().AddComponent<HingeJoint>();
    // The anchor is in the ball's own space: (2, 5, 0) + (-2, 0, 0) is the pivot. With the axis
    // along z, the swing stays in the xy plane.
    hinge.anchor = {-2, 0, 0};
    hinge.axis = {0, 0, 1};
    const Vector3 pivot(0, 5, 0);
    float lowest = 5, minX = 2, maxX = -2;
    for (int i = 0; i < 200; ++i) {
        Step();
        Vector3 p = ball.transform().position();
        ASSERT_NEAR(Vector3::Distance(p, pivot), 2, 1e-3f) << "step " << i;
        ASSERT_NEAR(p.z, 0, 1e-4f);
        // The anchor point itself stays on the pivot.
        ASSERT_NEAR(Vector3::Distance(ball.transform().TransformPoint(hinge.anchor), pivot), 0, 1e-3f);
        lowest = std::min(lowest, p.y);
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
    }
    // With no connected body, the automatically set connected anchor is a point in the world.
    EXPECT_EQ(hinge.connectedAnchor, pivot);
    // The lowest point is 5 - 2 = 3; the tolerance allows for steps that fall on either side of
    // it.
    EXPECT_NEAR(lowest, 3, 0.05f);  // passes under the pivot
    EXPECT_LT(minX, -1.5f);         // and swings up the other side
    EXPECT_GT(maxX, 1.5f);          // and back
}

TEST_F(Bodies, HingeFollowsAMovingConnectedBodyAndItsConnectedAnchor) {
    auto& carrier = Make("Carrier", {0, 5, 0}).AddComponent<Rigidbody>();
    carrier.isKinematic = true;
    auto& ball = Sphere("Ball", {0, 3, 0}, 0.5f);
    ball.gameObject().AddComponent<Rigidbody>();
    auto& hinge = ball.gameObject().AddComponent<HingeJoint>();
    hinge.connectedBody = &carrier;
    // Puts the hinge at (0, 3, 0) + (0, 2, 0), the carrier's own origin. The connected anchor is
    // in the carrier's space, so it comes out as zero after the first step.
    hinge.anchor = {0, 2, 0};
    hinge.axis = {1, 0, 0};
    Step();
    EXPECT_NEAR(Vector3::Distance(hinge.connectedAnchor, Vector3::zero()), 0, 1e-5f);
    // The carrier jumps 4 m in one go. The ball need not hang still after 50 steps, but it must be
    // 2 m from the new hinge point.
    carrier.transform().set_position({0, 5, 4});
    Step(50);
    EXPECT_NEAR(Vector3::Distance(ball.transform().position(), Vector3(0, 5, 4)), 2, 1e-3f);

    // A connected anchor set by hand (automatic configuration off) moves the hanging point.
    hinge.autoConfigureConnectedAnchor = false;
    // In the carrier's space this is 1 m below its centre, so the ball now hangs from (0, 5, 4) +
    // (0, -1, 0) = (0, 4, 4).
    hinge.connectedAnchor = {0, -1, 0};
    Step(50);
    EXPECT_NEAR(Vector3::Distance(ball.transform().position(), Vector3(0, 4, 4)), 2, 1e-3f);
}

}  // namespace
}  // namespace engine::testing
