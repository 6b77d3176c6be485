/*
 * Builds a running slice of the game for tests: assets first, then a fresh scene with a floor,
 * then a list of systems started together on one save. Tests put objects into that scene, announce
 * them on the event bus and step time. The systems answer over the same bus, where the recording
 * system counts or stores what it hears. A reload swaps the systems, the bus and the recorder for
 * new ones, while the assets and the save holder stay with the fixture, so pointers into the old
 * scene or systems must be fetched again.
 */
#pragma once
// Boots characters (spawners, customers, movement, animation), storage piles, traders,
// converters, locations, world drops, breakable objects and splitters on a scene built by the
// test: a 40 x 40 walkable floor, and a probe that records what the systems tell the rest of the
// game.
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AimConstraint.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/Animator.h"
#include "engine/animation/RigBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshArea.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "game/common/ColliderTriggerProxy.h"
#include "game/common/EntityComponentProxy.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/EventInvokerSystem.h"
#include "game/framework/GameEvent.h"
#include "game/framework/MasterSystem.h"
#include "game/framework/PoolSystem.h"
#include "game/machines/CharacterAnimationComponent.h"
#include "game/machines/CharacterBrainComponent_Customer.h"
#include "game/machines/CharacterBrainSystem_Customer.h"
#include "game/machines/CharacterSpawnerComponent.h"
#include "game/machines/CharacterSpawnerSystem.h"
#include "game/machines/CharacterSystem.h"
#include "game/machines/CustomerSpawnerComponent.h"
#include "game/machines/CustomerSpawnerSystem.h"
#include "game/machines/ResConverterComponent.h"
#include "game/machines/ResConverterSystem.h"
#include "game/machines/ResTraderComponent.h"
#include "game/machines/ResTraderSystem.h"
#include "game/machines/SplitFragsComponent.h"
#include "game/machines/SplitFragsSystem.h"
#include "game/machines/SplitObjSystem.h"
#include "game/resources/DynamicResDrop.h"
#include "game/resources/DynamicResDropperComponent.h"
#include "game/resources/DynamicResDropperSystem.h"
#include "game/resources/ResDropComponent.h"
#include "game/resources/ResDropSystem.h"
#include "game/resources/ResItem.h"
#include "game/resources/ResKeeperComponent.h"
#include "game/resources/ResKeeperSystem.h"
#include "game/world/locations/LocationComponent.h"
#include "game/world/locations/LocationID.h"
#include "game/world/locations/LocationSystem.h"
#include "game/world/locations/LocationTag.h"
#include "game/world/player/PlayerComponent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "support/SaveFile.h"
#include "game/machines/CharacterAnimationSystem.h"
#include "game/machines/CharacterComponent.h"
#include "game/machines/CharacterMoveComponent.h"
#include "game/machines/CharacterMoveSystem.h"
#include "game/machines/SplitObjComponent.h"
#include "game/machines/SplitterComponent.h"
#include "game/machines/SplitterSystem.h"
#include "game/registry/ComponentRegistry.h"
#include "game/save/SaveData.h"
#include "game/services/HapticsType.h"
#include "game/ui/AnimationEventBroadcaster.h"
#include "game/world/LookedAtPosComponent.h"
#include "support/EngineFixture.h"
#include "support/TestAssets.h"

namespace chartest {

// One bubble request as it came over the bus. The sprite and the colour of the event are dropped,
// so a test can check just the wording and the transform it hangs on.
struct Bubble {
    std::string text;
    // Not owned; compare it only while the object it points to still exists.
    engine::Transform* target;
};

// Owns the shop price (10 money per unit of goods, times 1.5 when a tip is drawn) and records
// what the systems tell the rest of the game.
class Probe : public game::AGameSystem {
public:
    // The counters start at zero with each new recorder, so after a reload they count from that
    // start and not from the beginning of the test.
    std::vector<Bubble> bubbles;
    int smallShakes = 0;
    int giantShakes = 0;
    int mediumVibrations = 0;
    int crumbles = 0;
    int splitQuests = 0;
    bool tip = false;
    // Output units of every conversion report, in order.
    std::vector<int> converted;
    // Characters as they enter play.
    std::vector<game::Entity*> characters;

    // Handlers capture this, so the recorder has to live as long as events can be raised. Those
    // added with += share the event with other listeners; the price function is assigned with =
    // and becomes the one answer.
    void SetupEvents() override {
        game::GameEvent& e = *gameEvent;
        e.OnShowResCountUIInfoBubble += [this](engine::Sprite*, const std::string& text, engine::Color,
                                               engine::Transform* t) { bubbles.push_back({text, t}); };
        e.OnPlayCameraVFXShakeSmall += [this] { ++smallShakes; };
        e.OnPlayCameraVFXShakeGiantStep += [this] { ++giantShakes; };
        // Other strengths are ignored, so a test that expects a different vibration will see no
        // change here.
        e.OnVibrate += [this](game::HapticsType h) {
            if (h == game::HapticsType::Medium) ++mediumVibrations;
        };
        e.OnPlaySFXCrumble += [this](engine::Vector3) { ++crumbles; };
        e.OnQuest_AnySplitObjSplitted += [this] { ++splitQuests; };
        // Adds the output counts over all resource kinds into one number. An output of 2 of one
        // kind and 3 of another is stored as a single 5, and an empty output as 0.
        e.OnQuest_ResConverted += [this](const std::vector<game::ResCount>&, const std::vector<game::ResCount>& out) {
            int n = 0;
            for (const auto& c : out) n += c.count;
            converted.push_back(n);
        };
        // There is no check for duplicates: an entity that is uninitialized and initialized again
        // appears twice.
        e.OnInitializeEntity += [this](game::Entity* entity) {
            if (entity->HasComponent<game::CharacterComponent>()) characters.push_back(entity);
        };
        // The kind of goods does not matter, just the units. Three of one and two of another cost
        // 5 * 10 = 50, or 75 with a tip. The sum is a multiple of 10, so the cast to int loses no
        // fraction.
        e.GetPriceWithTipInCurrentMap = [this](const std::vector<game::ResCount>& goods) {
            int price = 0;
            for (const auto& c : goods) price += c.count * 10;
            if (tip) price = static_cast<int>(1.5f * static_cast<float>(price));
            return std::vector<game::ResCount>{{money, price}};
        };
    }
    // Filled in by the fixture after the systems have started, because the recorder is built
    // without arguments. A price asked for before that would carry a null item.
    game::ResItem* money = nullptr;
};

// Shortcuts to the parts of one character, none of them owned. They belong to the scene and the
// entity, so they are of no use after a reload.
struct Walker {
    engine::GameObject* go;
    game::CharacterMoveComponent* move;
    game::CharacterAnimationComponent* animation;
    engine::NavMeshAgent* agent;
    engine::Animator* animator;
};

// Holds the assets, the save and the running systems for one test. Derived fixtures add their own
// builders and reuse the start and reload steps.
class CharacterFixture : public zx::test::EngineFixture, public zx::test::TestAssets {
protected:
    void SetUp() override {
        // Component definitions are prepared before anything else, since the systems and entities
        // made further down are built on them.
        game::ECSDefinition::InitVariables();
        game::registry::InitECSDefinition();
        glass = Item("glass");
        paper = Item("paper");
        money = Item("money");
        list = Asset<game::ResItemList>("list");
        // The list must name each item the tests use; one added later in a test has to be appended
        // here as well.
        list->resItems = {glass, paper, money};
        shopTag = Asset<game::LocationTag>("shop");
        // Only the shelf carries the shop tag; the cashier and the home have none, so a lookup by
        // that tag has one location to find.
        shelfID = Location("shelf", {shopTag});
        cashierID = Location("cashier", {});
        homeID = Location("home", {});
        Start();
    }
    void TearDown() override {
        // The systems go before the engine, because they hold pointers to scene objects that the
        // base class tears down.
        master.reset();
        EngineFixture::TearDown();
    }

    void Start(bool reload = false) {
        // Must come first: the floor below and everything the tests add go into the scene that is
        // active after this call.
        BootOrReload(reload);
        engine::GameObject& floor = activeScene().CreateGameObject("Floor");
        floor.AddComponent<engine::NavMeshArea>().size = {40, 2, 40};
        std::vector<std::unique_ptr<game::AGameSystem>> systems;
        systems.push_back(std::make_unique<game::PoolSystem>());
        systems.push_back(std::make_unique<game::EventInvokerSystem>());
        // The position in this list matters. The recorder is third, and the lookup by index 2
        // after the start relies on it.
        systems.push_back(std::make_unique<Probe>());
        systems.push_back(std::make_unique<game::DynamicResDropperSystem>());
        systems.push_back(std::make_unique<game::ResDropSystem>());
        systems.push_back(std::make_unique<game::ResKeeperSystem>());
        systems.push_back(std::make_unique<game::ResTraderSystem>());
        systems.push_back(std::make_unique<game::ResConverterSystem>());
        systems.push_back(std::make_unique<game::LocationSystem>());
        systems.push_back(std::make_unique<game::CharacterSystem>());
        systems.push_back(std::make_unique<game::CharacterSpawnerSystem>());
        systems.push_back(std::make_unique<game::CharacterBrainSystem_Customer>());
        systems.push_back(std::make_unique<game::CharacterMoveSystem>());
        systems.push_back(std::make_unique<game::CharacterAnimationSystem>());
        systems.push_back(std::make_unique<game::CustomerSpawnerSystem>());
        systems.push_back(std::make_unique<game::SplitObjSystem>());
        systems.push_back(std::make_unique<game::SplitFragsSystem>());
        systems.push_back(std::make_unique<game::SplitterSystem>());
        master = zx::test::StartSystems(std::move(systems), *save);
        // An unchecked cast by position. Inserting a system ahead of the recorder without changing
        // the index would turn this into a pointer to the wrong type.
        probe = static_cast<Probe*>(master->systems[2].get());
        probe->money = money;
        bus = master->gameEvent.get();
    }

    // Save, write the file text, read it back into a new tree and start again on it.
    void Reload() {
        // Takes both the systems and the save, since the save is rebuilt from the file text.
        // Afterwards the tests must build their characters and objects anew and read the bus and
        // the recorder from the fields again.
        zx::test::StopThroughTheFile(master, save);
        Start(true);
    }

    game::LocationID* Location(const std::string& id, std::vector<game::LocationTag*> tags) {
        auto* l = Asset<game::LocationID>(id);
        l->id = id;
        l->tags = std::move(tags);
        return l;
    }

    // A location entity at `at`, with the extra records given.
    game::Entity* Place(const char* name, game::LocationID* id, engine::Vector3 at,
                        std::vector<std::unique_ptr<game::IComponent>> extras = {}) {
        engine::GameObject& go = activeScene().CreateGameObject(name);
        go.transform().set_position(at);
        auto& holder = go.AddComponent<game::EntityComponent>();
        auto location = std::make_unique<game::LocationComponent>();
        // The record points to the shared asset and does not copy it, so two places given the same
        // one refer to the same location.
        location->id.locationID = id;
        holder.components.emplace_back(std::move(location));
        // The extra records are moved in before the entity is announced, so the systems see them
        // together with the location during set-up.
        for (auto& e : extras) holder.components.emplace_back(std::move(e));
        return Initialize(holder);
    }

    // A template in the runtime's template scene, which a reload keeps.
    static game::EntityComponent& Template(std::string name) {
        return engine::SceneManager::TemplateScene().CreateGameObject(std::move(name)).AddComponent<game::EntityComponent>();
    }

    // Turns the authored records into an entity and then announces it. Records have to be in the
    // holder before this call, because set-up handlers look at the components the entity has at
    // that moment.
    game::Entity* Initialize(game::EntityComponent& holder) {
        game::Entity* e = holder.ToEntity();
        bus->OnInitializeEntity(e);
        return e;
    }

    // A character at `at` with an agent (speed 2, radius 0.3), an animator, a head rig and
    // foot-step effects; `canMove` false makes one that ignores targets.
    Walker MakeWalker(engine::Vector3 at, bool canMove = true) {
        engine::GameObject& go = activeScene().CreateGameObject("Walker");
        go.transform().set_position(at);
        auto& agent = go.AddComponent<engine::NavMeshAgent>();
        agent.speed = 2.0f;
        agent.acceleration = 20.0f;
        agent.radius = 0.3f;
        auto& animator = go.AddComponent<engine::Animator>();
        animator.runtimeAnimatorController = Controller();
        engine::GameObject& head = activeScene().CreateGameObject("Head", &go.transform());
        auto& aim = head.AddComponent<engine::AimConstraint>();
        auto& rig = go.AddComponent<engine::RigBuilder>();
        rig.layers.push_back({&head.transform(), true});
        auto& events = go.AddComponent<game::AnimationEventBroadcaster>();
        auto& holder = go.AddComponent<game::EntityComponent>();
        holder.components.emplace_back(std::make_unique<game::CharacterComponent>());
        auto move = std::make_unique<game::CharacterMoveComponent>();
        // Set on the record before the entity is announced, as it describes the state the
        // character starts in.
        move->canInitiallyMove = canMove;
        // The effects are children of the character, so they travel with it, and they are separate
        // objects so that a test can tell the right foot from the left.
        move->walkVFX_R = &activeScene().CreateGameObject("StepR", &go.transform()).AddComponent<engine::ParticleSystem>();
        move->walkVFX_L = &activeScene().CreateGameObject("StepL", &go.transform()).AddComponent<engine::ParticleSystem>();
        holder.components.emplace_back(std::move(move));
        auto animation = std::make_unique<game::CharacterAnimationComponent>();
        animation->animator = &animator;
        animation->animationEvent = &events;
        animation->rigBuilder = &rig;
        animation->headAim = &aim;
        holder.components.emplace_back(std::move(animation));
        game::Entity* e = Initialize(holder);
        // The component pointers are read back from the entity, as the local unique pointers have
        // been moved from and are empty by now.
        return {&go, e->GetComponent<game::CharacterMoveComponent>(), e->GetComponent<game::CharacterAnimationComponent>(),
                &agent, &animator};
    }

    // The parameters a character's animator declares.
    engine::AnimatorController* Controller() {
        // Made once per test and shared by all its walkers, also across a reload.
        if (controller) return controller;
        controller = Asset<engine::AnimatorController>("Character");
        using Type = engine::AnimatorControllerParameterType;
        for (auto [name, type] : {std::pair{"flo_walkSpeed", Type::Float}, std::pair{"boo_carry", Type::Bool},
                                  std::pair{"tri_attack", Type::Trigger}}) {
            engine::AnimatorControllerParameter p;
            p.name = name;
            p.type = type;
            controller->parameters.push_back(p);
        }
        // Called after the parameters are filled in, so that whatever the controller prepares on
        // loading covers all three.
        controller->OnLoaded();
        return controller;
    }

    engine::Transform& Spot(const char* name, engine::Vector3 at) {
        engine::GameObject& go = activeScene().CreateGameObject(name);
        go.transform().set_position(at);
        return go.transform();
    }

    engine::NavMeshObstacle& Obstacle(const char* name, engine::Vector3 at, engine::Vector3 size) {
        engine::GameObject& go = activeScene().CreateGameObject(name);
        go.transform().set_position(at);
        auto& o = go.AddComponent<engine::NavMeshObstacle>();
        // The box is raised by half a unit whatever its size, so with a height of 1 it stands on
        // the floor, from 0 to 1.
        o.center = {0, 0.5f, 0};
        o.size = size;
        return o;
    }

    // Kept apart from the systems so that it can outlive them when they are stopped and started
    // again.
    std::unique_ptr<game::SaveData> save = std::make_unique<game::SaveData>();
    std::unique_ptr<game::MasterSystem> master;
    engine::AnimatorController* controller = nullptr;
    game::ResItem* glass = nullptr;
    game::ResItem* paper = nullptr;
    game::ResItem* money = nullptr;
    game::ResItemList* list = nullptr;
    game::LocationTag* shopTag = nullptr;
    game::LocationID* shelfID = nullptr;
    game::LocationID* cashierID = nullptr;
    game::LocationID* homeID = nullptr;
    Probe* probe = nullptr;
    game::GameEvent* bus = nullptr;
};

}  // namespace chartest
