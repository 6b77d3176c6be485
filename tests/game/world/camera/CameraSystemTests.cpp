/*
 * Sets up a camera rig, a player and a second target, and checks how the camera system moves the
 * rig and sets its lens. Start builds the scene, wires the system to the bus, announces the rig's
 * entity and starts the game; the object pointers are null until it has run. Tests then raise bus
 * events or move transforms and call Steps, which runs the fixed update by hand, so simulated time
 * is the step count times dt.
 */
#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>

#include "engine/animation/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/framework/IFixedUpdateSystem.h"
#include "game/registry/SystemRegistry.h"
#include "game/world/camera/CameraComponent.h"
#include "game/world/camera/CameraSystem.h"
#include "game/world/player/MoveSystem.h"
#include "tests/game/world/maps/MapTestWorld.h"

namespace game::test {
namespace {

constexpr float kStep = 0.02f;
const engine::Vector3 kOffset{0.0f, 10.0f, -10.0f};

void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A rig authored at its offset from the origin, looking down at 45 degrees, and a player.
class CameraSystemTest : public MapWorldTest {
protected:
    // The author callback edits the record before its entity is announced on the bus, so the
    // system meets the edited values at its first look.
    void Start(std::function<void(CameraComponent&)> author = {}) {
        Boot([&](engine::Scene& s) {
            rig = &s.CreateGameObject("Rig");
            rig->transform().set_position(kOffset);
            rig->transform().set_localEulerAngles({45.0f, 0.0f, 0.0f});
            vcam = &rig->AddComponent<engine::VirtualCamera>();
            vcam->lens.fieldOfView = 50.0f;
            auto record = std::make_unique<CameraComponent>();
            if (author) author(*record);
            camera = record.get();
            rig->AddComponent<EntityComponent>().components.emplace_back(std::move(record));
            player = &s.CreateGameObject("Player");
            player->AddComponent<EntityComponent>().components.emplace_back(std::make_unique<PlayerComponent>());
            other = &s.CreateGameObject("Goal");
        });
        // Both pointers go in before SetupEvents, and SetupEvents runs before OnInitializeEntity
        // is raised, or the system would miss the rig.
        system.gameEvent = &bus;
        system.entityManager = entityManager.get();
        system.SetupEvents();
        bus.OnInitializeEntity(rig->GetComponent<EntityComponent>()->ToEntity());
        Entity* playerEntity = player->GetComponent<EntityComponent>()->ToEntity();
        bus.GetPlayer = [playerEntity] { return playerEntity->GetComponent<PlayerComponent>(); };
        system.StartGame();
    }

    void Steps(int count, float dt = kStep) {
        for (int i = 0; i < count; ++i) system.OnFixedUpdate(dt);
    }
    engine::Vector3 RigPos() const { return rig->transform().position(); }

    CameraSystem system;
    engine::GameObject* rig = nullptr;
    engine::GameObject* player = nullptr;
    engine::GameObject* other = nullptr;
    engine::VirtualCamera* vcam = nullptr;
    CameraComponent* camera = nullptr;
};

TEST_F(CameraSystemTest, RunsInThePhysicsStepBeforeTheMovement) {
    const auto systems = registry::CreateSystems(nullptr);
    int cameraIndex = -1, moveIndex = -1;
    for (int i = 0; i < static_cast<int>(systems.size()); ++i) {
        if (dynamic_cast<CameraSystem*>(systems[i].get())) cameraIndex = i;
        if (dynamic_cast<MoveSystem*>(systems[i].get())) moveIndex = i;
    }
    // The -1 start values make a missing system fail here, before either index is used on the
    // vector.
    ASSERT_GE(cameraIndex, 0);
    ASSERT_GE(moveIndex, 0);
    EXPECT_LT(cameraIndex, moveIndex);
    EXPECT_NE(dynamic_cast<IFixedUpdateSystem*>(systems[cameraIndex].get()), nullptr);
    EXPECT_NE(dynamic_cast<IFixedUpdateSystem*>(systems[moveIndex].get()), nullptr);
}

TEST_F(CameraSystemTest, FollowsThePlayerAtTheAuthoredOffset) {
    Start();
    ExpectNear(system.GetCameraOffset(), kOffset);
    EXPECT_EQ(bus.GetCamera(), camera);
    player->transform().set_position({3.0f, 0.0f, 4.0f});
    // One step closes the whole gap, so with the default follow speed the rig lands on (3, 10, -6)
    // at once.
    Steps(1);
    ExpectNear(RigPos(), engine::Vector3{3.0f, 0.0f, 4.0f} + kOffset);
}

TEST_F(CameraSystemTest, FollowSpeedIsAFractionPerStepWhateverItsLength) {
    for (float dt : {0.02f, 0.1f}) {
        SCOPED_TRACE(dt);
        Start([](CameraComponent& c) { c.followSpeed = 0.5f; });
        player->transform().set_position({8.0f, 0.0f, 0.0f});
        // At 0.5 each step covers half of the remaining gap: 0 to 4 to 6 on the way to 8. Both
        // step lengths must give the same numbers, which fails as soon as dt enters the fraction.
        Steps(1, dt);
        ExpectNear(RigPos(), engine::Vector3{4.0f, 0.0f, 0.0f} + kOffset);
        Steps(1, dt);
        ExpectNear(RigPos(), engine::Vector3{6.0f, 0.0f, 0.0f} + kOffset);
        system.Destroy();
    }
}

TEST_F(CameraSystemTest, NothingMovesWithoutATarget) {
    Start();
    bus.GetPlayer = [] { return static_cast<PlayerComponent*>(nullptr); };
    // Clearing the target is not enough on its own: the request on the next line asks for the
    // player again and must cope with getting none.
    camera->target.reset();
    bus.OnChangeCameraTargetToPlayer();
    player->transform().set_position({5.0f, 0.0f, 0.0f});
    Steps(3);
    ExpectNear(RigPos(), kOffset);
}

TEST_F(CameraSystemTest, TargetChangeEasesOverItsDuration) {
    Start();
    Steps(1);
    other->transform().set_position({30.0f, 0.0f, 0.0f});
    bus.OnChangeCameraTarget(&other->transform(), -1.0f);
    // A negative duration selects 3 s, so the 75 steps below end at 1.5 s, halfway.
    EXPECT_FLOAT_EQ(camera->currentTransitionDuration, 3.0f);
    Steps(75);
    EXPECT_TRUE(camera->isChangingTarget);
    EXPECT_GT(RigPos().x, 0.0f);
    EXPECT_LT(RigPos().x, 30.0f);
    // 151 steps in all make 3.02 s, which carries the transition past its 3 s.
    Steps(76);
    EXPECT_FALSE(camera->isChangingTarget);
    ExpectNear(RigPos(), engine::Vector3{30.0f, 0.0f, 0.0f} + kOffset);

    // A transition of 0 holds the rig for one step, then following resumes.
    bus.OnChangeCameraTargetToPlayer();
    bus.OnChangeCameraTarget(&player->transform(), 0.0f);
    Steps(1);
    ExpectNear(RigPos(), engine::Vector3{30.0f, 0.0f, 0.0f} + kOffset);
    Steps(1);
    ExpectNear(RigPos(), kOffset);
}

TEST_F(CameraSystemTest, ABusPullLastsUntilReset) {
    Start([](CameraComponent& c) {
        c.pullPosOffsetExtra = {0.0f, 1.0f, 0.0f};
        c.pullRotOffset = {30.0f, 0.0f, 0.0f};
    });
    // Read before the pull, since the pull turns the rig and its forward with it.
    const engine::Vector3 forward = rig->transform().forward();
    bus.OnPullCamera(4.0f);
    // Forward is about (0, -0.707, 0.707), so 4 units back plus the extra (0, 1, 0) give about (0,
    // 13.83, -12.83).
    const engine::Vector3 pulled = kOffset - forward * 4.0f + engine::Vector3{0.0f, 1.0f, 0.0f};
    // Two seconds: four interest checks that find no interest point.
    Steps(100);
    ExpectNear(camera->currentFinalPosOffset, pulled);
    const engine::Vector3 halfway = camera->currentPosOffset;
    EXPECT_GT(engine::Vector3::Distance(halfway, kOffset), 0.5f) << "the offset moves toward the pulled one";
    Steps(1000);
    ExpectNear(camera->currentPosOffset, pulled, 1e-3f);
    ExpectNear(RigPos(), pulled, 1e-3f);
    // The pulled rotation replaces the authored 45 degrees; added to it, the result would be 75.
    EXPECT_NEAR(rig->transform().localEulerAngles().x, 30.0f, 0.01f);

    for (float reset : {0.0f, -2.0f}) {
        bus.OnPullCamera(4.0f);
        bus.OnPullCamera(reset);
        ExpectNear(camera->currentFinalPosOffset, kOffset);
    }
    bus.OnPullCamera(4.0f);
    bus.OnResetPullCamera();
    ExpectNear(camera->currentFinalPosOffset, kOffset);
    EXPECT_FLOAT_EQ(engine::Quaternion::Angle(camera->currentFinalRotOffset, engine::Quaternion::Euler(45.0f, 0.0f, 0.0f)),
                    0.0f);
}

TEST_F(CameraSystemTest, TheFieldOfViewOverrideSetLastWins) {
    Start();
    struct Op {
        bool set;
        int key;
        float increment;
        float fov;
    };
    // Increments add to the base of 50 and do not stack: 10 then -5 gives 45, not 55. Setting a
    // key again makes it the latest, so key 1 at 4 beats key 2 at 20 and gives 54. Removing the
    // unknown key 7 changes nothing, removing 1 leaves 2 with 70, and with no key left the base
    // returns.
    const Op ops[] = {
        {true, 1, 10.0f, 60.0f},  {true, 2, -5.0f, 45.0f}, {false, 2, 0.0f, 60.0f},
        {true, 2, 20.0f, 70.0f},  {true, 1, 4.0f, 54.0f},  {false, 7, 0.0f, 54.0f},
        {false, 1, 0.0f, 70.0f},  {false, 2, 0.0f, 50.0f},
    };
    for (const Op& op : ops) {
        if (op.set)
            bus.OnSetCameraFOVIncrement(op.key, op.increment);
        else
            bus.OnRemoveCameraFOVIncrement(op.key);
        EXPECT_FLOAT_EQ(vcam->lens.fieldOfView, op.fov) << (op.set ? "set " : "remove ") << op.key;
        EXPECT_FLOAT_EQ(camera->currentFOV, op.fov);
    }
}

}  // namespace
}  // namespace game::test
