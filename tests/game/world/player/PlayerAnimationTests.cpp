/*
 * Checks how the player's animation record turns bus commands, clip events and frame updates into
 * animator parameters, layer weights, sounds and aim constraints. Each test enters the player
 * first, then sends a command or advances time, and reads the result from the animator or the
 * constraint itself. Some commands act at once, such as state changes and the elbow's weight,
 * while the spine's weight and target move over several updates. Whip sounds go out on the bus,
 * but footsteps play on a source of the model.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/animation/AimConstraint.h"
#include "engine/input/InputSystem.h"
#include "game/framework/GameEvent.h"
#include "PlayerTestsFixture.h"

namespace game::test {
namespace {

class PlayerAnimationTest : public PlayerWorld {
protected:
    // Looks the record up through the live entity and dereferences it unchecked, so EnterPlayer
    // must have run.
    PlayerAnimationComponent& Anim() const { return *playerHolder->owner()->GetComponent<PlayerAnimationComponent>(); }

    struct Sfx {
        engine::AudioClip* clip;
        engine::Vector3 position;
        bool changePitch;
    };
    std::vector<Sfx> sfx;
    // Records only what is raised after the call, and holds each argument so that clip, place and
    // pitch can be checked separately.
    void ListenToSfx() {
        bus->OnPlaySFX += [this](engine::AudioClip* c, engine::Vector3 p, bool pitch) { sfx.push_back({c, p, pitch}); };
    }
};

TEST_F(PlayerAnimationTest, TheWalkRatioReachesTheAnimatorEveryPhysicsStep) {
    EnterPlayer();
    EXPECT_EQ(Anim().animator.get(), animator) << "found below the owner when not authored";
    // The pad's vector length becomes the walk ratio: a drag of 40 pixels gives 0.4, one of 400 is
    // held at 1, and the release returns it to 0.
    engine::PointerDriver::Press({500, 500});
    engine::PointerDriver::Move({500, 540});
    Step(1, kStep);
    EXPECT_FLOAT_EQ(animator->GetFloat("flo_walkSpeed"), 0.4f);
    engine::PointerDriver::Move({500, 900});
    Step(1, kStep);
    EXPECT_FLOAT_EQ(animator->GetFloat("flo_walkSpeed"), 1.0f);
    engine::PointerDriver::Release();
    Step(1, kStep);
    EXPECT_FLOAT_EQ(animator->GetFloat("flo_walkSpeed"), 0.0f);
}

TEST_F(PlayerAnimationTest, FootstepEventsOfTheWalkClipPlayTheirSoundsAndEffects) {
    EnterPlayer();
    ListenToSfx();
    std::vector<engine::AudioClip*> clips;
    // Frames of 0.05 s through the 1-second clip: events at 0.2, 0.3, 0.7 and 0.8.
    for (int frame = 0; frame < 20; ++frame) {
        Step(1, 0.05f);
        // A clip is noted only when it differs from the last one noted, so a sound that plays over
        // several frames counts once. Twenty frames of 0.05 s make one pass through the walk clip.
        if (walkSource->isPlaying() && (clips.empty() || clips.back() != walkSource->clip)) clips.push_back(walkSource->clip);
    }
    EXPECT_EQ(clips, (std::vector<engine::AudioClip*>{&stepRight, &stepLeft}));
    EXPECT_TRUE(vfxRight->isPlaying());
    EXPECT_TRUE(vfxLeft->isPlaying());
    EXPECT_TRUE(sfx.empty()) << "footsteps play on the model's own source";
}

TEST_F(PlayerAnimationTest, TheWhipEventRaisesItsSoundAtThePlayer) {
    Entity& player = EnterPlayer();
    ListenToSfx();
    player.transform->set_position({3, 0, -2});
    events->TriggerEvent("sfx_whipWhack");
    // A name without a matching sound is ignored, which leaves one entry in the list.
    events->TriggerEvent("sfx_unknown");
    ASSERT_EQ(sfx.size(), 1u);
    EXPECT_EQ(sfx[0].clip, &whip);
    EXPECT_EQ(sfx[0].position, engine::Vector3(3, 0, -2));
    EXPECT_FALSE(sfx[0].changePitch);
}

TEST_F(PlayerAnimationTest, ASetUpDoneAgainKeepsOneSubscription) {
    EnterPlayer();
    ListenToSfx();
    // Repeats the set-up in two ways, by the explicit command and by a full end and start of the
    // entity. A subscription left behind by either would play the whip more than once below.
    bus->OnResetupPlayerAnimation(&Anim());
    bus->OnUninitializeEntity(playerHolder->owner());
    bus->OnInitializeEntity(playerHolder->owner());
    events->TriggerEvent("sfx_whipWhack");
    EXPECT_EQ(sfx.size(), 1u);
}

TEST_F(PlayerAnimationTest, StateAndParameterCommandsReachTheAnimator) {
    EnterPlayer();
    PlayerAnimationComponent* a = &Anim();
    bus->OnPlayerAnimationHide(a);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("hide"));
    bus->OnPlayerAnimationDamaged(a);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("damaged"));
    // Taking damage changes the state but leaves the alive flag set; death is what clears it.
    EXPECT_TRUE(animator->GetBool("boo_alive"));
    bus->OnPlayerAnimationDead(a);
    EXPECT_FALSE(animator->GetBool("boo_alive"));
    bus->OnPlayerAnimationRelease(a);
    // The release state runs on layer 1, while the states above run on layer 0.
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(1).IsName("release"));
}

TEST_F(PlayerAnimationTest, TheMainLayerNeedsBothLayers) {
    EnterPlayer();
    bus->OnSetPlayerAnimationMainLayer(&Anim(), PlayerAnimationComponent::MainLayer::Shoot);
    // The two weights exclude each other: Shoot gives layer 2 the full weight and layer 1 none,
    // and Swing does the reverse.
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 0.0f);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(2), 1.0f);
    bus->OnSetPlayerAnimationMainLayer(&Anim(), PlayerAnimationComponent::MainLayer::Swing);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 1.0f);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(2), 0.0f);

    // Takes away the last layer, index 2, which is the Shoot layer. The controller and the
    // animator are then refreshed so that both work with the shorter list.
    controller.layers.pop_back();
    controller.OnLoaded();
    animator->Rebind();
    // A weight that neither mode would set, so any write to layer 1 would show.
    animator->SetLayerWeight(1, 0.3f);
    bus->OnSetPlayerAnimationMainLayer(&Anim(), PlayerAnimationComponent::MainLayer::Shoot);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 0.3f) << "without a Shoot layer nothing changes";
}

TEST_F(PlayerAnimationTest, TheSpineGoalStaysOutOfTheCharacterAndInsideTheBand) {
    Entity& player = EnterPlayer();
    PlayerAnimationComponent& a = Anim();
    player.transform->set_position({1, 0, 1});
    player.transform->set_rotation(engine::Quaternion::Euler(0, 90, 0));  // facing +X
    struct Case {
        engine::Vector3 requested;
        engine::Vector3 goal;
    };
    // Two rules apply by horizontal distance. Closer than 1 unit, the goal is moved out to
    // distance 1 and its height becomes 1, whether 3 or 0 was asked for. Farther away, x and z
    // stay and the height is held between 0.5 and 2.
    const Case cases[] = {
        {{1, 3, 1}, {2, 1, 1}},          // right above: one unit ahead at aim height
        {{1, 0, 1.5f}, {1, 1, 2}},       // too close: pushed out to distance 1, same direction
        {{1, 5, 10}, {1, 2, 10}},        // far and high: lowered to the band's top
        {{6, 0.1f, 1}, {6, 0.5f, 1}},    // far and low: raised to the band's bottom
    };
    for (const Case& c : cases) {
        a.currentSpine_TargetPos = c.requested;
        // Works out the goal without moving anything, so the cases don't depend on each other or
        // on elapsed time.
        const engine::Vector3 g = PlayerAnimationSystem::ClampCurrentSpineTargetPos(a, *player.transform);
        EXPECT_NEAR(g.x, c.goal.x, 1e-5f);
        EXPECT_NEAR(g.y, c.goal.y, 1e-5f);
        EXPECT_NEAR(g.z, c.goal.z, 1e-5f);
    }
}

TEST_F(PlayerAnimationTest, AimConstraintsFollowTheirTargetsAndFadeInAFifthOfASecond) {
    engine::GameObject& model = animator->gameObject();
    engine::GameObject& spineBone = scene->CreateGameObject("Spine", &model.transform());
    auto& spine = spineBone.AddComponent<engine::AimConstraint>();
    // Starts without influence, so that the fade can be followed from its beginning.
    spine.weight = 0.0f;
    engine::GameObject& spineTarget = scene->CreateGameObject("SpineTarget");
    engine::GameObject& elbowBone = scene->CreateGameObject("Elbow", &model.transform());
    auto& elbow = elbowBone.AddComponent<engine::AimConstraint>();
    engine::GameObject& elbowSource = scene->CreateGameObject("ElbowSource");
    elbow.AddSource({&elbowSource.transform(), 1.0f});
    // The unchecked cast expects the animation record at index 3 of the fixture's authored list.
    // The constraints are set here, ahead of EnterPlayer, so that the set-up already has them.
    auto* authored = static_cast<PlayerAnimationComponent*>(playerHolder->components[3].get());
    authored->spine_AimConstraint = &spine;
    authored->spine_TargetPos = &spineTarget.transform();
    authored->elbowR_AimConstraint = &elbow;
    EnterPlayer();
    PlayerAnimationComponent& a = Anim();

    engine::GameObject& enemy = scene->CreateGameObject("Enemy");
    enemy.transform().set_position({4, 1, 4});
    bus->OnEnablePlayerElbowR_AimConstraint(&a, &enemy.transform());
    // The elbow takes its weight of 0.5 at once, whereas the spine below fades in.
    EXPECT_FLOAT_EQ(elbow.weight, 0.5f);
    bus->OnPlayerAnimationSetSpineTargetPos(&a, {0, 1, 10});
    // Updates are called directly to get frames of exactly 0.1 s. At 5 per second, one of them
    // brings the spine's weight from 0 to 0.5.
    master->OnUpdate(0.1f);
    EXPECT_EQ(elbowSource.transform().position(), engine::Vector3(4, 1, 4));
    EXPECT_FLOAT_EQ(spine.weight, 0.5f);
    master->OnUpdate(0.1f);
    // The second update already reaches 1, and this third one shows that the weight doesn't go
    // past it.
    master->OnUpdate(0.1f);
    EXPECT_FLOAT_EQ(spine.weight, 1.0f);
    EXPECT_NEAR(spineTarget.transform().position().z, 10.0f, 1e-4f) << "25 per second: there within a frame of 0.1 s";

    bus->OnDisablePlayerElbowR_AimConstraint(&a);
    EXPECT_FLOAT_EQ(elbow.weight, 0.0f);
    bus->OnPlayerAnimationDisableSpineAimConstraint(&a);
    master->OnUpdate(0.1f);
    EXPECT_FLOAT_EQ(spine.weight, 0.5f);
    // A full second would take off 5, so this checks that the fade stops at 0.
    master->OnUpdate(1.0f);
    EXPECT_FLOAT_EQ(spine.weight, 0.0f);
}

}  // namespace
}  // namespace game::test
