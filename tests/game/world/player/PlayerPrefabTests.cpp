/*
 * Runs the content's own "Player" and "VirtualPad" prefabs through the fixture's systems. A prefab
 * is instantiated, its EntityComponent is turned into an entity, and the bus initialises it; from
 * then on pointer input drives the pad, the pad's vector drives the movement, and the body,
 * animator, sounds and effects are read back frame by frame. One test steers by hand, one plays
 * the recorded touch script, and the last checks the script's samples without a scene. Content is
 * shared static state, so it is pointed at the source tree and reset around each prefab test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/input/InputSystem.h"
#include "engine/scene/Content.h"
#include "game/dormant/StaminaComponent.h"
#include "game/framework/GameEvent.h"
#include "PlayerTestsFixture.h"

namespace game::test {
namespace {

// The shipped player and pad, instanced into a scene and driven by the player's systems.
class PlayerPrefabTest : public PlayerWorld {
protected:
    void SetUp() override {
        engine::Content::SetRoot(std::filesystem::path(ZX_SOURCE_DIR) / "content");
        engine::Content::Reset();
        // The pad has to come from the prefab: VirtualPadSystem keeps the first pad record it is
        // given, so a pad built by the fixture would shut the shipped one out.
        Build({.withPad = false});
    }
    void TearDown() override {
        // The systems and the scene go first, so Content is reset after the instances made from
        // its prefabs are done with.
        PlayerWorld::TearDown();
        engine::Content::Reset();
    }
};

TEST_F(PlayerPrefabTest, TheShippedPlayerWalksWhereThePadPoints) {
    engine::GameObject& padObject = engine::Instantiate(engine::Content::Prefab("VirtualPad"));
    // Instantiating alone does not reach the systems; padSystem->component is filled in by this
    // notice.
    bus->OnInitializeEntity(padObject.GetComponent<EntityComponent>()->ToEntity());
    ASSERT_NE(padSystem->component, nullptr);
    EXPECT_FALSE(padSystem->component->canvas->enabled());
    const engine::AnimationCurve& pop = padSystem->component->showCurve;
    EXPECT_GT(pop.Evaluate(0.7f), 1.0f) << "the authored pop overshoots before it settles";
    EXPECT_FLOAT_EQ(pop.Evaluate(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(pop.Evaluate(1.0f), 1.0f);

    engine::GameObject& player = engine::Instantiate(engine::Content::Prefab("Player"));
    auto* holder = player.GetComponent<EntityComponent>();
    EXPECT_FALSE(holder->HasComponentRaw<StaminaComponent>()) << "the stamina feature is dormant";
    Entity* entity = holder->ToEntity();
    bus->OnInitializeEntity(entity);
    ASSERT_EQ(bus->GetPlayer()->owner(), entity);
    MoveComponent& move = *entity->GetComponent<MoveComponent>();
    auto* rb = player.GetComponent<engine::Rigidbody>();
    // The reference has to lead to this instance's own body, since the velocity checks below read
    // rb while the movement drives move.rb.
    ASSERT_EQ(move.rb.get(), rb);
    EXPECT_EQ(entity->GetComponent<PlayerInputComponent>()->moveComponent, &move);
    PlayerAnimationComponent& animation = *entity->GetComponent<PlayerAnimationComponent>();
    ASSERT_TRUE(animation.animator);
    ASSERT_TRUE(animation.walkAudioSource);
    EXPECT_EQ(&animation.animator->gameObject(), &animation.walkAudioSource->gameObject());
    EXPECT_TRUE(animation.animator->gameObject().transform().IsChildOf(player.transform())) << "references stay inside the copy";
    ASSERT_TRUE(animation.rigBuilder);
    EXPECT_EQ(&animation.rigBuilder->gameObject(), &animation.animator->gameObject());
    ASSERT_EQ(animation.rigBuilder->layers.size(), 1u);
    EXPECT_EQ(animation.rigBuilder->layers[0].rig.get(), &animation.animator->transform()) << "the layer's rig is the copy's";

    engine::PointerDriver::Press({540, 1300});
    // Both pointer calls come before the first step. The drag is 140 pixels straight right, so its
    // direction has no vertical part.
    engine::PointerDriver::Move({680, 1300});  // right on the screen
    Step(1, kStep);
    EXPECT_TRUE(padSystem->component->canvas->enabled());
    const float speed = static_cast<float>(move.initialMoveSpeed);
    // Screen right, turned by the 45-degree camera: world +X and +Z equally.
    EXPECT_NEAR(rb->velocity().x, speed * 0.70710678f, 1e-3f);
    // A unit direction turned by 45 degrees splits evenly: at a speed of 5, x and z would each be
    // about 3.54, and their combined length is 5 again.
    EXPECT_NEAR(rb->velocity().z, speed * 0.70710678f, 1e-3f);

    int footsteps = 0, effects = 0;
    // Remembers the clip counted last, so a sound that plays over several frames counts once and a
    // new count needs the other foot's clip.
    engine::AudioClip* last = nullptr;
    // 100 frames of 0.02 s make the two seconds named below.
    for (int frame = 0; frame < 100; ++frame) {
        Step(1, kStep);
        if (animation.walkAudioSource->isPlaying() && animation.walkAudioSource->clip != last) {
            last = animation.walkAudioSource->clip;
            footsteps++;
        }
        // Counts frames with an effect running, not bursts, so the check below asks just for more
        // than zero.
        if (move.walkVFX_R->isPlaying() || move.walkVFX_L->isPlaying()) effects++;
    }
    EXPECT_FLOAT_EQ(animation.animator->GetFloat("flo_walkSpeed"), 1.0f);
    EXPECT_TRUE(animation.animator->GetCurrentAnimatorStateInfo(0).IsName("walk"));
    EXPECT_GE(footsteps, 4) << "two seconds of walking alternate the footstep sounds";
    EXPECT_GT(effects, 0);
    EXPECT_GT(rb->position().x, 5.0f);

    engine::PointerDriver::Release();
    // 0.6 s leaves time for the braking, the change to the idle state and the pad's hide
    // animation, which are checked together.
    Step(30, kStep);
    EXPECT_NEAR(rb->velocity().magnitude(), 0.0f, 1e-4f);
    EXPECT_TRUE(animation.animator->GetCurrentAnimatorStateInfo(0).IsName("idle"));
    EXPECT_FALSE(padSystem->component->canvas->enabled());
}

TEST_F(PlayerPrefabTest, TheDemoScriptWalksThePlayerAround) {
    engine::GameObject& padObject = engine::Instantiate(engine::Content::Prefab("VirtualPad"));
    bus->OnInitializeEntity(padObject.GetComponent<EntityComponent>()->ToEntity());
    engine::GameObject& player = engine::Instantiate(engine::Content::Prefab("Player"));
    bus->OnInitializeEntity(player.GetComponent<EntityComponent>()->ToEntity());
    const auto script = engine::TouchScript::Load(std::filesystem::path(ZX_SOURCE_DIR) / "content/demo/touches.json");
    ASSERT_FALSE(script.samples.empty());
    engine::InputSystem::Current().Play(script);

    const engine::Vector3 start = player.transform().position();
    // Both heights start from 0 rather than from the player's first position, so the limits below
    // are measured from the ground plane y = 0.
    float farthest = 0.0f, lowest = 0.0f, highest = 0.0f;
    // Runs one second past the last sample at 50 frames per second, so the player can come to
    // rest: a last sample at 12 s would give 13 * 50 = 650 frames.
    const int frames = static_cast<int>((script.samples.back().time + 1.0f) * 50.0f);
    for (int frame = 0; frame < frames; ++frame) {
        Step(1, kStep);
        const engine::Vector3 p = player.transform().position();
        // Keeps the greatest straight-line distance from the start, so a script that leads the
        // player back again still passes.
        farthest = std::max(farthest, (p - start).magnitude());
        lowest = std::min(lowest, p.y);
        highest = std::max(highest, p.y);
    }
    EXPECT_GT(farthest, 8.0f);
    EXPECT_GE(lowest, -0.01f);
    EXPECT_LE(highest, 0.33f);
    // With no samples left over, the loop is known to have run long enough to play the whole
    // script.
    EXPECT_EQ(engine::InputSystem::Current().pendingSamples(), 0u);
    EXPECT_NEAR(player.GetComponent<engine::Rigidbody>()->velocity().magnitude(), 0.0f, 1e-4f) << "the script ends released";
}

// Needs neither scene nor systems, so a broken script file shows up here apart from a movement
// failure. The positions must lie within a 1080 by 1920 screen, edges included.
TEST(PlayerDemoTouchesTest, TheDemoScriptParsesAndKeepsItsPressesBalanced) {
    const auto script = engine::TouchScript::Load(std::filesystem::path(ZX_SOURCE_DIR) / "content/demo/touches.json");
    ASSERT_FALSE(script.samples.empty());
    EXPECT_TRUE(script.samples.front().down);
    EXPECT_FALSE(script.samples.back().down) << "the finger is lifted at the end";
    for (const auto& s : script.samples) {
        EXPECT_GE(s.position.x, 0.0f);
        EXPECT_LE(s.position.x, 1080.0f);
        EXPECT_GE(s.position.y, 0.0f);
        EXPECT_LE(s.position.y, 1920.0f);
    }
}

}  // namespace
}  // namespace game::test
