/*
 * Checks which record counts as the player and how movement is frozen and released through the
 * bus. The fixture's pad, input and player run as a whole, so a finger drag becomes a pad vector
 * and then a velocity. Deactivating acts within the call itself, while steering takes effect on
 * the next stepped frame.
 */
#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "game/framework/GameEvent.h"
#include "PlayerTestsFixture.h"

namespace game::test {
namespace {

using PlayerSystemTest = PlayerWorld;

TEST_F(PlayerSystemTest, GetPlayerAnswersTheRecordSetUpLast) {
    EXPECT_EQ(bus->GetPlayer(), nullptr);
    bus->OnDeactivatePlayerMove();  // no player yet: nothing happens
    Entity& player = EnterPlayer();
    ASSERT_NE(bus->GetPlayer(), nullptr);
    EXPECT_EQ(bus->GetPlayer()->owner(), &player);

    // The second record replaces the first, unlike the pad, where the first one stays.
    engine::GameObject& go = scene->CreateGameObject("Second");
    auto& holder = go.AddComponent<EntityComponent>();
    holder.components.emplace_back(std::make_unique<PlayerComponent>());
    bus->OnInitializeEntity(holder.ToEntity());
    EXPECT_EQ(bus->GetPlayer()->owner(), holder.owner());
}

TEST_F(PlayerSystemTest, AFullScreenPanelFreezesThePlayerUntilItCloses) {
    EnterPlayer();
    MoveComponent& move = Move();
    std::vector<float> walk;
    bus->OnPlayerAnimationWalk += [&](PlayerAnimationComponent*, float r) { walk.push_back(r); };

    engine::PointerDriver::Press({500, 500});
    // 100 pixels up is the pad's full radius, so the vector is (0, 1) and the speed the full 5.
    engine::PointerDriver::Move({500, 600});
    Step(1, kStep);
    ASSERT_GT(body->velocity().magnitude(), 4.9f);

    // The panel opens while the finger is still down.
    walk.clear();
    bus->OnDeactivatePlayerMove();
    EXPECT_FALSE(move.isActive);
    EXPECT_TRUE(body->isKinematic);
    EXPECT_FLOAT_EQ(move.moveSpeedControlMultiplier, 0.0f);
    EXPECT_TRUE(move.isBrakingMove);
    // The walk notice is sent once, with 0, during the call; no frame has been stepped since the
    // list was cleared.
    EXPECT_EQ(walk, std::vector<float>{0.0f});
    EXPECT_FLOAT_EQ(animator->GetFloat("flo_walkSpeed"), 0.0f);

    const engine::Vector3 frozenAt = body->position();
    const engine::Quaternion facing = body->rotation();
    engine::PointerDriver::Move({600, 500});
    Step(10, kStep);
    EXPECT_EQ(body->position(), frozenAt);
    EXPECT_EQ(body->rotation(), facing) << "no steps while frozen";
    // Screen up gives a negative x in the world and screen right a positive one, so the sign shows
    // that the old direction was kept although the finger moved right.
    EXPECT_NEAR(move.currentDirection.x, -0.70710678f, 1e-5f) << "direction commands are ignored";
    EXPECT_EQ(walk.size(), 1u);

    bus->OnActivatePlayerMove();
    EXPECT_TRUE(move.isActive);
    EXPECT_FALSE(body->isKinematic);
    // The finger has to move again, since a pointer position is reported only when it changes. 200
    // pixels up is clamped to the rim, which gives the full speed of 5.
    engine::PointerDriver::Move({500, 700});
    Step(1, kStep);
    EXPECT_NEAR(body->velocity().magnitude(), 5.0f, 1e-4f) << "steers again once released";
}

}  // namespace
}  // namespace game::test
