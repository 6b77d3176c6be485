/*
 * Drives the movement rules through bus commands and reads the results from the physics body and
 * the live MoveComponent. Authored values, such as the mass, the ground layer and the trigger
 * proxy, are set before EnterPlayer, because the runtime state is built from them at that point.
 * Commands such as OnMove store direction and speed factor at once, while the body's velocity
 * follows in the next physics step. Tests that read velocity after a move therefore step first.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/dormant/StaminaComponent.h"
#include "game/framework/GameEvent.h"
#include "game/common/ColliderTriggerProxy.h"
#include "PlayerTestsFixture.h"

namespace game::test {
namespace {

class MoveSystemTest : public PlayerWorld {
protected:
    // One frame of kStep, which the tests rely on to run one fixed update.
    void PhysicsStep() { Step(1, kStep); }
};

TEST_F(MoveSystemTest, ResetBuildsTheRuntimeStateFromTheAuthoredValues) {
    body->mass = 3.0f;
    moveTemplate->groundLayer = (1 << 3) | (1 << 8);
    EnterPlayer();
    MoveComponent& m = Move();
    EXPECT_EQ(m.rb.get(), body) << "taken from the owner's object";
    EXPECT_TRUE(m.isInitialized);
    EXPECT_FLOAT_EQ(m.initialMass, 3.0f);
    EXPECT_TRUE(m.isActive);
    EXPECT_TRUE(m.isOnGround);
    // Bits 3 and 8 of the mask become layer numbers, listed from the highest down.
    EXPECT_EQ(m.groundLayerNumbers, (std::vector<int>{8, 3}));
    EXPECT_FLOAT_EQ(m.moveSpeedFormula.CurrentValue(), 5.0f);
    EXPECT_TRUE(m.IsStaminaAboveZero()) << "no stamina record: always free to move";
}

TEST_F(MoveSystemTest, AZeroCommandStopsTheBodyAndKeepsItsFacing) {
    EnterPlayer();
    MoveComponent& m = Move();
    body->set_velocity({4, 1, -3});
    const engine::Quaternion facing = body->rotation();
    bus->OnMove(&m, {0, 0});
    PhysicsStep();
    // The body starts with a sideways velocity of (4, -3), so the zeros here show an active stop
    // and not a body that was at rest anyway.
    EXPECT_FLOAT_EQ(body->velocity().x, 0.0f);
    EXPECT_FLOAT_EQ(body->velocity().z, 0.0f);
    EXPECT_FLOAT_EQ(body->velocity().y, 1.0f) << "vertical velocity is left to the physics";
    EXPECT_EQ(body->rotation(), facing);
    EXPECT_FLOAT_EQ(m.currentRotateSpeed, 0.0f);
}

TEST_F(MoveSystemTest, TheHeightBandPutsTheBodyBackWithoutTouchingItsVelocity) {
    EnterPlayer();
    struct Case {
        float y;
        float wantY;
    };
    // The allowed heights run from -0.01 to 0.33. A body at 0.5 is set to 0.33, one at -0.2 to
    // -0.01, and one at 0.1 stays where it is.
    for (const Case c : {Case{0.5f, 0.33f}, Case{-0.2f, -0.01f}, Case{0.1f, 0.1f}}) {
        SCOPED_TRACE(c.y);
        body->transform().set_position({2, c.y, 7});
        body->set_velocity({0, 0, 0});
        // The unchecked cast relies on the movement system being at index 6 of the fixture's list,
        // so a change in that order must be carried over here. Calling the system directly keeps
        // the physics simulation from moving the body between the call and the checks.
        MoveSystem& system = *static_cast<MoveSystem*>(master->systems[6].get());
        system.OnFixedUpdate(kStep);
        EXPECT_FLOAT_EQ(body->position().y, c.wantY);
        EXPECT_FLOAT_EQ(body->position().x, 2.0f);
        EXPECT_FLOAT_EQ(body->velocity().y, 0.0f);
    }
}

TEST_F(MoveSystemTest, SpeedIncrementsAreKeyed) {
    EnterPlayer();
    MoveComponent& m = Move();
    bus->OnAddMoveSpeedIncrement(&m, 1, 2.0f);
    bus->OnAddMoveSpeedIncrement(&m, 2, 0.5f);
    // The increments add to the authored speed: 5 + 2 + 0.5 = 7.5. Replacing key 1 gives 5 + 1 +
    // 0.5 = 6.5, and removing it leaves 5.5.
    EXPECT_FLOAT_EQ(m.moveSpeedFormula.CurrentValue(), 7.5f);
    bus->OnAddMoveSpeedIncrement(&m, 1, 1.0f);
    EXPECT_FLOAT_EQ(m.moveSpeedFormula.CurrentValue(), 6.5f) << "a key's increment is replaced";
    bus->OnRemoveMoveSpeedIncrement(&m, 1);
    EXPECT_FLOAT_EQ(m.moveSpeedFormula.CurrentValue(), 5.5f);

    // Shows that the formula's result, and not just its stored value, drives the body.
    bus->OnMove(&m, {1, 0});
    PhysicsStep();
    EXPECT_NEAR(body->velocity().x, 5.5f, 1e-5f);

    // A new life of the entity starts from the authored speed again.
    bus->OnUninitializeEntity(m.owner());
    bus->OnInitializeEntity(m.owner());
    EXPECT_FLOAT_EQ(m.moveSpeedFormula.CurrentValue(), 5.0f);
}

TEST_F(MoveSystemTest, AHalfBrakeActsOnlyOnADynamicBody) {
    EnterPlayer();
    MoveComponent& m = Move();
    m.moveSpeedControlMultiplier = 0.8f;
    body->set_velocity({4, 2, -8});
    bus->OnHalfBreak(&m);
    // The velocity falls to a quarter on all three axes, vertical included, while the speed
    // multiplier is halved.
    EXPECT_EQ(body->velocity(), engine::Vector3(1, 0.5f, -2));
    EXPECT_FLOAT_EQ(m.moveSpeedControlMultiplier, 0.4f);
    // A kinematic body leaves both values alone, so the second call must not halve the multiplier
    // to 0.2.
    body->isKinematic = true;
    bus->OnHalfBreak(&m);
    EXPECT_EQ(body->velocity(), engine::Vector3(1, 0.5f, -2));
    EXPECT_FLOAT_EQ(m.moveSpeedControlMultiplier, 0.4f);
}

TEST_F(MoveSystemTest, WithoutStaminaCommandsStopTheBodyAtMostOnceASecond) {
    // Added before EnterPlayer so that the set-up finds it and the mover consults it.
    StaminaComponent& stamina = AddPlayerRecord<StaminaComponent>();
    stamina.currentStamina = 0;
    EnterPlayer();
    MoveComponent& m = Move();
    EXPECT_FALSE(m.IsStaminaAboveZero());

    // Puts more than a second of game time behind the test, so the limit on repeated stops can't
    // swallow the first command.
    Step(60, kStep);  // 1.2 s of game time
    // Values other than zero, so that the zeros below prove the stop has run.
    m.moveSpeedControlMultiplier = 0.7f;
    m.currentRotateSpeed = 3.0f;
    bus->OnMove(&m, {0, 1});
    EXPECT_FLOAT_EQ(m.moveSpeedControlMultiplier, 0.0f);
    EXPECT_FLOAT_EQ(m.currentRotateSpeed, 0.0f);
    EXPECT_TRUE(m.isBrakingMove);
    EXPECT_EQ(m.currentDirection, engine::Vector2::zero()) << "the direction is not taken";

    m.moveSpeedControlMultiplier = 0.7f;
    Step(10, kStep);
    bus->OnMove(&m, {0, 1});
    EXPECT_FLOAT_EQ(m.moveSpeedControlMultiplier, 0.7f) << "within a second of the last stop: ignored";
    // Together with the 10 steps before, 60 steps or 1.2 s have passed since the last stop, so the
    // next command may stop the body again.
    Step(50, kStep);
    bus->OnMove(&m, {0, 1});
    EXPECT_FLOAT_EQ(m.moveSpeedControlMultiplier, 0.0f);

    // With stamina back, the command takes effect at once, although a stop has just happened. Its
    // direction has length 1, hence the multiplier of 1.
    stamina.currentStamina = 5;
    bus->OnMove(&m, {0, 1});
    EXPECT_FLOAT_EQ(m.moveSpeedControlMultiplier, 1.0f);
}

TEST_F(MoveSystemTest, TheGroundTriggerCountsGroundCollidersOnly) {
    engine::GameObject& feet = scene->CreateGameObject("Feet", &body->transform());
    auto& trigger = feet.AddComponent<engine::SphereCollider>();
    trigger.isTrigger = true;
    trigger.radius = 0.2f;
    auto& proxy = feet.AddComponent<ColliderTriggerProxy>();
    moveTemplate->onGroundCollider = &proxy;
    moveTemplate->groundLayer = 1 << 6;
    EnterPlayer();
    MoveComponent& m = Move();

    engine::GameObject& ground = scene->CreateGameObject("Ground");
    ground.set_layer(6);
    ground.transform().set_position({0, -0.2f, 0});
    ground.AddComponent<engine::BoxCollider>().size = {10, 0.2f, 10};
    // The wall overlaps the trigger as well but isn't on layer 6, so a count of one shows that the
    // layer decides.
    engine::GameObject& wall = scene->CreateGameObject("Wall");
    wall.transform().set_position({0, 0, 0});
    wall.AddComponent<engine::BoxCollider>().size = {0.2f, 2, 0.2f};
    PhysicsStep();
    ASSERT_EQ(m.currentGroundColliders.size(), 1u);
    EXPECT_EQ(m.currentGroundColliders[0].get(), ground.GetComponent<engine::Collider>());
    EXPECT_TRUE(m.isOnGround);

    // The ground reaches 5 units to each side, so a shift of 50 takes it clear of the trigger. The
    // exit must remove its entry, and with the list empty the body counts as off the ground.
    ground.transform().set_position({50, -0.2f, 0});
    PhysicsStep();
    EXPECT_TRUE(m.currentGroundColliders.empty());
    EXPECT_FALSE(m.isOnGround);
}

TEST_F(MoveSystemTest, FootstepEffectsPlayWhenSet) {
    EnterPlayer();
    MoveComponent& m = Move();
    bus->OnPlayWalkVFXRight(&m);
    EXPECT_TRUE(vfxRight->isPlaying());
    EXPECT_FALSE(vfxLeft->isPlaying());
    bus->OnPlayWalkVFXLeft(&m);
    EXPECT_TRUE(vfxLeft->isPlaying());
    m.walkVFX_R = nullptr;
    bus->OnPlayWalkVFXRight(&m);  // missing effect: skipped
}

}  // namespace
}  // namespace game::test
