/*
 * Pins down when the physics step reports enter, stay and exit for a trigger. Cases change a
 * collider between steps, call Step, and compare what Take returns; Take also empties the log, so
 * each check sees only what came after the previous one. Moving or resizing gives enters and
 * exits, while disabling, deactivating or destroying a collider ends the overlap without an exit.
 * A log line reads event, listening object, other object.
 */
#include <gtest/gtest.h>

#include "engine/physics/PhysicsWorld.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace engine::testing {
namespace {

using Log = std::vector<std::string>;

// A static trigger zone at the origin (2 x 2 x 2) and a static solid probe far away; only the
// zone's object listens unless a test says otherwise.
class TriggerRules : public PhysicsTest {
protected:
    // Reference members must be bound here, which happens before SetUp runs, so Box and Sphere
    // have to work as soon as the base constructor is done. The zone is declared first and
    // therefore created first.
    TriggerRules() : zone(Box("Zone", {}, {2, 2, 2}, true)), probe(Sphere("Probe", {10, 0, 0}, 0.5f)) {
        Watch(zone.gameObject());
    }
    // Changes only the transform; the callbacks that follow from it come with the next Step.
    void MoveProbe(Vector3 p) { probe.transform().set_position(p); }
    BoxCollider& zone;
    SphereCollider& probe;
};

TEST_F(TriggerRules, MovementInAndOutEntersStaysAndExitsOnBothSides) {
    Watch(probe.gameObject());
    Step();
    EXPECT_TRUE(Take().empty());
    // The probe's near side is at 1.4 - 0.5 = 0.9, inside the face. At 1.6, further down, it is at
    // 1.1 and clear of it.
    MoveProbe({1.4f, 0, 0});  // touches the face at x = 1 with its radius
    Step();
    EXPECT_EQ(Take(), (Log{"enter:Zone:Probe", "enter:Probe:Zone"}));
    Step();
    EXPECT_EQ(Take(), (Log{"stay:Zone:Probe", "stay:Probe:Zone"}));
    MoveProbe({1.6f, 0, 0});
    Step();
    EXPECT_EQ(Take(), (Log{"exit:Zone:Probe", "exit:Probe:Zone"}));
    Step();
    EXPECT_TRUE(Take().empty());
}

TEST_F(TriggerRules, TeleportIntoTheZoneEntersInThatStep) {
    Step();
    // The probe goes from x = 10 to the middle of the zone with no position in between, so the
    // enter depends on where it is at the step, not on crossing a face.
    MoveProbe({0, 0.5f, 0});
    Step();
    EXPECT_EQ(Take(), (Log{"enter:Zone:Probe"}));
}

TEST_F(TriggerRules, EnablingAColliderThatAlreadyOverlapsEnters) {
    probe.set_enabled(false);
    MoveProbe({0, 0, 0});
    Step(3);
    EXPECT_TRUE(Take().empty());
    probe.set_enabled(true);
    Step();
    EXPECT_EQ(Take(), (Log{"enter:Zone:Probe"}));
}

TEST_F(TriggerRules, ResizingOrScalingABoxOverAColliderEntersAndShrinkingExits) {
    MoveProbe({3, 0, 0});
    Step();
    // Six wide means a half width of 3, which reaches the probe's centre. The scale of 3 on a
    // width of 2 further down gives the same reach through the transform.
    zone.size = {6, 2, 2};
    Step();
    EXPECT_EQ(Take(), (Log{"enter:Zone:Probe"}));
    zone.size = {2, 2, 2};
    Step();
    EXPECT_EQ(Take(), (Log{"exit:Zone:Probe"}));
    zone.transform().set_localScale({3, 1, 1});
    Step();
    EXPECT_EQ(Take(), (Log{"enter:Zone:Probe"}));
}

TEST_F(TriggerRules, DeactivatingGivesNoExitAndReactivatingEntersAgain) {
    MoveProbe({0, 0, 0});
    Step();
    EXPECT_EQ(Take(), (Log{"enter:Zone:Probe"}));

    probe.gameObject().SetActive(false);
    Step();
    MoveProbe({10, 0, 0});
    Step();
    EXPECT_TRUE(Take().empty());  // neither the deactivation nor the move away is an exit

    MoveProbe({0, 0, 0});
    probe.gameObject().SetActive(true);
    Step();
    EXPECT_EQ(Take(), (Log{"enter:Zone:Probe"}));
}

TEST_F(TriggerRules, DisablingOrDestroyingAColliderGivesNoExit) {
    MoveProbe({0, 0, 0});
    Step();
    // Throws away the first enter so that the checks below see only what disabling causes.
    Take();
    probe.set_enabled(false);
    Step(2);
    EXPECT_TRUE(Take().empty());
    probe.set_enabled(true);
    Step();
    EXPECT_EQ(Take(), (Log{"enter:Zone:Probe"}));
    DestroyImmediate(probe.gameObject());
    Step(2);
    EXPECT_TRUE(Take().empty());
}

TEST_F(TriggerRules, ReEnablingWithinOneStepStillEntersAgain) {
    MoveProbe({0, 0, 0});
    Step();
    Take();
    // Both switches fall between two steps, so the positions and the enabled state look unchanged
    // to the next one. An enter instead of a stay shows that disabling forgets the pair at once.
    probe.set_enabled(false);
    probe.set_enabled(true);
    Step();
    EXPECT_EQ(Take(), (Log{"enter:Zone:Probe"}));
}

TEST_F(TriggerRules, KinematicBodyIgnoresForcesAndGravityFollowsItsTransformAndTriggers) {
    auto& body = probe.gameObject().AddComponent<Rigidbody>();
    body.isKinematic = true;
    body.AddForce({0, 100, 0}, ForceMode::VelocityChange);
    body.AddForce({100, 0, 0}, ForceMode::Impulse);
    Step(5);
    // Compared exactly: after five steps neither gravity nor the two forces may have moved the
    // body at all.
    EXPECT_EQ(probe.transform().position(), Vector3(10, 0, 0));
    MoveProbe({0.5f, 0, 0});
    Step();
    EXPECT_EQ(probe.transform().position(), Vector3(0.5f, 0, 0));
    EXPECT_EQ(Take(), (Log{"enter:Zone:Probe"}));
}

TEST_F(TriggerRules, TwoTriggersWithoutBodiesReport) {
    probe.isTrigger = true;
    MoveProbe({0, 0, 0});
    Step();
    EXPECT_EQ(Take(), (Log{"enter:Zone:Probe"}));
}

TEST_F(TriggerRules, CallbacksReachTheBodyObjectOfAChildCollider) {
    GameObject& player = Make("Player", {20, 0, 0});
    // Without gravity the body stays where the test puts it. It starts at x = 20, away from the
    // zone, so the first step has nothing to report.
    player.AddComponent<Rigidbody>().useGravity = false;
    Watch(player);
    GameObject& feet = Make("Feet", {20, 0, 0}, &player.transform());
    feet.AddComponent<SphereCollider>().radius = 0.25f;
    Watch(feet);
    Step();
    player.transform().set_position({0, 0, 0});
    Step();
    // The collider belongs to Feet, and that is the name the zone hears. The other side is told
    // twice, first on the collider's own object and then on the object with the body.
    EXPECT_EQ(Take(), (Log{"enter:Zone:Feet", "enter:Feet:Zone", "enter:Player:Zone"}));
}

TEST_F(TriggerRules, EnterInACallbackOrderIsStableAndCallbacksMayDisableOthers) {
    // Three probes enter in one step; the zone's listener switches the second one off while the
    // first is reported, so the second receives nothing and the third still does.
    struct Disabler : Behaviour {
        Collider* victim = nullptr;
        void OnTriggerEnter(Collider&) override {
            // Acts at the first enter only, which is A's, because the victim is cleared with it.
            if (victim) victim->set_enabled(false), victim = nullptr;
        }
    };
    auto& a = Sphere("A", {10, 0, 0}, 0.2f);
    auto& b = Sphere("B", {10, 0, 0}, 0.2f);
    auto& c = Sphere("C", {10, 0, 0}, 0.2f);
    zone.gameObject().AddComponent<Disabler>().victim = &b;
    Step();
    for (Collider* p : {static_cast<Collider*>(&a), static_cast<Collider*>(&b), static_cast<Collider*>(&c)})
        p->transform().set_position({0, 0, 0});
    Step();
    // B overlapped the zone in this step as well, so its missing line means that a pair is checked
    // again just before it is delivered. A list fixed at the start of delivery would still report
    // B.
    EXPECT_EQ(Take(), (Log{"enter:Zone:A", "enter:Zone:C"}));
}

}  // namespace
}  // namespace engine::testing
