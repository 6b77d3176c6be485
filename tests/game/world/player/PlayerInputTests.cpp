/*
 * Covers the chain from a pointer drag, by way of the virtual pad and the input record, to the
 * moving and turning body. The pad reports a vector, PlayerInputSystem turns it by the camera
 * angle and sends it on as OnMove, and the mover then sets speed and heading in the physics step.
 * The first fixture test runs the whole chain from the pointer. The later ones raise pad events
 * straight on the bus to look at the input record alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/input/InputSystem.h"
#include "engine/math/Quaternion.h"
#include "game/framework/GameEvent.h"
#include "PlayerTestsFixture.h"

namespace game::test {
namespace {

TEST(PlayerInputRotateTest, TurnsCounterClockwiseByDegrees) {
    struct Case {
        engine::Vector2 in;
        float angle;
        engine::Vector2 out;
    };
    // A turn by 45 degrees takes (0, 1) to (-sin 45, cos 45), about (-0.707, 0.707). The zero
    // angle must leave the vector as it is, and a negative angle turns clockwise.
    const Case cases[] = {
        {{0, 1}, 45, {-0.70710678f, 0.70710678f}},
        {{1, 0}, 45, {0.70710678f, 0.70710678f}},
        {{0, 1}, 90, {-1, 0}},
        {{0.3f, -0.4f}, 0, {0.3f, -0.4f}},
        {{1, 0}, -90, {0, -1}},
    };
    for (const Case& c : cases) {
        const engine::Vector2 r = PlayerInputSystem::RotateVector(c.in, c.angle);
        EXPECT_NEAR(r.x, c.out.x, 1e-6f) << c.angle;
        EXPECT_NEAR(r.y, c.out.y, 1e-6f) << c.angle;
    }
}

class PlayerChainTest : public PlayerWorld {
protected:
    // Gives the angle from +Z toward +X, so -45 lies halfway between +Z and -X. The factor
    // converts radians to degrees.
    float HeadingDegrees() const {
        const engine::Vector3 f = body->rotation() * engine::Vector3::forward();
        return std::atan2(f.x, f.z) * 57.29578f;
    }
};

TEST_F(PlayerChainTest, ADragSteersTheBodyAtTheTargetSpeedAndTheReleaseStopsIt) {
    Entity& player = EnterPlayer();
    PlayerInputComponent& input = *player.GetComponent<PlayerInputComponent>();
    int swipes = 0, stopped = 0;
    bus->OnTutorial_SetHasSwipedToMove += [&] { swipes++; };
    input.OnStopped += [&] { stopped++; };

    engine::PointerDriver::Press({500, 500});
    Step(1, kStep);
    // The press alone shows the pad and starts the input, before the pointer has moved.
    EXPECT_TRUE(canvas->enabled());
    EXPECT_TRUE(input.isInputting);
    EXPECT_EQ(swipes, 1);

    // Up the screen by 60 of the 100-pixel radius: the pad says (0, 0.6), which the 45-degree
    // camera turns to world (-0.42, 0.42), and the move speed is 5.
    engine::PointerDriver::Move({500, 560});
    Step(1, kStep);
    MoveComponent& move = Move();
    EXPECT_NEAR(move.currentDirection.x, -0.6f * 0.70710678f, 1e-5f);
    EXPECT_NEAR(move.currentDirection.y, 0.6f * 0.70710678f, 1e-5f);
    EXPECT_FLOAT_EQ(move.moveSpeedControlMultiplier, 0.6f);
    // Speed 5 times the multiplier 0.6 gives 3, shared equally between the two axes by the
    // diagonal direction.
    const float component = 3.0f * 0.70710678f;
    EXPECT_NEAR(body->velocity().x, -component, 1e-4f) << "reached in the same physics step";
    EXPECT_NEAR(body->velocity().z, component, 1e-4f);
    EXPECT_FLOAT_EQ(body->velocity().y, 0.0f);

    // The turn rate grows by 100 per second up to rotateSpeed (10), and the heading approaches
    // the commanded direction (-45 degrees) faster each step.
    std::vector<float> rates{move.currentRotateSpeed};
    // The target heading is -45, so adding 45 gives the angle still left to turn.
    std::vector<float> gaps{std::abs(HeadingDegrees() + 45.0f)};
    for (int i = 0; i < 6; ++i) {
        Step(1, kStep);
        rates.push_back(move.currentRotateSpeed);
        gaps.push_back(std::abs(HeadingDegrees() + 45.0f));
    }
    // A step of 0.02 s adds 2 to the rate, so the fifth entry reaches 10 and the later ones stay
    // there. The first entry belongs to the step that delivered the drag.
    const std::vector<float> wantRates{2, 4, 6, 8, 10, 10, 10};
    for (size_t i = 0; i < rates.size(); ++i) EXPECT_NEAR(rates[i], wantRates[i], 1e-4f) << i;
    for (size_t i = 1; i < gaps.size(); ++i) EXPECT_LT(gaps[i], gaps[i - 1]) << i;
    // Compared only over the first steps. Once the rate is at its limit, a smaller remaining gap
    // also means smaller turns, so this order would no longer hold.
    EXPECT_LT(gaps[0] - gaps[1], gaps[1] - gaps[2]) << "each step closes more while the rate grows";
    EXPECT_LT(gaps[1] - gaps[2], gaps[2] - gaps[3]);

    // The release ends the speed but not the turn: the stored direction stays as the heading to
    // reach, and the rate starts over from 0, which makes 2 after one step.
    engine::PointerDriver::Release();
    Step(1, kStep);
    EXPECT_FALSE(input.isInputting);
    EXPECT_EQ(stopped, 1);
    EXPECT_NEAR(body->velocity().x, 0.0f, 1e-5f);
    EXPECT_NEAR(body->velocity().z, 0.0f, 1e-5f);
    EXPECT_NEAR(move.currentDirection.x, -0.6f * 0.70710678f, 1e-5f) << "the last heading is kept";
    EXPECT_NEAR(move.currentRotateSpeed, 2.0f, 1e-4f) << "the turn rate grows again from 0";
    const float gapAtRelease = std::abs(HeadingDegrees() + 45.0f);
    const engine::Vector3 stoppedAt = body->position();
    // 0.4 s is enough to finish the turn, and the position check shows that the body turns on the
    // spot.
    Step(20, kStep);
    EXPECT_LT(std::abs(HeadingDegrees() + 45.0f), gapAtRelease) << "keeps turning toward the last direction";
    EXPECT_NEAR(std::abs(HeadingDegrees() + 45.0f), 0.0f, 0.5f);
    EXPECT_NEAR((body->position() - stoppedAt).magnitude(), 0.0f, 1e-4f);
}

TEST_F(PlayerChainTest, ARecordWithoutAMoverStillTracksInputAndRunsItsCallbacks) {
    // Builds an entity whose one record is the input, and initializes it by hand, since the
    // fixture's player would bring a mover along.
    engine::GameObject& go = scene->CreateGameObject("Ghost");
    auto& holder = go.AddComponent<EntityComponent>();
    holder.components.emplace_back(std::make_unique<PlayerInputComponent>());
    Entity* e = holder.ToEntity();
    bus->OnInitializeEntity(e);
    PlayerInputComponent& input = *e->GetComponent<PlayerInputComponent>();
    EXPECT_EQ(input.moveComponent, nullptr);
    int started = 0, stopped = 0, moves = 0;
    input.OnStarted += [&] { started++; };
    input.OnStopped += [&] { stopped++; };
    bus->OnMove += [&](MoveComponent*, engine::Vector2) { moves++; };
    bus->OnVirtualPadShowed();
    EXPECT_TRUE(input.isInputting);
    bus->OnVirtualPadPos({0, 1});
    bus->OnVirtualPadHidden();
    EXPECT_FALSE(input.isInputting);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(stopped, 1);
    // The position event arrived while the record was inputting, yet without a mover no move
    // command is raised for it.
    EXPECT_EQ(moves, 0);
}

TEST_F(PlayerChainTest, PadMovesReachEveryInputRecordWhetherItIsInputtingOrNot) {
    Entity& player = EnterPlayer();
    PlayerInputComponent& input = *player.GetComponent<PlayerInputComponent>();
    std::vector<std::pair<MoveComponent*, engine::Vector2>> moves;
    // Listens alongside the mover's own handler, so it sees the commands without replacing their
    // effect.
    bus->OnMove += [&](MoveComponent* m, engine::Vector2 v) { moves.emplace_back(m, v); };
    ASSERT_FALSE(input.isInputting);
    bus->OnVirtualPadPos({0, 1});
    ASSERT_EQ(moves.size(), 1u) << "a record that is not inputting still gets the move";
    EXPECT_EQ(moves[0].first, &Move());
    // The expected vector is computed from the record's own camera angle, so the test holds for
    // other authored angles too.
    const engine::Vector2 turned = PlayerInputSystem::RotateVector({0, 1}, input.cameraAngle);
    EXPECT_NEAR(moves[0].second.x, turned.x, 1e-6f);
    EXPECT_NEAR(moves[0].second.y, turned.y, 1e-6f);

    bus->OnVirtualPadShowed();
    ASSERT_TRUE(input.isInputting);
    bus->OnVirtualPadPos({1, 0});
    // Inputting makes no difference to the count: one pad position gives one move, so the total
    // goes from 1 to 2.
    EXPECT_EQ(moves.size(), 2u);
}

}  // namespace
}  // namespace game::test
