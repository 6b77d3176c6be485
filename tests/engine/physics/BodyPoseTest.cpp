#include <gtest/gtest.h>

#include "engine/math/Mathf.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace engine::testing {
namespace {

// The step keeps bodies' poses beside their transforms and writes them back; these check that
// a pose set from outside between steps is what the next step starts from, that what a step
// moved is seen by colliders whose shapes are made through the transforms, and that the
// transform ends exactly where the integration put it.
class BodyPose : public PhysicsTest {
protected:
    Rigidbody& Ball(const std::string& name, Vector3 position, Transform* parent = nullptr) {
        GameObject& go = Make(name, position, parent);
        go.AddComponent<SphereCollider>().radius = 0.25f;
        auto& body = go.AddComponent<Rigidbody>();
        body.useGravity = false;
        return body;
    }
    BoxCollider& Area(Vector3 position) {
        auto& area = Box("Area", position, {1, 1, 1}, true);
        Watch(area.gameObject());
        return area;
    }
};

constexpr float kDt = 0.02f;

TEST_F(BodyPose, PosesSetBetweenStepsAreWhereTheNextStepStarts) {
    Rigidbody& ball = Ball("Ball", {0, 5, 0});
    ball.useGravity = true;
    Step();
    Vector3 v = Vector3{0, -9.81f, 0} * kDt;
    EXPECT_EQ(ball.velocity(), v);
    EXPECT_EQ(ball.transform().position(), Vector3(0, 5, 0) + v * kDt);

    // A teleport, a turn and a new scale between steps: the step goes on from them.
    ball.transform().set_position({3, 7, 1});
    ball.transform().set_rotation(Quaternion::Euler(0, 90, 0));
    ball.transform().set_localScale({4, 4, 4});
    Area({3, 6.1f, 1});  // its top 0.4 m below the ball's centre
    Step();
    v += Vector3{0, -9.81f, 0} * kDt;
    EXPECT_EQ(ball.transform().position(), Vector3(3, 7, 1) + v * kDt);
    EXPECT_EQ(ball.transform().rotation(), Quaternion::Euler(0, 90, 0).normalized());
    // Only the scaled radius (1 m) reaches the area.
    EXPECT_EQ(Take(), (std::vector<std::string>{"enter:Area:Ball"}));
}

TEST_F(BodyPose, ASpinningBodyEndsExactlyWhereItsTransformWouldTurnIt) {
    Rigidbody& ball = Ball("Ball", {0, 0, 0});
    ball.angularDrag = 0;
    const Vector3 w{0.3f, 2.0f, -0.7f};
    ball.set_angularVelocity(w);
    ball.transform().set_rotation(Quaternion::Euler(10, 20, 30));
    // The same turns on a transform no body moves: each set_rotation normalises once.
    Transform& reference = Make("Reference").transform();
    reference.set_rotation(Quaternion::Euler(10, 20, 30));
    for (int i = 0; i < 50; ++i) {
        Step();
        reference.set_rotation(Quaternion::AngleAxis(w.magnitude() * kDt * Mathf::Rad2Deg, w / w.magnitude()) *
                               reference.rotation());
    }
    const Quaternion got = ball.transform().localRotation(), want = reference.localRotation();
    EXPECT_EQ(got.x, want.x);
    EXPECT_EQ(got.y, want.y);
    EXPECT_EQ(got.z, want.z);
    EXPECT_EQ(got.w, want.w);
}

// Colliders whose shapes are made through transforms see the bodies above them where the step
// moved them, in the same step: a collider on a child object of a moving body, and a body inside
// a moving body. Each is 0.3 m from an area it reaches in one step at 20 m/s.
struct ThroughTransformCase {
    const char* name;
    bool childBody;  // the collider's object has a body of its own inside the moving one
};

class ThroughTransforms : public BodyPose, public ::testing::WithParamInterface<ThroughTransformCase> {};

TEST_P(ThroughTransforms, MeetWhereTheMovingBodyWentInTheSameStep) {
    // An earlier moving body, so that poses the step holds precede the one looked at.
    Ball("Other", {-20, 0, 0}).set_velocity({1, 0, 0});
    GameObject& mover = Make("Mover", {0, 0, 0});
    auto& body = mover.AddComponent<Rigidbody>();
    body.useGravity = false;
    body.set_velocity({20, 0, 0});
    GameObject& part = Make("Part", {0, 2, 0}, &mover.transform());
    part.AddComponent<SphereCollider>().radius = 0.25f;
    if (GetParam().childBody) part.AddComponent<Rigidbody>().isKinematic = true;
    Area({0.8f, 2, 0});  // its near face at 0.3, the part's far side at 0.25 before the step
    Step();
    EXPECT_FLOAT_EQ(part.transform().position().x, 0.4f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"enter:Area:Part"}));
}

INSTANTIATE_TEST_SUITE_P(Cases, ThroughTransforms,
                         ::testing::Values(ThroughTransformCase{"ColliderOnAChildObject", false},
                                           ThroughTransformCase{"BodyInsideABody", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Every built-in collider class on a body reaches exactly as far as its own fields say: an area
// a centimetre inside its far side along x is met, one a centimetre beyond it is not.
TEST_F(BodyPose, EveryColliderClassOnABodyReachesAsFarAsItsFields) {
    struct Case {
        const char* name;
        float reach;  // the far side along x, for an object at the origin
        void (*add)(GameObject&);
    };
    const Case cases[] = {
        {"Sphere", 0.75f, [](GameObject& go) {
             auto& c = go.AddComponent<SphereCollider>();
             c.center = {0.5f, 0, 0};
             c.radius = 0.25f;
         }},
        {"Box", 1.0f, [](GameObject& go) {
             auto& c = go.AddComponent<BoxCollider>();
             c.center = {0.5f, 0, 0};
             c.size = {1, 0.5f, 0.5f};
         }},
        {"Capsule", 1.5f, [](GameObject& go) {
             auto& c = go.AddComponent<CapsuleCollider>();
             c.center = {0.5f, 0, 0};
             c.radius = 0.25f;
             c.height = 2;
             c.direction = 0;
         }},
        {"Mesh", 1.25f, [](GameObject& go) {
             go.AddComponent<MeshCollider>().meshBounds = Bounds({0.5f, 0, 0}, {1.5f, 0.5f, 0.5f});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& go = Make(c.name, {0, 0, 0});
        c.add(go);
        go.AddComponent<Rigidbody>().useGravity = false;
        auto& inside = Box("Inside", {c.reach - 0.01f + 0.05f, 0, 0}, {0.1f, 0.1f, 0.1f}, true);
        auto& beyond = Box("Beyond", {c.reach + 0.01f + 0.05f, 0, 0}, {0.1f, 0.1f, 0.1f}, true);
        Watch(go);
        Step();
        EXPECT_EQ(Take(), (std::vector<std::string>{std::string("enter:") + c.name + ":Inside"}));
        for (GameObject* done : {&go, &inside.gameObject(), &beyond.gameObject()}) DestroyImmediate(*done);
    }
}

}  // namespace
}  // namespace engine::testing
