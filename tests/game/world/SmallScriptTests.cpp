/*
 * Tests small gameplay scripts in a running scene that starts out empty: trigger detectors, timed
 * movement, a drop to the floor, a radial push and a walker on a path. SmallScriptTest sets up the
 * component registry, boots the scene and supplies helpers for advancing time and for walking a
 * collider through an area. Scripts that read their fields on being enabled are built on an
 * inactive object, configured and then activated. The tests then step to moments shortly before
 * and after an expected change, so the order of the steps within a test is part of what it checks.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "game/dormant/HealthComponent.h"
#include "game/framework/EntityComponent.h"
#include "game/registry/ComponentRegistry.h"
#include "game/world/BuriedAnimation.h"
#include "game/world/MoveTo.h"
#include "game/world/MoveToFloor.h"
#include "game/world/RadialForce.h"
#include "game/world/maps/TravelPos.h"
#include "game/world/player/PlayerComponent.h"
#include "game/world/player/PlayerEnterTriggerDetector.h"
#include "game/world/player/PlayerExitTriggerDetector.h"
#include "support/EngineFixture.h"

namespace game {
namespace {

constexpr float kFrame = 0.02f;  // one fixed step per frame

class SmallScriptTest : public zx::test::EngineFixture {
protected:
    // The registry is filled before the scene boots, so it is in place by the time Walker turns a
    // holder into an entity.
    void SetUp() override {
        ECSDefinition::InitVariables();
        registry::InitECSDefinition();
        scene = &Boot([](engine::Scene&) {});
    }
    // Adding 0.5 before the cast rounds to the nearest frame count. A quotient such as 19.999 for
    // 0.4 s would otherwise be cut to 19 frames instead of 20.
    void Seconds(float s) { Step(static_cast<int>(s / kFrame + 0.5f), kFrame); }

    // A walker with a unit sphere collider; `record` decides who it is.
    template <class Record>
    engine::GameObject& Walker(const std::string& name, Record record) {
        engine::GameObject& go = scene->CreateGameObject(name);
        go.transform().set_position({-10, 0, 0});
        go.AddComponent<engine::SphereCollider>();
        // The record is copied into a component list owned by the holder. This has to come before
        // ToEntity, so that the entity is made from a list that already contains it.
        go.AddComponent<EntityComponent>().components.emplace_back(std::make_unique<Record>(record));
        go.GetComponent<EntityComponent>()->ToEntity();
        return go;
    }
    // Through the area and out again, a step per fixed step so that enter and exit both fire.
    void Cross(engine::GameObject& walker, int times) {
        // Each round ends with the walker back at x = -10, well clear of an area around the
        // origin, so calls can follow one another. Without the step between the two moves the
        // physics would never see the walker inside.
        for (int i = 0; i < times; ++i) {
            walker.transform().set_position({0, 0, 0});
            Step(1, kFrame);
            walker.transform().set_position({-10, 0, 0});
            Step(1, kFrame);
        }
    }

    engine::Scene* scene = nullptr;
};

// One combination of detector and count mode. The expected number is what three crossings by the
// player must produce.
struct DetectorCase {
    bool enter;
    bool everyTime;
    int expected;
};

class PlayerTriggerDetectorTest : public SmallScriptTest, public ::testing::WithParamInterface<DetectorCase> {};

TEST_P(PlayerTriggerDetectorTest, FiresForThePlayerOnlyAsOftenAsAuthored) {
    const DetectorCase c = GetParam();
    engine::GameObject& area = scene->CreateGameObject("Area");
    auto& box = area.AddComponent<engine::BoxCollider>();
    box.isTrigger = true;
    box.size = {2, 2, 2};
    int fired = 0;
    if (c.enter) {
        auto& d = area.AddComponent<PlayerEnterTriggerDetector>();
        d.triggerCount = c.everyTime ? PlayerEnterTriggerDetector::TriggerCount::EveryTime
                                     : PlayerEnterTriggerDetector::TriggerCount::Once;
        d.onPlayerDetected.AddListener([&fired] { ++fired; });
    } else {
        auto& d = area.AddComponent<PlayerExitTriggerDetector>();
        d.triggerCount = c.everyTime ? PlayerExitTriggerDetector::TriggerCount::EveryTime
                                     : PlayerExitTriggerDetector::TriggerCount::Once;
        d.onPlayerDetected.AddListener([&fired] { ++fired; });
    }
    // Neither of the first two walkers is the player, in different ways: the customer has an
    // entity without a PlayerComponent, while the stranger has a collider and no entity at all.
    // The detector must cope with both and stay silent.
    engine::GameObject& customer = Walker("Customer", HealthComponent{});
    engine::GameObject& stranger = scene->CreateGameObject("Stranger");
    stranger.transform().set_position({-10, 0, 0});
    stranger.AddComponent<engine::SphereCollider>();
    Step(1, kFrame);

    Cross(customer, 2);
    Cross(stranger, 2);
    EXPECT_EQ(fired, 0);

    // Created only after the zero check, so whatever is counted from here on comes from the
    // player. Three crossings give 1 in the Once mode and 3 in the EveryTime mode.
    engine::GameObject& player = Walker("Player", PlayerComponent{});
    Step(1, kFrame);
    Cross(player, 3);
    EXPECT_EQ(fired, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Detectors, PlayerTriggerDetectorTest,
                         ::testing::Values(DetectorCase{true, false, 1}, DetectorCase{true, true, 3},
                                           DetectorCase{false, false, 1}, DetectorCase{false, true, 3}));

TEST_F(SmallScriptTest, AuthoredEventCallsNameAKnownMethod) {
    // Reads the fields into a detector that belongs to no scene and returns how many authored
    // calls its event ended up with.
    auto read = [](const char* text) {
        engine::LoadContext ctx("spot.json");
        PlayerEnterTriggerDetector detector;
        engine::TypeRegistry::ReadFields(*engine::TypeRegistry::Of<PlayerEnterTriggerDetector>(), &detector,
                                         engine::Json::parse(text), ctx);
        return detector.onPlayerDetected.calls.size();
    };
    EXPECT_EQ(read(R"({"triggerCount": 1, "onPlayerDetected": [{"target": null, "method": "InvokeGE"}]})"), 1u);
    // Differs from the accepted name only in the case of its last letter. Method names are matched
    // exactly, and an unknown one is an error at load time, not a call that is quietly dropped.
    // The null target is no obstacle, as the line above shows.
    EXPECT_THROW(read(R"({"onPlayerDetected": [{"target": null, "method": "InvokeGe"}]})"), engine::ContentError);
}

TEST_F(SmallScriptTest, BuriedAnimationSinksAfterItsDelayAndRestartsOnEveryEnabling) {
    engine::GameObject& root = scene->CreateGameObject("Grave");
    // Kept inactive until the animator and the script have their fields, so that the first
    // enabling already sees the target, the delay and the parameter.
    root.SetActive(false);
    engine::GameObject& model = scene->CreateGameObject("Model", &root.transform());
    model.transform().set_localPosition({1, 2, 3});
    engine::AnimatorController controller;
    controller.parameters = {{"boo_die", engine::AnimatorControllerParameterType::Bool}};
    engine::AnimatorControllerLayer base;
    base.name = "Base";
    base.states.resize(1);
    base.states[0].name = "idle";
    controller.layers = {base};
    // Called once the parameters and the layer are filled in, and before the animator is given the
    // controller.
    controller.OnLoaded();
    auto& animator = root.AddComponent<engine::Animator>();
    animator.runtimeAnimatorController = &controller;
    auto& buried = root.AddComponent<BuriedAnimation>();
    buried.target = &model.transform();
    buried.delay = 0.5f;
    buried.duration = 1.0f;
    buried.posYIncrement = -2.0f;
    root.SetActive(true);
    EXPECT_TRUE(animator.GetBool(BuriedAnimation::Parameter_Died));

    // At 0.4 s the delay of 0.5 s is still running and the model has not moved. At 1.4 s it is 0.9
    // s into a sink that lasts 1 s, so its height lies strictly between the start of 2 and the end
    // of 0.
    Seconds(0.4f);
    EXPECT_FLOAT_EQ(model.transform().localPosition().y, 2.0f);
    Seconds(1.0f);
    EXPECT_GT(model.transform().localPosition().y, 0.0f);
    EXPECT_LT(model.transform().localPosition().y, 2.0f);
    // The default curve holds its end value: the target rests posYIncrement below its start.
    Seconds(2.0f);
    EXPECT_NEAR(model.transform().localPosition().y, 0.0f, 1e-5f);
    EXPECT_FLOAT_EQ(model.transform().localPosition().x, 1.0f);

    // No step follows the second activation, so the return to the starting height and the reset of
    // the timer must happen in the enabling itself. Otherwise each new burial would start from the
    // sunken position.
    root.SetActive(false);
    root.SetActive(true);
    EXPECT_FLOAT_EQ(model.transform().localPosition().y, 2.0f);
    EXPECT_FLOAT_EQ(buried.time, 0.0f);
}

// The target is 5 units away, and one frame of 0.1 s at speed 10 covers 1 unit, which gives 3/5
// and 4/5 along x and z. The ten frames after that could cover 10 units where only 4 remain, so
// exact equality shows that the last move is cut short at the target.
TEST_F(SmallScriptTest, MoveToFollowsAtItsSpeedAndLandsExactly) {
    engine::GameObject& target = scene->CreateGameObject("Target");
    target.transform().set_position({3, 0, 4});
    engine::GameObject& mover = scene->CreateGameObject("Mover");
    auto& moveTo = mover.AddComponent<MoveTo>();
    moveTo.target = &target.transform();
    moveTo.speed = 10.0f;

    Step(1, 0.1f);
    EXPECT_NEAR((mover.transform().position() - engine::Vector3(0.6f, 0, 0.8f)).magnitude(), 0.0f, 1e-4f);
    Step(10, 0.1f);
    EXPECT_EQ(mover.transform().position(), target.transform().position());
}

class MoveToFloorTest : public SmallScriptTest {
protected:
    // A floor slab whose top is at y = 0, on layer 3.
    void SetUp() override {
        SmallScriptTest::SetUp();
        engine::GameObject& floor = scene->CreateGameObject("Floor");
        floor.set_layer(3);
        floor.transform().set_position({0, -0.5f, 0});
        floor.AddComponent<engine::BoxCollider>().size = {20, 1, 20};
        // One step passes with the slab in the scene before the first Drop looks for it.
        Step(1, kFrame);
    }
    // Places an object, enables a MoveToFloor on it and returns where it stands. The position is
    // read without a step, so the move has to be complete when activation returns.
    engine::Vector3 Drop(engine::Vector3 start, int layerMask) {
        engine::GameObject& go = scene->CreateGameObject("Dropped");
        go.SetActive(false);
        go.transform().set_position(start);
        auto& m = go.AddComponent<MoveToFloor>();
        m.layerMask = layerMask;
        m.offsetY = 0.25f;
        go.SetActive(true);
        return go.transform().position();
    }
};

TEST_F(MoveToFloorTest, LandsOnTheFloorBelowOnItsMaskOnly) {
    // The mask has one bit per layer, and 1 << 3 selects the floor's layer. The landing height is
    // the slab's top at 0 plus the offset of 0.25.
    const engine::Vector3 landed = Drop({2, 7, -1}, 1 << 3);
    EXPECT_NEAR(landed.x, 2.0f, 1e-5f);
    EXPECT_NEAR(landed.y, 0.25f, 1e-4f);
    EXPECT_NEAR(landed.z, -1.0f, 1e-5f);

    // Another layer, beyond 100 units, or beside the floor: it stays where it was placed.
    EXPECT_EQ(Drop({2, 7, -1}, 1 << 4), engine::Vector3(2, 7, -1));
    EXPECT_EQ(Drop({0, 100.5f, 0}, 1 << 3), engine::Vector3(0, 100.5f, 0));
    // The slab is 20 units wide and centred on x = 0, so it ends at 10 and nothing lies below x =
    // 30.
    EXPECT_EQ(Drop({30, 7, 0}, 1 << 3), engine::Vector3(30, 7, 0));
}

TEST_F(SmallScriptTest, RadialForcePushesAwayDuringItsFirstSecondAfterEachEnabling) {
    engine::GameObject& blast = scene->CreateGameObject("Blast");
    blast.SetActive(false);
    auto& radial = blast.AddComponent<RadialForce>();
    radial.force = 1.0f;
    radial.duration = 1.0f;
    std::vector<engine::Rigidbody*> bodies;
    // One body on each of two axes shows that the push follows the direction from the centre. The
    // third sits on the centre itself, where there is no direction to normalise.
    for (engine::Vector3 p : {engine::Vector3(3, 0, 0), engine::Vector3(0, 0, -2), engine::Vector3(0, 0, 0)}) {
        engine::GameObject& go = scene->CreateGameObject("Body");
        go.transform().set_position(p);
        auto& body = go.AddComponent<engine::Rigidbody>();
        // With gravity off, the radial push is the only thing that changes these velocities.
        body.useGravity = false;
        bodies.push_back(&body);
        radial.targetRBs.emplace_back(&body);
    }
    blast.SetActive(true);

    Seconds(0.5f);
    const float half = bodies[0]->velocity().x;
    EXPECT_GT(half, 0.0f);
    EXPECT_LT(bodies[1]->velocity().z, 0.0f);
    // A body on the centre gets a zero direction.
    EXPECT_EQ(bodies[2]->velocity(), engine::Vector3::zero());
    // This brings the total to 1.1 s, just past the duration. The velocity read here must then
    // stay the same for a whole further second.
    Seconds(0.6f);
    const float second = bodies[0]->velocity().x;
    EXPECT_GT(second, half);
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(bodies[0]->velocity().x, second);

    // Deactivated and destroyed bodies are dropped; enabling again pushes again.
    bodies[1]->gameObject().SetActive(false);
    engine::Destroy(bodies[2]->gameObject());
    Step(1, kFrame);
    blast.SetActive(false);
    blast.SetActive(true);
    Step(1, kFrame);
    // Only the first body is still both alive and active, so the list shrinks from three entries
    // to one.
    EXPECT_EQ(radial.targetRBs.size(), 1u);
    Step(1, kFrame);
    EXPECT_GT(bodies[0]->velocity().x, second);
}

class TravelPosTest : public SmallScriptTest {
protected:
    // Lays out a path of three points with two legs of 4 units each, and a walker that is
    // configured while inactive. Zero randomness keeps the speed at exactly 4, so one leg takes
    // about a second.
    TravelPos& MakeWalker(float initialDelay) {
        engine::GameObject& path = scene->CreateGameObject("Path");
        for (engine::Vector3 p : {engine::Vector3(0, 0, 0), engine::Vector3(4, 0, 0), engine::Vector3(4, 0, 4)})
            scene->CreateGameObject("Point", &path.transform()).transform().set_position(p);
        engine::GameObject& go = scene->CreateGameObject("Walker");
        go.SetActive(false);
        // A scale other than one shows that the walker gets its own scale back after hiding, not a
        // default.
        go.transform().set_localScale({2, 2, 2});
        auto& walker = go.AddComponent<TravelPos>();
        walker.posArrayParent = &path.transform();
        walker.initialDelay = initialDelay;
        walker.speed = 4.0f;
        walker.speedRandomness = 0.0f;
        walker.rotateSpeed = 360.0f;
        go.SetActive(true);
        return walker;
    }
};

TEST_F(TravelPosTest, AnInitialDelayKeepsItHiddenAndStillThenItWalks) {
    TravelPos& walker = MakeWalker(2.0f);
    engine::Transform& t = walker.transform();
    EXPECT_EQ(t.localScale(), engine::Vector3::zero());
    // The checks fall on either side of the 2 s delay, at 1.9 s and 2.1 s. By 2.6 s it has walked
    // for about 0.6 s, or roughly 2.4 units, and is still on the first leg, so z stays at 0.
    Seconds(1.9f);
    EXPECT_EQ(t.localScale(), engine::Vector3::zero());
    EXPECT_EQ(t.position(), engine::Vector3::zero());
    Seconds(0.2f);
    EXPECT_EQ(t.localScale(), engine::Vector3(2, 2, 2));
    Seconds(0.5f);
    EXPECT_GT(t.position().x, 0.5f);
    EXPECT_NEAR(t.position().z, 0.0f, 1e-4f);
}

TEST_F(TravelPosTest, DeactivatedMidLoopItFinishesTheLoopAndStopsOnTheFirstPoint) {
    // With a delay of -1 it sets off at once and is about 2 units along the first leg when
    // Deactivate is called.
    TravelPos& walker = MakeWalker(-1.0f);
    engine::Transform& t = walker.transform();
    Seconds(0.5f);
    walker.Deactivate();
    // Each leg is 4 units at 4 units per second, less the arrival radius.
    Seconds(1.0f);
    // After 1.5 s it has covered about 6 units and is halfway up the second leg, still walking
    // although it has been told to stop.
    EXPECT_GT(t.position().z, 0.5f);
    EXPECT_EQ(walker.activeState, TravelPos::ActiveState::WillInactive);
    Seconds(1.0f);
    // The two legs take about 2 s, and walking the diagonal of 5.66 units home would need another
    // 1.4 s. Standing on the first point after 2.5 s therefore means it is put there at the end of
    // the loop.
    EXPECT_EQ(walker.activeState, TravelPos::ActiveState::Inactive);
    EXPECT_EQ(t.position(), engine::Vector3::zero());
    Seconds(1.0f);
    EXPECT_EQ(t.position(), engine::Vector3::zero());

    walker.Activate();
    Seconds(0.5f);
    EXPECT_GT(t.position().x, 0.5f);
}

}  // namespace
}  // namespace game
