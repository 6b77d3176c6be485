/*
 * Builds the world that the player tests share and takes it down again. Build makes the scene
 * objects, then the systems, and sets up the pad over the bus; the player stays out of play until
 * a test calls EnterPlayer. After that, Step runs frames in which MasterDriver passes the engine's
 * loop on to the MasterSystem. Scene objects are held as plain pointers, while the master system,
 * the clips and the animator controller belong to the fixture itself.
 */
#pragma once
// A scene with the whole player chain: the input broadcaster, the floating pad on its canvas and
// a player entity with a body, a model (animator, event broadcaster, footstep source) and its
// footstep effects, driven by the player's systems through the engine's frame loop.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/EventInvokerSystem.h"
#include "game/framework/MasterSystem.h"
#include "game/registry/ComponentRegistry.h"
#include "game/ui/AnimationEventBroadcaster.h"
#include "game/world/player/InputBroadcasterComponent.h"
#include "game/world/player/InputBroadcasterSystem.h"
#include "game/world/player/MoveComponent.h"
#include "game/world/player/MoveSystem.h"
#include "game/world/player/PlayerAnimationComponent.h"
#include "game/world/player/PlayerAnimationSystem.h"
#include "game/world/player/PlayerComponent.h"
#include "game/world/player/PlayerInputComponent.h"
#include "game/world/player/PlayerInputSystem.h"
#include "game/world/player/PlayerSystem.h"
#include "game/world/player/VirtualPadComponent.h"
#include "game/world/player/VirtualPadSystem.h"
#include "support/EngineFixture.h"
#include "support/TestAssets.h"

namespace game::test {

class PlayerWorld : public zx::test::EngineFixture {
protected:
    static constexpr float kStep = 0.02f;  // one frame = one physics step
    // Half of this, 100 pixels, is how far the knob can travel, so a drag of 60 pixels gives a
    // vector of length 0.6.
    static constexpr float kPadWidth = 200.0f;

    // Choices for Build. Without the pad, canvas, panel and knob stay null; without input,
    // broadcaster stays null and is handed to its system that way.
    struct Options {
        bool withPad = true;
        bool withInput = true;
        int initialMoveSpeed = 5;
    };

    void SetUp() override { Build({}); }

    // Called by SetUp with the defaults, or by a derived fixture's own SetUp with other options in
    // place of the base version. It is meant to run once per test.
    void Build(Options options) {
        ECSDefinition::InitVariables();
        registry::InitECSDefinition();
        // The animator below is given the address of this controller, so its states and parameters
        // are filled in first.
        BuildController();
        scene = &Boot([](engine::Scene&) {});

        if (options.withInput) broadcaster = &scene->CreateGameObject("Input").AddComponent<InputBroadcasterComponent>();
        // Made with the scene but left without a master until the systems exist, further down.
        driver = &scene->CreateGameObject("Host").AddComponent<zx::test::MasterDriver>();

        if (options.withPad) {
            engine::GameObject& canvasObject = scene->CreateGameObject("PadCanvas");
            canvasObject.AddComponent<engine::RectTransform>();
            canvas = &canvasObject.AddComponent<engine::Canvas>();
            engine::GameObject& panelObject = scene->CreateGameObject("Panel", &canvasObject.transform());
            panel = &panelObject.AddComponent<engine::RectTransform>();
            panel->sizeDelta = {kPadWidth, kPadWidth};
            engine::GameObject& knobObject = scene->CreateGameObject("Knob", &panelObject.transform());
            knob = &knobObject.AddComponent<engine::RectTransform>();
            knob->sizeDelta = {80, 80};
        }

        engine::GameObject& playerObject = scene->CreateGameObject("Player");
        body = &playerObject.AddComponent<engine::Rigidbody>();
        // The scene has no ground, so gravity would pull the body down and spoil the speed and
        // position checks.
        body->useGravity = false;
        engine::GameObject& model = scene->CreateGameObject("Model", &playerObject.transform());
        animator = &model.AddComponent<engine::Animator>();
        animator->runtimeAnimatorController = &controller;
        events = &model.AddComponent<AnimationEventBroadcaster>();
        walkSource = &model.AddComponent<engine::AudioSource>();
        // Keeps the source silent at the start, so a playing source means that a footstep or
        // another sound was triggered.
        walkSource->playOnAwake = false;
        // Walks over the addresses of the two fields, so the assignment in the loop fills vfxRight
        // and vfxLeft themselves. The effects are stopped and cleared so that neither is running
        // before the first footstep event.
        for (auto** fx : {&vfxRight, &vfxLeft}) {
            engine::GameObject& o = scene->CreateGameObject("WalkVFX", &playerObject.transform());
            *fx = &o.AddComponent<engine::ParticleSystem>();
            (*fx)->main.playOnAwake = false;
            (*fx)->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
        }
        playerHolder = &playerObject.AddComponent<EntityComponent>();

        auto move = std::make_unique<MoveComponent>();
        move->initialMoveSpeed = options.initialMoveSpeed;
        move->walkVFX_R = vfxRight;
        move->walkVFX_L = vfxLeft;
        // The plain pointer is taken before the record is moved into the holder, which leaves the
        // local pointer empty. Tests that need the record in play use Move(), which asks the
        // entity.
        moveTemplate = move.get();
        auto animation = std::make_unique<PlayerAnimationComponent>();
        animation->animationEvent = events;
        animation->walkAudioSource = walkSource;
        animation->walkRightSFX = &stepRight;
        animation->walkLeftSFX = &stepLeft;
        animation->whipWhackSFX = &whip;
        // The holder has to own its records before EnterPlayer turns it into an entity.
        playerHolder->components.emplace_back(std::make_unique<PlayerComponent>());
        playerHolder->components.emplace_back(std::move(move));
        playerHolder->components.emplace_back(std::make_unique<PlayerInputComponent>());
        playerHolder->components.emplace_back(std::move(animation));

        std::vector<std::unique_ptr<AGameSystem>> systems;
        // The order matters: padSystem below is fetched by its place in this list, so a system
        // inserted ahead of VirtualPadSystem would make that cast point at the wrong type.
        systems.push_back(std::make_unique<EventInvokerSystem>());
        systems.push_back(std::make_unique<VirtualPadSystem>());
        systems.push_back(std::make_unique<InputBroadcasterSystem>(broadcaster));
        systems.push_back(std::make_unique<PlayerSystem>());
        systems.push_back(std::make_unique<PlayerInputSystem>());
        systems.push_back(std::make_unique<PlayerAnimationSystem>());
        systems.push_back(std::make_unique<MoveSystem>());
        master = std::make_unique<MasterSystem>(std::move(systems));
        // The bus belongs to the master system, so this pointer is good only until TearDown resets
        // master.
        bus = master->gameEvent.get();
        padSystem = static_cast<VirtualPadSystem*>(master->systems[1].get());
        // From here on, stepped frames reach the systems.
        driver->master = master.get();

        // The pad's record is set up last because it needs the bus, while its canvas objects were
        // made with the rest of the scene.
        if (options.withPad) {
            engine::GameObject& padObject = scene->CreateGameObject("Pad");
            auto& padHolder = padObject.AddComponent<EntityComponent>();
            auto pad = std::make_unique<VirtualPadComponent>();
            pad->canvas = canvas;
            pad->panel = panel;
            pad->pad = knob;
            // A straight line from 0 to 1 makes the scale easy to predict: halfway through showing
            // it is 0.5, and at the end exactly 1.
            pad->showCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
            padHolder.components.emplace_back(std::move(pad));
            bus->OnInitializeEntity(padHolder.ToEntity());
        }
    }

    // Adds a stamina record before the player enters play.
    template <class R>
    R& AddPlayerRecord() {
        // Works for a record type that can be made without arguments. The reference stays good
        // after the move, since moving a unique_ptr hands over ownership and leaves the object
        // where it is. Call it before EnterPlayer, while the holder's list is still being put
        // together.
        auto r = std::make_unique<R>();
        R& ref = *r;
        playerHolder->components.emplace_back(std::move(r));
        return ref;
    }

    // Kept apart from Build so a test can still change or add records, or check the state without
    // a player.
    Entity& EnterPlayer() {
        Entity* e = playerHolder->ToEntity();
        bus->OnInitializeEntity(e);
        return *e;
    }

    // The driver is cut off first, so a frame run during the engine's teardown cannot reach a
    // destroyed master. The systems are shut down next, while the scene they refer to still
    // exists, and the engine goes last. The null checks cover a Build that stopped before these
    // were made.
    void TearDown() override {
        if (driver) driver->master = nullptr;
        if (master) master->Destructor();
        master.reset();
        EngineFixture::TearDown();
    }

    // A one-state walk loop whose clip carries the footstep events.
    void BuildController() {
        // Footstep sounds of 0.1 s end well before the next one, which the walk loop starts 0.5 s
        // later.
        stepRight.length = stepLeft.length = 0.1f;
        whip.length = 0.3f;
        walkClip.length = 1.0f;
        walkClip.loop = true;
        walkClip.events.clear();
        // The events share one function name and differ in their string, which tells the receiver
        // which sound or effect is meant.
        auto event = [](float time, const char* name) {
            engine::AnimationEvent e;
            e.time = time;
            e.functionName = "TriggerEvent";
            e.stringParameter = name;
            return e;
        };
        // For each foot the sound comes 0.1 s before its effect, and the feet are half a loop
        // apart: right at 0.2 s, left at 0.7 s, then right again at 1.2 s.
        walkClip.events = {event(0.2f, "sfx_walkRight"), event(0.3f, "vfx_walkRight"), event(0.7f, "sfx_walkLeft"),
                           event(0.8f, "vfx_walkLeft")};
        // The clip is put together by hand rather than loaded, so this is called here, once its
        // length and events are set.
        walkClip.OnLoaded();
        controller.parameters.clear();
        controller.layers.clear();
        engine::AnimatorControllerParameter walkSpeed;
        walkSpeed.name = "flo_walkSpeed";
        walkSpeed.type = engine::AnimatorControllerParameterType::Float;
        engine::AnimatorControllerParameter alive;
        alive.name = "boo_alive";
        alive.type = engine::AnimatorControllerParameterType::Bool;
        alive.defaultBool = true;
        controller.parameters = {walkSpeed, alive};
        // Gives the listed states one shared clip; with a null clip they exist by name but play no
        // motion.
        auto layer = [](const char* name, std::vector<const char*> stateNames, engine::AnimationClip* clip) {
            engine::AnimatorControllerLayer l;
            l.name = name;
            for (const char* s : stateNames) {
                engine::AnimatorState state;
                state.name = s;
                state.motion = clip;
                l.states.push_back(state);
            }
            return l;
        };
        // The three base states share the walk clip, while the swing and shoot layers hold states
        // without motion, there to be found by name.
        controller.layers = {layer("Base", {"walk", "hide", "damaged"}, &walkClip), layer("Swing", {"release"}, nullptr),
                             layer("Shoot", {"recoil"}, nullptr)};
        controller.OnLoaded();
    }

    // Call this after EnterPlayer, since it goes through the entity made there.
    MoveComponent& Move() const { return *playerHolder->owner()->GetComponent<MoveComponent>(); }

    engine::Scene* scene = nullptr;
    InputBroadcasterComponent* broadcaster = nullptr;
    zx::test::MasterDriver* driver = nullptr;
    engine::Canvas* canvas = nullptr;
    engine::RectTransform* panel = nullptr;
    engine::RectTransform* knob = nullptr;
    engine::Rigidbody* body = nullptr;
    engine::Animator* animator = nullptr;
    AnimationEventBroadcaster* events = nullptr;
    engine::AudioSource* walkSource = nullptr;
    engine::ParticleSystem* vfxRight = nullptr;
    engine::ParticleSystem* vfxLeft = nullptr;
    EntityComponent* playerHolder = nullptr;
    MoveComponent* moveTemplate = nullptr;
    VirtualPadSystem* padSystem = nullptr;
    // The fixture's owning handle on the systems; bus, padSystem and driver->master point into it
    // and must not be used once it is reset.
    std::unique_ptr<MasterSystem> master;
    GameEvent* bus = nullptr;

    // The animator and the player's records keep addresses of these assets, so they live in the
    // fixture and outlast the scene, which TearDown removes before the fields are destroyed.
    engine::AnimationClip walkClip;
    engine::AnimatorController controller;
    engine::AudioClip stepRight, stepLeft, whip;
};

}  // namespace game::test
