/*
 * Checks the camera's screen effects: beats that animate an overlay and the field of view, shakes
 * that move the rig, and flashes on a pool of overlays. Start builds the scene and a master with
 * three systems; tests raise bus events and advance time with Frames. Beats and shakes share the
 * single currentState, so a new one first ends the running one, while flashes live in their own
 * list beside it. An effect applies its start values as soon as it is requested and ends on the
 * first frame past its duration, not on the frame that reaches it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/framework/ECSDefinition.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/EventInvokerSystem.h"
#include "game/framework/MasterSystem.h"
#include "game/registry/ComponentRegistry.h"
#include "game/world/camera/CameraComponent.h"
#include "game/world/camera/CameraVFXComponent.h"
#include "game/world/camera/CameraVFXOverlaySenderComponent.h"
#include "game/world/camera/CameraVFXOverlaySenderSystem.h"
#include "game/world/camera/CameraVFXSystem.h"
#include "game/world/maps/Map.h"
#include "support/EngineFixture.h"

namespace game::test {
namespace {

// Frames of 1/8 s add up exactly.
constexpr float kFrame = 0.125f;
const engine::Vector3 kPlayerPos{2.0f, 0.0f, 3.0f};
const engine::Vector3 kFollowOffset{0.0f, 10.0f, -10.0f};
// Kept apart from the follow anchor, which is (2, 10, -7), so a test can tell which of the two a
// shake uses.
const engine::Vector3 kCameraPos{-5.0f, 8.0f, -6.0f};

void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The strength curve is a constant 1, so the amplitude depends on the strength and the fade over
// time alone, and the tests can bound it by simple arithmetic.
CameraVFXComponent::ShakeProperties Preset(float duration, float strength) {
    CameraVFXComponent::ShakeProperties shake;
    shake.duration = duration;
    shake.strength = strength;
    shake.speed = {3.0f, 5.0f, 7.0f};
    shake.strangthCurve = engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    return shake;
}

// Without the follow camera a shake has to take its anchor from the main camera. The overlay count
// sets how many flashes can run at once.
struct RigOptions {
    bool withFollowCamera = true;
    int flashOverlays = 2;
};

// The camera rig with its effect record (and, unless told otherwise, the follow camera's record
// aimed at the player), the main camera, the overlays and the effect templates, driven by the
// invoker and both effect systems before each engine frame.
class CameraVFXTest : public zx::test::EngineFixture {
protected:
    // The component definitions are registered before entities are made, and the random seed is
    // fixed so that the noise and the random picks repeat from run to run.
    void Start(RigOptions options = {}, std::function<void(CameraVFXComponent&)> author = {}) {
        ECSDefinition::InitVariables();
        registry::InitECSDefinition();
        engine::Random::InitState(1234);
        upgradeTemplate.AddComponent<engine::ParticleSystem>();
        // Position and scale differ from the defaults on purpose: a copy that kept them would fail
        // the checks for local position zero and scale one.
        upgradeTemplate.transform().set_localPosition({3.0f, 3.0f, 3.0f});
        upgradeTemplate.transform().set_localScale({2.0f, 2.0f, 2.0f});
        environmentTemplate.AddComponent<engine::ParticleSystem>();
        environmentTemplate.transform().set_localPosition({1.0f, 1.0f, 1.0f});

        engine::Scene& scene = Boot([](engine::Scene&) {});
        engine::GameObject& cameraObject = scene.CreateGameObject("MainCamera");
        cameraObject.set_tag("MainCamera");
        cameraObject.transform().set_position(kCameraPos);
        camera = &cameraObject.AddComponent<engine::Camera>();
        // The base value that setup records as initialFOV and that a finished beat must restore.
        camera->fieldOfView = 60.0f;
        player = &scene.CreateGameObject("Player");
        player->transform().set_position(kPlayerPos);
        rig = &scene.CreateGameObject("Rig");
        rig->transform().set_position(kPlayerPos + kFollowOffset);
        vfxPos = &scene.CreateGameObject("UpgradeVFXPos", &rig->transform()).transform();
        environmentParent = &scene.CreateGameObject("EnvironmentVFX", &rig->transform()).transform();
        // Stands for an effect left over from an earlier run, which setup has to clear away.
        oldEnvironment = &scene.CreateGameObject("OldEffect", environmentParent);
        auto overlay = [&scene](const char* name) {
            engine::GameObject& o = scene.CreateGameObject(name);
            return &o.AddComponent<engine::CanvasGroup>();
        };
        upgradeOverlay = overlay("UpgradeOverlay");
        damageOverlay = overlay("DamageOverlay");
        for (int i = 0; i < options.flashOverlays; ++i) {
            engine::CanvasGroup* group = overlay("Flash");
            flashGroups.push_back(group);
            // Group and image of one overlay share an index in the two vectors; the loop that
            // fills customOverlays pairs them by it.
            flashImages.push_back(&group->gameObject().AddComponent<engine::Image>());
        }

        auto record = std::make_unique<CameraVFXComponent>();
        // Adds 0 to 10 degrees over 0.25 s, half of the upgrade overlay's 0.5 s, so the pulse is
        // over while the beat still runs.
        record->beatFOVCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 10.0f);
        record->beatFOVDuration = 0.25f;
        record->upgradeVFXOverlay = upgradeOverlay;
        record->upgradeVFXOverlayScaleCurve = engine::AnimationCurve::Linear(0.0f, 0.5f, 1.0f, 1.5f);
        record->upgradeVFXOverlayOpacityCurve = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.25f);
        record->upgradeVFXOverlayDuration = 0.5f;
        record->upgradeVFXPos = vfxPos;
        record->upgradeVFXPrefab = upgradeTemplate.GetComponent<engine::ParticleSystem>();
        record->receiveDamageVFXOverlay = damageOverlay;
        // The damage curves start and end at other values than the upgrade curves, so a beat that
        // writes to the wrong overlay or reads the wrong curve shows up.
        record->receiveDamageVFXOverlayScaleCurve = engine::AnimationCurve::Linear(0.0f, 2.0f, 1.0f, 3.0f);
        record->receiveDamageVFXOverlayOpacityCurve = engine::AnimationCurve::Linear(0.0f, 0.5f, 1.0f, 0.75f);
        record->receiveDamageVFXOverlayDuration = 1.0f;
        record->shakeBig = Preset(0.5f, 1.0f);
        record->shakeSmall = Preset(1.0f, 0.5f);
        record->shakeGiantStep = Preset(0.75f, 2.0f);
        for (size_t i = 0; i < flashGroups.size(); ++i) record->customOverlays.push_back({flashGroups[i], flashImages[i]});
        // The end value 0.25 differs from both the start and the peak, which lets a finished flash
        // be told from one that never ran.
        record->customOverlayOpacityCurve = engine::AnimationCurve{{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.25f}};
        record->customOverlayDuration = 1.0f;
        record->environmentVFXParent = environmentParent;
        // Runs after the defaults, so it can override them, and before ownership moves to the
        // holder. The raw pointer kept on the next line stays valid because the move hands over
        // the same object.
        if (author) author(*record);
        effects = record.get();
        auto& holder = rig->AddComponent<EntityComponent>();
        holder.components.emplace_back(std::move(record));
        if (options.withFollowCamera) {
            auto followRecord = std::make_unique<CameraComponent>();
            follow = followRecord.get();
            holder.components.emplace_back(std::move(followRecord));
        }

        std::vector<std::unique_ptr<AGameSystem>> systems;
        systems.push_back(std::make_unique<EventInvokerSystem>());
        systems.push_back(std::make_unique<CameraVFXSystem>());
        systems.push_back(std::make_unique<CameraVFXOverlaySenderSystem>());
        master = std::make_unique<MasterSystem>(std::move(systems));
        bus = master->gameEvent.get();
        // The cast is unchecked and relies on the effect system being second in the list above.
        system = static_cast<CameraVFXSystem*>(master->systems[1].get());
        // Made visible before the entity is announced, so that an alpha of 0 afterwards proves
        // setup hid it.
        upgradeOverlay->alpha = 1.0f;
        bus->OnInitializeEntity(holder.ToEntity());
        // No camera system runs in this fixture, so the target and offset it would maintain are
        // written by hand. Shakes then find their anchor at the player's position plus this
        // offset.
        if (follow) {
            follow->target.reset(&player->transform());
            follow->currentPosOffset = kFollowOffset;
        }
    }

    // The master goes before the engine, since its systems still hold pointers into the scene. It
    // is null when a test fails before Start has made it.
    void TearDown() override {
        if (master) master->Destructor();
        master.reset();
        EngineFixture::TearDown();
    }

    // The systems run first, so the engine frame that follows already sees what they wrote. Both
    // get the same dt.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            master->OnUpdate(kFrame);
            Step(1, kFrame);
        }
    }

    engine::Vector3 RigPos() const { return rig->transform().position(); }
    // Reads x alone, which is enough as long as the overlays are scaled evenly.
    float OverlayScale(const engine::CanvasGroup* overlay) const { return overlay->transform().localScale().x; }
    // Covers the running beat or shake and is null when neither runs; flashes do not appear here.
    CameraVFXSystem::AnimationState* Running() const { return effects->currentState.get(); }

    engine::GameObject upgradeTemplate{"UpgradeVFX"};
    engine::GameObject environmentTemplate{"EnvironmentVFX"};
    std::unique_ptr<MasterSystem> master;
    GameEvent* bus = nullptr;
    CameraVFXSystem* system = nullptr;
    engine::Camera* camera = nullptr;
    engine::GameObject* player = nullptr;
    engine::GameObject* rig = nullptr;
    engine::Transform* vfxPos = nullptr;
    engine::Transform* environmentParent = nullptr;
    engine::GameObject* oldEnvironment = nullptr;
    engine::CanvasGroup* upgradeOverlay = nullptr;
    engine::CanvasGroup* damageOverlay = nullptr;
    std::vector<engine::CanvasGroup*> flashGroups;
    std::vector<engine::Image*> flashImages;
    CameraVFXComponent* effects = nullptr;
    CameraComponent* follow = nullptr;
};

TEST_F(CameraVFXTest, SetUpAndStartResetTheRigAndAttachTheMapsEnvironmentEffect) {
    Start();
    EXPECT_FLOAT_EQ(effects->initialFOV, 60.0f);
    EXPECT_FLOAT_EQ(upgradeOverlay->alpha, 0.0f);
    // The reference turns false once the object is destroyed, which a raw pointer could not show.
    engine::Ref<engine::GameObject> old(oldEnvironment);
    Frames(1);
    EXPECT_FALSE(old) << "what a previous run left under the parent goes";

    Map plain;
    Map withEffect;
    withEffect.camEnvironmentVFX = environmentTemplate.GetComponent<engine::ParticleSystem>();
    Map* first = &plain;
    // Captures first by reference, so reassigning it below changes the map the next StartGame
    // gets.
    bus->GetFirstMapWhenLoaded = [&first] { return first; };
    system->StartGame();
    EXPECT_EQ(environmentParent->childCount(), 0);
    first = &withEffect;
    system->StartGame();
    ASSERT_EQ(environmentParent->childCount(), 1);
    const engine::Transform& effect = environmentParent->GetChild(0);
    EXPECT_NE(effect.gameObject().GetComponent<engine::ParticleSystem>(), nullptr);
    ExpectNear(effect.localPosition(), engine::Vector3::zero());
    ExpectNear(effect.localScale(), engine::Vector3::one());
}

TEST_F(CameraVFXTest, ABeatRunsItsCurvesAndEndsAtTheirFinalValues) {
    Start();
    bus->OnPlayCameraVFXUpgrade();
    // No frame has run yet: the request itself applies every curve at time 0.
    EXPECT_FLOAT_EQ(OverlayScale(upgradeOverlay), 0.5f);
    EXPECT_FLOAT_EQ(upgradeOverlay->alpha, 1.0f);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 60.0f);
    Frames(1);
    // One frame is a quarter of the overlay's 0.5 s, giving a scale of 0.5 + 0.25 = 0.75 and an
    // alpha of 1 - 0.25 * 0.75 = 0.8125. It is half of the pulse's 0.25 s, giving 60 + 5 = 65.
    EXPECT_NEAR(OverlayScale(upgradeOverlay), 0.75f, 1e-5f);
    EXPECT_NEAR(upgradeOverlay->alpha, 0.8125f, 1e-5f);
    EXPECT_NEAR(camera->fieldOfView, 65.0f, 1e-4f);
    Frames(2);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 70.0f) << "the pulse holds once its own 0.25 s are over";
    Frames(1);
    ASSERT_NE(Running(), nullptr) << "0.5 s: not yet past the duration";
    // The fifth frame, at 0.625 s, is the first past the duration. It leaves the overlay at its
    // end values but puts the field of view back to the base.
    Frames(1);
    EXPECT_EQ(Running(), nullptr);
    EXPECT_FLOAT_EQ(OverlayScale(upgradeOverlay), 1.5f);
    EXPECT_FLOAT_EQ(upgradeOverlay->alpha, 0.25f);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 60.0f);
}

TEST_F(CameraVFXTest, ANewBeatEndsTheRunningOneFirstAndEachUpgradeEffectLivesFiveSeconds) {
    Start();
    bus->OnPlayCameraVFXUpgrade();
    // A weak pointer shows whether the old state was really released, not just replaced in the
    // record.
    const std::weak_ptr<CameraVFXSystem::AnimationState> first = effects->currentState;
    Frames(2);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 70.0f);
    ASSERT_EQ(vfxPos->childCount(), 1);
    bus->OnPlayCameraVFXReceiveDamage();
    // Checked without a frame in between, because the running beat has to be ended inside the
    // request for the new one.
    EXPECT_TRUE(first.expired());
    EXPECT_FLOAT_EQ(OverlayScale(upgradeOverlay), 1.5f) << "the upgrade beat ended at its end values";
    EXPECT_FLOAT_EQ(upgradeOverlay->alpha, 0.25f);
    EXPECT_FLOAT_EQ(OverlayScale(damageOverlay), 2.0f) << "before the damage beat started";
    EXPECT_FLOAT_EQ(damageOverlay->alpha, 0.5f);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 60.0f);

    // A second upgrade 1 s after the first: both particle effects exist side by side.
    Frames(6);
    // Eight frames in. The damage beat is at 0.75 s of its 1 s, so this request cuts it short too,
    // yet leaves the first particle effect alone.
    bus->OnPlayCameraVFXUpgrade();
    ASSERT_EQ(vfxPos->childCount(), 2);
    std::vector<engine::Ref<engine::GameObject>> vfx;
    for (int i = 0; i < 2; ++i) {
        const engine::Transform& t = vfxPos->GetChild(i);
        ExpectNear(t.localPosition(), engine::Vector3::zero());
        ExpectNear(t.localScale(), engine::Vector3::one());
        vfx.emplace_back(&t.gameObject());
    }
    // 5 s after each start, and the frame its remaining time drops below 0.
    Frames(40 - 8);
    // Frame 40 after the first start is exactly 5 s, with nothing left but not below 0, so the
    // effect still exists.
    EXPECT_TRUE(vfx[0]);
    Frames(1);
    EXPECT_FALSE(vfx[0]);
    EXPECT_TRUE(vfx[1]);
    // The second effect started at frame 8 and goes 41 frames later, at frame 49, which is 8 after
    // the first one went.
    Frames(8);
    EXPECT_FALSE(vfx[1]);
    EXPECT_EQ(Running(), nullptr);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 60.0f);
}

TEST(CameraVFXShakeTest, TheOffsetIsBoundedByItsFadingAmplitudeAndZeroAtTheEnd) {
    const CameraVFXComponent::ShakeProperties shake = Preset(0.88f, 2.0f);
    // A local generator with a fixed seed; the test needs no scene because Offset works from its
    // arguments alone.
    engine::Random random(7);
    for (int i = 0; i < 200; ++i) {
        const float t = i / 200.0f;
        const engine::Vector3 r{random.NextRange(-1.0f, 1.0f), random.NextRange(-1.0f, 1.0f),
                                random.NextRange(-1.0f, 1.0f)};
        const engine::Vector3 offset = CameraVFXSystem::AnimationState_Shake::Offset(shake, t, r);
        // Each axis is bounded by strength times the time left: at t = 0.5 no more than 1. The
        // small margin is for rounding.
        for (float axis : {offset.x, offset.y, offset.z}) EXPECT_LE(std::abs(axis), 2.0f * (1.0f - t) + 1e-6f);
        const engine::Vector3 atEnd = CameraVFXSystem::AnimationState_Shake::Offset(shake, 1.0f, r);
        // Exact comparison holds because the fade factor is 0 at t = 1, whatever the random input.
        // That is what lets a shake end without a jump.
        EXPECT_EQ(atEnd.x, 0.0f);
        EXPECT_EQ(atEnd.y, 0.0f);
        EXPECT_EQ(atEnd.z, 0.0f);
    }
}

TEST_F(CameraVFXTest, AShakeMovesTheRigAboutTheFollowAnchorAndPutsItBack) {
    Start();
    const engine::Vector3 anchor = kPlayerPos + kFollowOffset;
    bus->OnPlayCameraVFXShakeBig();
    // The anchor is taken at the start: later offset changes do not move it.
    follow->currentPosOffset = {0.0f, 20.0f, 0.0f};
    Frames(1);
    EXPECT_GT(engine::Vector3::Distance(RigPos(), anchor), 1e-3f) << "the noise moves the rig";
    // The bound is the full strength of the big preset; at t = 0.25 the fade leaves 0.75 of it. An
    // anchor that followed the new offset would put y 10 units away.
    for (float axis : {RigPos().x - anchor.x, RigPos().y - anchor.y, RigPos().z - anchor.z})
        EXPECT_LE(std::abs(axis), 1.0f);
    Frames(3);
    ExpectNear(RigPos(), anchor, 1e-6f);
    EXPECT_NE(Running(), nullptr) << "0.5 s: at t = 1 the offset is 0, and the shake is not over yet";
    Frames(1);
    EXPECT_EQ(Running(), nullptr);
    ExpectNear(RigPos(), anchor, 1e-6f);
}

TEST_F(CameraVFXTest, ABigShakeDuringASmallOneReturnsTheRigFirstAndRunsTheBigPreset) {
    Start();
    const engine::Vector3 anchor = kPlayerPos + kFollowOffset;
    bus->OnPlayCameraVFXShakeSmall();
    const std::weak_ptr<CameraVFXSystem::AnimationState> small = effects->currentState;
    Frames(2);
    EXPECT_GT(engine::Vector3::Distance(RigPos(), anchor), 1e-3f);
    bus->OnPlayCameraVFXShakeBig();
    EXPECT_TRUE(small.expired());
    // No frame has passed since the request: the small shake has put the rig back, and the big one
    // moves it from its first frame on.
    ExpectNear(RigPos(), anchor, 1e-6f);
    ASSERT_NE(Running(), nullptr);
    // The big preset lasts 0.5 s where the small one lasts 1 s.
    Frames(5);
    // Five frames are 0.625 s, past the big preset's 0.5 s; with the small one's 1 s the shake
    // would still run.
    EXPECT_EQ(Running(), nullptr);
    ExpectNear(RigPos(), anchor, 1e-6f);

    // A beat ends a shake in the same way.
    bus->OnPlayCameraVFXShakeGiantStep();
    Frames(1);
    bus->OnPlayCameraVFXReceiveDamage();
    ExpectNear(RigPos(), anchor, 1e-6f);
}

TEST_F(CameraVFXTest, WithoutAFollowCameraTheShakeIsAnchoredOnTheMainCamera) {
    Start({.withFollowCamera = false});
    bus->OnPlayCameraVFXShakeGiantStep();
    Frames(1);
    EXPECT_GT(engine::Vector3::Distance(RigPos(), kCameraPos), 1e-3f);
    // The strength is 2 on each axis, so the farthest corner is 2 * sqrt(3), about 3.46, away.
    EXPECT_LE(engine::Vector3::Distance(RigPos(), kCameraPos), 2.0f * std::sqrt(3.0f));
    // Seven frames in all, 0.875 s. After six the shake would stand at exactly 0.75 s and still
    // run.
    Frames(6);
    EXPECT_EQ(Running(), nullptr);
    // The rig stays at the main camera's position and does not return to where Start placed it,
    // because the anchor is where a shake ends.
    ExpectNear(RigPos(), kCameraPos, 1e-6f);
}

TEST_F(CameraVFXTest, FlashesTakeFreeOverlaysInListOrderAndARequestWithNoneFreeIsDropped) {
    Start();
    engine::Sprite a, b, c, d;
    // Keeps the single beat and shake state busy, to show that flashes do not need it.
    bus->OnPlayCameraVFXShakeBig();
    bus->OnPlayCameraVFXCustomOverlay(&a, engine::Color::red());
    EXPECT_FLOAT_EQ(flashGroups[0]->alpha, 0.0f);
    Frames(2);
    bus->OnPlayCameraVFXCustomOverlay(&b, engine::Color::green());
    Frames(2);
    // Both overlays are taken, by flashes started at frames 0 and 2, so this one has nowhere to
    // go. It neither queues nor replaces a running flash.
    bus->OnPlayCameraVFXCustomOverlay(&c, engine::Color::blue());
    EXPECT_EQ(flashImages[0]->sprite, &a);
    EXPECT_EQ(flashImages[0]->color, engine::Color::red());
    EXPECT_EQ(flashImages[1]->sprite, &b);
    EXPECT_EQ(flashImages[1]->color, engine::Color::green());
    EXPECT_EQ(effects->currentCustomOverlayStates.size(), 2u) << "the third request is dropped";
    EXPECT_FLOAT_EQ(flashGroups[0]->alpha, 1.0f) << "the first flash at its middle, beside the shake";

    // The first flash ends after 1 s at its curve's end value and frees its overlay.
    Frames(4);
    EXPECT_EQ(effects->currentCustomOverlayStates.size(), 2u) << "1 s: not yet past the duration";
    Frames(1);
    EXPECT_EQ(effects->currentCustomOverlayStates.size(), 1u);
    EXPECT_FLOAT_EQ(flashGroups[0]->alpha, 0.25f);
    // Overlay 0 is free again while b still runs on overlay 1, so d goes to 0.
    bus->OnPlayCameraVFXCustomOverlay(&d, engine::Color::white());
    EXPECT_EQ(flashImages[0]->sprite, &d);
    EXPECT_EQ(flashImages[1]->sprite, &b);
    // More than the 9 frames that a full flash needs, so both remaining ones end.
    Frames(16);
    EXPECT_TRUE(effects->currentCustomOverlayStates.empty());
    EXPECT_FLOAT_EQ(flashGroups[1]->alpha, 0.25f);
}

TEST_F(CameraVFXTest, TheSenderFlashesOneOfItsSpritesInOneOfItsColours) {
    Start();
    engine::Sprite a, b;
    CameraVFXOverlaySenderComponent sender;
    sender.overlaySprites = {&a, &b};
    sender.overlayColors = {engine::Color::red(), engine::Color::blue()};
    bus->OnTriggerCameraVFXOverlaySender(&sender);
    ASSERT_EQ(effects->currentCustomOverlayStates.size(), 1u);
    // The pick is random, so the test accepts either sprite with either colour and checks only
    // that both come from the sender's lists.
    EXPECT_TRUE(flashImages[0]->sprite == &a || flashImages[0]->sprite == &b);
    EXPECT_TRUE(flashImages[0]->color == engine::Color::red() || flashImages[0]->color == engine::Color::blue());

    CameraVFXOverlaySenderComponent noSprites = sender;
    noSprites.overlaySprites.clear();
    CameraVFXOverlaySenderComponent noColours = sender;
    noColours.overlayColors.clear();
    // One of the two overlays is still free, so a count that stays at 1 is due to the empty list
    // and not to a full pool.
    for (CameraVFXOverlaySenderComponent* partial : {&noSprites, &noColours}) bus->OnTriggerCameraVFXOverlaySender(partial);
    EXPECT_EQ(effects->currentCustomOverlayStates.size(), 1u) << "a sender with an empty list is dropped";
}

}  // namespace
}  // namespace game::test
