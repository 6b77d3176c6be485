#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace engine::testing {
namespace {

// The step takes a pair of colliders that both stayed as they were from the step before instead
// of testing it again. Each case starts from a body at rest in a pair that holds step after step,
// changes one thing the pair depends on (and nothing a transform stamp would show, where it can),
// and expects the pair to follow at the next step.
struct ChangeCase {
    const char* name;
    bool solid;  // the body rests on a solid block, else it sits in a trigger area
    std::function<void(Rigidbody& body, BoxCollider& block, SphereCollider& ball)> change;
    std::vector<std::string> expected;
};

void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }

class ChangeTracking : public PhysicsTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(ChangeTracking, APairFollowsEveryChangeOfEitherCollider) {
    const ChangeCase& c = GetParam();
    BoxCollider& block = Box("Block", {0, 0, 0}, {2, 2, 2}, !c.solid);
    SphereCollider& ball = Sphere("Ball", {0, c.solid ? 1.2f : 0.0f, 0}, 0.25f);
    auto& body = ball.gameObject().AddComponent<Rigidbody>();
    body.useGravity = false;  // at rest: nothing moves it, so the pair is carried
    Watch(ball.gameObject());
    const std::string stay = c.solid ? "cstay:Ball:Block" : "stay:Ball:Block";
    Step(20);  // the solid case settles out of the block
    Take();
    Step();
    ASSERT_EQ(Take(), std::vector<std::string>{stay});

    c.change(body, block, ball);
    Step();
    EXPECT_EQ(Take(), c.expected);
}

std::vector<std::string> Log(std::initializer_list<const char*> lines) { return {lines.begin(), lines.end()}; }

INSTANTIATE_TEST_SUITE_P(
    Cases, ChangeTracking,
    ::testing::Values(
        ChangeCase{"BlockShrinksByItsSize", false,
                   [](Rigidbody&, BoxCollider& b, SphereCollider&) {
                       b.size = {0.2f, 0.2f, 0.2f};
                       b.center = {0, 0, 0.5f};
                   },
                   Log({"exit:Ball:Block"})},
        // Still holding the ball, the grown block must be tested again, not left out as unchanged.
        ChangeCase{"BlockGrowsByItsSize", false,
                   [](Rigidbody&, BoxCollider& b, SphereCollider&) { b.size = {3, 3, 3}; }, Log({"stay:Ball:Block"})},
        ChangeCase{"BallShrinksByItsRadius", true, [](Rigidbody&, BoxCollider&, SphereCollider& s) { s.radius = 0.1f; },
                   Log({"cexit:Ball:Block"})},
        ChangeCase{"BlockBecomesSolid", false, [](Rigidbody&, BoxCollider& b, SphereCollider&) { b.isTrigger = false; },
                   Log({"exit:Ball:Block", "center:Ball:Block"})},
        ChangeCase{"BallBecomesATrigger", true, [](Rigidbody&, BoxCollider&, SphereCollider& s) { s.isTrigger = true; },
                   Log({"cexit:Ball:Block", "enter:Ball:Block"})},
        // A kinematic body and a static block, both solid, do not meet.
        ChangeCase{"BodyBecomesKinematic", true,
                   [](Rigidbody& r, BoxCollider&, SphereCollider&) { r.isKinematic = true; },
                   Log({"cexit:Ball:Block"})},
        // Without its body the ball is a static collider, and two solid statics do not meet.
        ChangeCase{"BodyIsDisabled", true,
                   [](Rigidbody& r, BoxCollider&, SphereCollider&) { r.set_enabled(false); },
                   Log({"cexit:Ball:Block"})},
        // A query between steps brings shapes up to date; the step after it must still see that
        // the ball moved since the pairs were found.
        ChangeCase{"BallMovesBeforeAQuery", false,
                   [](Rigidbody&, BoxCollider&, SphereCollider& s) {
                       s.transform().set_position({5, 0, 0});
                       EXPECT_TRUE(Physics::Raycast({5, 5, 0}, Vector3::down(), 10.0f));
                   },
                   Log({"exit:Ball:Block"})},
        ChangeCase{"BlockMovesBeforeAQuery", true,
                   [](Rigidbody&, BoxCollider& b, SphereCollider&) {
                       b.transform().set_position({5, 0, 0});
                       EXPECT_TRUE(Physics::Raycast({5, 5, 0}, Vector3::down(), 10.0f));
                   },
                   Log({"cexit:Ball:Block"})},
        ChangeCase{"BallReturnsToTheSamePlaceAfterAStepAway", false,
                   [](Rigidbody& r, BoxCollider&, SphereCollider&) {
                       r.transform().set_position({5, 0, 0});
                       PhysicsWorld::Current().Simulate(0.02f);
                       r.transform().set_position({0, 0, 0});
                   },
                   Log({"exit:Ball:Block", "enter:Ball:Block"})}),
    [](const auto& info) { return std::string(info.param.name); });

// Colliders registered before a carried pair leave the world: the pair's colliders move up in
// the world's lists, and the pair must follow them there.
TEST_F(ChangeTracking, CarriedPairsFollowTheirCollidersWhenEarlierOnesLeave) {
    GameObject& first = Box("First", {50, 0, 0}, {1, 1, 1}).gameObject();
    GameObject& second = Box("Second", {60, 0, 0}, {1, 1, 1}).gameObject();
    for (int i = 0; i < 3; ++i) {
        const float x = i * 10.0f;
        Box("Area" + std::to_string(i), {x, 0, 0}, {2, 2, 2}, true);
        auto& body = Sphere("Ball" + std::to_string(i), {x, 0, 0}, 0.25f).gameObject().AddComponent<Rigidbody>();
        body.useGravity = false;
        Watch(body.gameObject());
    }
    Step(3);
    Take();
    DestroyImmediate(first);
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"stay:Ball0:Area0", "stay:Ball1:Area1", "stay:Ball2:Area2"}));
    second.SetActive(false);
    Step(2);
    EXPECT_EQ(Take(), (std::vector<std::string>{"stay:Ball0:Area0", "stay:Ball1:Area1", "stay:Ball2:Area2",
                                                "stay:Ball0:Area0", "stay:Ball1:Area1", "stay:Ball2:Area2"}));
}

// A step's pairs come from static pairs, pairs taken over from the step before and pairs tested
// again; their events come in one order, by the colliders' registration, with the exit of a pair
// whose trigger flag changed before its enter, also after an earlier collider left and the others
// moved up in the world's lists.
TEST_F(ChangeTracking, EventsOfKeptTestedAndEndedPairsComeInRegistrationOrder) {
    GameObject& early = Box("Early", {-1, 0, 1}, {0.5f, 0.5f, 0.5f}, true).gameObject();
    Watch(Box("Zone", {0, 0, 0}, {4, 2, 4}, true).gameObject());
    Watch(Box("Block", {20, 0, 0}, {2, 2, 2}).gameObject());
    auto ball = [&](const char* name, Vector3 at) -> Rigidbody& {
        auto& body = Sphere(name, at, 0.25f).gameObject().AddComponent<Rigidbody>();
        body.useGravity = false;
        return body;
    };
    Rigidbody& mover = ball("Mover", {1, 0, -1});  // moves within the zone: tested again
    ball("Still", {-1, 0, -1});                     // stays as it was: taken over
    Rigidbody& leaver = ball("Leaver", {1.5f, 0, 0});
    Rigidbody& comer = ball("Comer", {10, 0, 0});
    Rigidbody& flipper = ball("Flipper", {20, 0, 0});
    flipper.GetComponent<SphereCollider>()->isTrigger = true;
    Box("Late", {1.2f, 0, 1.2f}, {0.5f, 0.5f, 0.5f}, true);  // a static pair after the bodies' ones
    Step(2);
    EXPECT_EQ(Take(), (std::vector<std::string>{"enter:Zone:Early", "enter:Zone:Mover", "enter:Zone:Still",
                                                "enter:Zone:Leaver", "enter:Zone:Late", "enter:Block:Flipper",
                                                "stay:Zone:Early", "stay:Zone:Mover", "stay:Zone:Still",
                                                "stay:Zone:Leaver", "stay:Zone:Late", "stay:Block:Flipper"}));
    DestroyImmediate(early);
    mover.transform().set_position({1, 0, -0.5f});
    leaver.transform().set_position({10, 0, 10});
    comer.transform().set_position({-0.5f, 0, 0});
    flipper.GetComponent<SphereCollider>()->isTrigger = false;
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"stay:Zone:Mover", "stay:Zone:Still", "exit:Zone:Leaver",
                                                "enter:Zone:Comer", "stay:Zone:Late", "exit:Block:Flipper",
                                                "center:Block:Flipper"}));
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"stay:Zone:Mover", "stay:Zone:Still", "stay:Zone:Comer",
                                                "stay:Zone:Late", "cstay:Block:Flipper"}));
}

// A body that keeps to the same cells meets the static colliders it met before without a look
// into the grid; statics that come, move and go in those cells must still be met or left.
TEST_F(ChangeTracking, ABodyKeepingToItsCellsMeetsStaticsThatComeAndGo) {
    GameObject& first = Box("First", {0.2f, 0, 0}, {1, 1, 1}, true).gameObject();
    auto& body = Sphere("Ball", {0.2f, 0, 0}, 0.25f).gameObject().AddComponent<Rigidbody>();
    body.useGravity = false;
    body.set_velocity({0.01f, 0, 0});  // moves, but stays in its cells
    Watch(body.gameObject());
    Step(3);
    EXPECT_EQ(Take(), (std::vector<std::string>{"enter:Ball:First", "stay:Ball:First", "stay:Ball:First"}));

    BoxCollider& second = Box("Second", {0.3f, 0, 0}, {1, 1, 1}, true);
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"stay:Ball:First", "enter:Ball:Second"}));
    second.transform().set_position({0.9f, 0, 0.9f});  // still in the ball's cells, off the ball
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"stay:Ball:First", "exit:Ball:Second"}));
    second.transform().set_position({0.3f, 0, 0});
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"stay:Ball:First", "enter:Ball:Second"}));

    // The statics after the one destroyed move up in the world's lists.
    DestroyImmediate(first);
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"stay:Ball:Second"}));
    Box("Third", {0.2f, 0, 0.3f}, {1, 1, 1}, true);
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"stay:Ball:Second", "enter:Ball:Third"}));

    // A static that gets a body leaves the static grid and is met among the bodies, once.
    second.gameObject().AddComponent<Rigidbody>().isKinematic = true;
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"stay:Ball:Second", "stay:Ball:Third"}));
}

// Bodies whose pose a step brings back to where it started keep their transforms unstamped, and
// a body next to them that moves still meets them.
TEST_F(ChangeTracking, ABodyPushedBackToItsPoseLeavesItsTransformAlone) {
    Box("Ground", {0, -0.5f, 0}, {20, 1, 20});
    auto& drop = Sphere("Drop", {0, 0.25f, 0}, 0.25f).gameObject().AddComponent<Rigidbody>();
    Step(60);  // settles to a pose that gravity and the push out of the ground repeat exactly
    const std::uint64_t stamp = drop.transform().WorldChangeStamp();
    const Vector3 rest = drop.transform().position();
    Step(5);
    EXPECT_EQ(drop.transform().WorldChangeStamp(), stamp);
    EXPECT_EQ(drop.transform().position(), rest);
    EXPECT_NEAR(rest.y, 0.25f, 0.01f);

    // Another body rolls into the resting one: both are pushed apart in the same step.
    auto& other = Sphere("Other", {1, rest.y, 0}, 0.25f).gameObject().AddComponent<Rigidbody>();
    Watch(drop.gameObject());
    other.set_velocity({-30, 0, 0});
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"cstay:Drop:Ground", "center:Drop:Other"}));
    EXPECT_LT(drop.transform().position().x, 0.0f);
}

}  // namespace
}  // namespace engine::testing
