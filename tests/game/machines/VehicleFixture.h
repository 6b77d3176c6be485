/*
 * Builds a small running game for vehicle tests: a fixture sets the clock, makes shared assets and
 * starts the systems, and helper functions then put a player, pads and drops into the active
 * scene. Those objects are assembled with their components, turned into entities and announced
 * through OnInitializeEntity, so the systems must be running before one is made. A probe system
 * sits among the real ones and keeps what they raise, which tests read back after stepping frames.
 * The save is held apart from the systems, so a reload can start a fresh set of them on the stored
 * progress.
 */
#pragma once
// The player with his vehicle slot, tanks and the three vehicles, the pads he stops on, and the
// collector and drops the vehicles act on, over a save that survives reloads.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/DateTime.h"
#include "engine/scene/Scene.h"
#include "game/common/ColliderTriggerProxy.h"
#include "game/common/KeyInt.h"
#include "game/framework/ECSDefinition.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/EventInvokerSystem.h"
#include "game/framework/GameEvent.h"
#include "game/framework/MasterSystem.h"
#include "game/framework/PoolSystem.h"
#include "game/host/GameTime.h"
#include "game/machines/ResConverterTransactorComponent.h"
#include "game/machines/ResConverterTransactorSystem.h"
#include "game/machines/FuelStationAnimation.h"
#include "game/machines/VehicleApplierComponent.h"
#include "game/machines/VehicleApplierSystem.h"
#include "game/machines/VehicleBulldozerComponent.h"
#include "game/machines/VehicleBulldozerSystem.h"
#include "game/machines/VehicleDropComponent.h"
#include "game/machines/VehicleDropSystem.h"
#include "game/machines/VehicleExcavatorComponent.h"
#include "game/machines/VehicleExcavatorSystem.h"
#include "game/machines/VehicleFuelComponent.h"
#include "game/machines/VehicleFuelSystem.h"
#include "game/machines/VehicleRemoverAreaComponent.h"
#include "game/machines/VehicleRemoverAreaSystem.h"
#include "game/machines/VehicleWreckingBallComponent.h"
#include "game/machines/VehicleWreckingBallSystem.h"
#include "game/registry/ComponentRegistry.h"
#include "game/resources/ResCollectorComponent.h"
#include "game/resources/ResCollectorSystem.h"
#include "game/resources/ResDropComponent.h"
#include "game/resources/ResDropSystem.h"
#include "game/resources/ResItem.h"
#include "game/resources/ResMeta.h"
#include "game/ui/AnimationCurves_Transfer.h"
#include "game/save/SaveData.h"
#include "game/services/HapticsType.h"
#include "game/shop/SaleTriggerConditions.h"
#include "game/world/player/MoveComponent.h"
#include "game/world/player/PlayerComponent.h"
#include "game/world/player/PlayerInputComponent.h"
#include "support/EngineFixture.h"
#include "support/SaveFile.h"
#include "support/TestAssets.h"

namespace vehicletest {

// Plays the player's owner and records what the vehicles raise towards other features.
class Probe : public game::AGameSystem {
public:
    // Filled by MakePlayer; until then GetPlayer answers null, also after a reload, which starts
    // with a new probe.
    game::PlayerComponent* player = nullptr;
    std::vector<game::VehicleFuelPromptShowParameters> prompts;
    std::vector<game::SaleTriggerConditions::SaleTriggerID> sales;
    std::vector<game::VehicleType> applied;
    // A removed increment is stored under its key with the value 0, so setting 5 and then removing
    // it reads as {key, 5}, {key, 0}.
    std::vector<std::pair<int, float>> fov;
    std::vector<std::pair<game::ResItem*, int>> questIncreases;

    // GetPlayer returns a value and is therefore assigned, while the notifications are added with
    // +=, which lets the probe listen beside other handlers.
    void SetupEvents() override {
        gameEvent->GetPlayer = [this] { return player; };
        gameEvent->OnShowVehicleFuelPromptUI += [this](game::VehicleFuelPromptShowParameters p) {
            // Kept whole, with its refuel callback, so that a test can call OnRefuel later as the
            // prompt would.
            prompts.push_back(std::move(p));
        };
        gameEvent->OnStartSaleByTriggerID += [this](game::SaleTriggerConditions::SaleTriggerID id) {
            sales.push_back(id);
        };
        gameEvent->OnQuest_VehicleApplied += [this](game::VehicleType t) { applied.push_back(t); };
        gameEvent->OnSetCameraFOVIncrement += [this](int key, float v) { fov.emplace_back(key, v); };
        gameEvent->OnRemoveCameraFOVIncrement += [this](int key) { fov.emplace_back(key, 0.0f); };
        gameEvent->OnQuest_ResItemIncreased += [this](game::ResItem* item, int n) {
            questIncreases.emplace_back(item, n);
        };
    }
};

// Borrowed pointers into the scene and the entity, gathered once by MakePlayer. A reload needs a
// new Player; the old one must not be used after it.
struct Player {
    engine::GameObject* go = nullptr;
    game::Entity* entity = nullptr;
    game::VehicleApplierComponent* slot = nullptr;
    game::VehicleFuelComponent* fuel = nullptr;
    game::PlayerInputComponent* input = nullptr;
    game::ResCollectorComponent* collector = nullptr;
    game::VehicleExcavatorComponent* excavator = nullptr;
    // MakePlayer adds no bulldozer or wrecking ball component of its own; a test that needs one of
    // these two can supply it through extraPlayer.
    game::VehicleBulldozerComponent* bulldozer = nullptr;
    game::VehicleWreckingBallComponent* ball = nullptr;
    engine::Rigidbody* body = nullptr;
    engine::Renderer* look = nullptr;

    // Returns a reference into the component, so a test that writes to it changes the tank the
    // systems work on.
    game::VehicleFuelComponent::FuelRuntime& Tank(game::VehicleType type) const { return *fuel->FindRuntime(type); }
    // Lets go of the joystick.
    void Stop() const { input->OnStopped(); }
};

// The order of use is SetUp, StartGame, then the Make functions, because these raise events on
// bus, which is null until StartGame sets it.
class VehicleFixture : public zx::test::EngineFixture, public zx::test::TestAssets {
protected:
    using VT = game::VehicleType;
    using Mode = game::VehicleFuelComponent::FuelMode;

    // Built into the player before his set-up; tests change it before MakePlayer.
    std::function<void(engine::GameObject&, game::EntityComponent&)> extraPlayer;

    // Prepares the registry, the clock and the assets but starts no system; the derived fixture or
    // the test calls StartGame itself.
    void SetUp() override {
        game::ECSDefinition::InitVariables();
        game::registry::InitECSDefinition();
        game::GameTime::Reset();
        // Login, logout and infinite fuel dates all count from this fixed moment, so they do not
        // depend on when the tests run.
        SetClock(engine::DateTime(2025, 6, 1, 12, 0, 0));
        // The two metas have to exist before MakeItem, which stores their pointers in each item.
        weight = Asset<game::ResMeta>("weight");
        capacity = Asset<game::ResMeta>("capacity");
        bottle = MakeItem("bottle", 1, 1);
        tyre = MakeItem("tyre", 5, 1);
        itemList = Asset<game::ResItemList>("list");
        itemList->resItems = {bottle, tyre};
        // The three values differ, so a recorded key, such as those in Probe::fov, tells which
        // effect it belongs to.
        capacityKey = Key("capacityKey", 71);
        transferKey = Key("transferKey", 72);
        fovKey = Key("fovKey", 73);
    }
    void TearDown() override {
        // The systems go first, while the engine they run on is still up.
        master.reset();
        EngineFixture::TearDown();
    }

    game::KeyInt* Key(const std::string& name, int value) {
        game::KeyInt* k = Asset<game::KeyInt>(name);
        k->key = value;
        return k;
    }
    // Gives the item two integer metas keyed by the shared weight and capacity assets. MakePlayer
    // hands the collector the same two assets, so items and collector refer to the same keys.
    game::ResItem* MakeItem(const std::string& id, int w, int c) {
        game::ResItem* item = Item(id);
        item->itemName = id;
        auto metaOf = [](game::ResMeta* key, int value) {
            auto m = std::make_unique<game::ResMetaInt>();
            m->resMeta = key;
            m->value = value;
            return engine::Poly<game::ResMetaValue>(std::move(m));
        };
        item->resMetas.push_back(metaOf(weight, w));
        item->resMetas.push_back(metaOf(capacity, c));
        return item;
    }

    // Systems in their creation order; `more` come after the probe, before the vehicles.
    void StartGame(bool reload = false) {
        BootOrReload(reload);
        std::vector<std::unique_ptr<game::AGameSystem>> systems;
        // Positions in this list matter: the probe is fetched at index 2, and the first extra
        // system lands at index 6. A system inserted above them shifts those indexes.
        systems.push_back(std::make_unique<game::PoolSystem>());
        systems.push_back(std::make_unique<game::EventInvokerSystem>());
        systems.push_back(std::make_unique<Probe>());
        systems.push_back(std::make_unique<game::ResDropSystem>());
        systems.push_back(std::make_unique<game::ResCollectorSystem>());
        systems.push_back(std::make_unique<game::ResConverterTransactorSystem>());
        for (auto& s : extraSystems()) systems.push_back(std::move(s));
        systems.push_back(std::make_unique<game::VehicleApplierSystem>());
        systems.push_back(std::make_unique<game::VehicleDropSystem>());
        systems.push_back(std::make_unique<game::VehicleRemoverAreaSystem>());
        systems.push_back(std::make_unique<game::VehicleWreckingBallSystem>());
        systems.push_back(std::make_unique<game::VehicleBulldozerSystem>());
        systems.push_back(std::make_unique<game::VehicleExcavatorSystem>());
        systems.push_back(std::make_unique<game::VehicleFuelSystem>());
        master = zx::test::StartSystems(std::move(systems), *save);
        // The cast is unchecked, so whatever stands at index 2 is taken for the Probe. Both
        // pointers are borrowed from master and are set anew at each start.
        probe = static_cast<Probe*>(master->systems[2].get());
        bus = master->gameEvent.get();
    }
    // Called at each StartGame, also after a reload, and the result is moved into the list; an
    // override has to build new systems every time.
    virtual std::vector<std::unique_ptr<game::AGameSystem>> extraSystems() { return {}; }

    // Saves, stops and starts again on what the file holds, with the device clock `seconds` later
    // (earlier when negative); the start stamps the login as the host does.
    void Reload(double seconds) {
        // The logout is stamped on the old clock and before the save is written. At 12:00:00,
        // Reload(100) gives a logout of 12:00:00 and a login of 12:01:40, which is 100 s offline;
        // Reload(-100) puts the login before the logout.
        save->Player().set_CurrentLogoutDate(game::DateTimeRaw(game::GameTime::Now()));
        // What did not reach the file is gone after this, so the dates set below go into the
        // loaded save.
        zx::test::StopThroughTheFile(master, save);
        SetClock(engine::DeviceClock::Now().AddSeconds(seconds));
        // Reset after the clock has moved, so that the login date below is read from the new time.
        game::GameTime::Reset();
        // Both dates are in place before StartGame, so systems and entities that come up later
        // find the offline span ready.
        save->Player().set_LastLogoutDate(save->Player().CurrentLogoutDate());
        save->Player().set_CurrentLoginDate(game::DateTimeRaw(game::GameTime::Now()));
        StartGame(true);
    }

    // Sets the type alone and leaves level, maximum and mode at their defaults.
    game::VehicleFuelComponent::FuelRuntime TankOf(VT type) {
        game::VehicleFuelComponent::FuelRuntime r;
        r.vehicleType = type;
        return r;
    }

    // Needs StartGame to have run, since it uses bus and probe. The colliders, proxies and models
    // are made and linked before OnInitializeEntity, so the systems meet a complete player there.
    Player MakePlayer(engine::Vector3 pos = {}) {
        engine::Scene& scene = activeScene();
        engine::GameObject& go = scene.CreateGameObject("Player");
        go.transform().set_position(pos);
        auto& body = go.AddComponent<engine::Rigidbody>();
        // Kinematic, so gravity and collisions leave the player where MoveTo puts him.
        body.isKinematic = true;
        body.mass = 1.0f;
        go.AddComponent<engine::SphereCollider>().radius = 0.3f;
        engine::GameObject& magnet = scene.CreateGameObject("Magnet", &go.transform());
        auto& magnetTrigger = magnet.AddComponent<engine::SphereCollider>();
        magnetTrigger.isTrigger = true;
        // A drop from MakeDrop has a radius of 0.2, so it touches the magnet once its centre is
        // within 2.2 units of the player's.
        magnetTrigger.radius = 2.0f;
        auto& magnetProxy = magnet.AddComponent<game::ColliderTriggerProxy>();
        engine::GameObject& feet = scene.CreateGameObject("Feet", &go.transform());
        // The feet have a trigger and proxy of their own, so the vehicle slot does not react to
        // what only the much wider magnet touches.
        auto& feetTrigger = feet.AddComponent<engine::SphereCollider>();
        feetTrigger.isTrigger = true;
        feetTrigger.radius = 0.25f;
        auto& feetProxy = feet.AddComponent<game::ColliderTriggerProxy>();
        engine::GameObject& look = scene.CreateGameObject("Look", &go.transform());
        auto& lookRenderer = look.AddComponent<engine::MeshRenderer>();

        auto& holder = go.AddComponent<game::EntityComponent>();
        holder.components.emplace_back(std::make_unique<game::PlayerComponent>());
        holder.components.emplace_back(std::make_unique<game::PlayerInputComponent>());
        auto move = std::make_unique<game::MoveComponent>();
        move->rb = &body;
        holder.components.emplace_back(std::move(move));
        auto collector = std::make_unique<game::ResCollectorComponent>();
        collector->resItemList = itemList;
        collector->resMetaWeight = weight;
        collector->resMetaCapacity = capacity;
        collector->collider = &magnetProxy;
        holder.components.emplace_back(std::move(collector));
        auto slot = std::make_unique<game::VehicleApplierComponent>();
        slot->colliderProxy = &feetProxy;
        // The slot switches this renderer, and tests read it through Player::look to tell whether
        // the hero himself is visible.
        slot->applierRenderers = {&lookRenderer};
        holder.components.emplace_back(std::move(slot));
        auto fuel = std::make_unique<game::VehicleFuelComponent>();
        // Player::Tank dereferences the lookup without a check, so each type a test asks for has
        // to be in this list.
        fuel->fuelRuntimes = {TankOf(VT::WreckingBall), TankOf(VT::Excavator), TankOf(VT::Bulldozer)};
        holder.components.emplace_back(std::move(fuel));

        engine::GameObject& excavatorModel = scene.CreateGameObject("ExcavatorModel", &go.transform());
        // Inactive from the start because the player begins on foot.
        excavatorModel.SetActive(false);
        auto excavator = std::make_unique<game::VehicleExcavatorComponent>();
        excavator->model = &excavatorModel;
        excavator->incrementCapacityKey = capacityKey;
        excavator->editAllResConverterTransfersIncrementKey = transferKey;
        excavator->cameraFOVIncrementKey = fovKey;
        holder.components.emplace_back(std::move(excavator));
        // Runs before ToEntity, so components added here are in the holder when the entity is
        // built.
        if (extraPlayer) extraPlayer(go, holder);

        Player p;
        p.go = &go;
        p.entity = holder.ToEntity();
        bus->OnInitializeEntity(p.entity);
        // The component pointers are taken from the entity because the unique_ptrs that held them
        // above have been moved from.
        p.slot = p.entity->GetComponent<game::VehicleApplierComponent>();
        p.fuel = p.entity->GetComponent<game::VehicleFuelComponent>();
        p.input = p.entity->GetComponent<game::PlayerInputComponent>();
        p.collector = p.entity->GetComponent<game::ResCollectorComponent>();
        p.excavator = p.entity->GetComponent<game::VehicleExcavatorComponent>();
        p.bulldozer = p.entity->GetComponent<game::VehicleBulldozerComponent>();
        p.ball = p.entity->GetComponent<game::VehicleWreckingBallComponent>();
        p.body = &body;
        p.look = &lookRenderer;
        // Set after initialisation, so GetPlayer still answers null while the first player is
        // being set up. A second MakePlayer replaces the first here.
        probe->player = p.entity->GetComponent<game::PlayerComponent>();
        return p;
    }

    game::VehicleDropComponent* MakePad(VT type, engine::Vector3 pos) {
        engine::GameObject& go = activeScene().CreateGameObject("Pad");
        go.transform().set_position(pos);
        auto& trigger = go.AddComponent<engine::BoxCollider>();
        trigger.isTrigger = true;
        // The box reaches 1 unit from its centre along x and z. With the feet's radius of 0.25, a
        // pad at x = 5 is touched from x = 3.75 on, and a player at the origin is clear of it.
        trigger.size = {2.0f, 1.0f, 2.0f};
        engine::GameObject& model = activeScene().CreateGameObject("Model", &go.transform());
        auto& holder = go.AddComponent<game::EntityComponent>();
        auto pad = std::make_unique<game::VehicleDropComponent>();
        pad->vehicleType = type;
        pad->model = &model.transform();
        holder.components.emplace_back(std::move(pad));
        game::Entity* e = holder.ToEntity();
        bus->OnInitializeEntity(e);
        return e->GetComponent<game::VehicleDropComponent>();
    }

    game::ResDropComponent* MakeDrop(game::ResItem* item, engine::Vector3 pos) {
        engine::GameObject& go = activeScene().CreateGameObject("Drop");
        go.transform().set_position(pos);
        auto& body = go.AddComponent<engine::Rigidbody>();
        // With gravity on, the drop would fall away from its given place as steps run.
        body.useGravity = false;
        auto& col = go.AddComponent<engine::SphereCollider>();
        col.radius = 0.2f;
        auto& holder = go.AddComponent<game::EntityComponent>();
        auto record = std::make_unique<game::ResDropComponent>();
        record->item = item;
        record->isInitiallyCanBeCollected = true;
        record->collider = &col;
        holder.components.emplace_back(std::move(record));
        game::Entity* e = holder.ToEntity();
        bus->OnInitializeEntity(e);
        return e->GetComponent<game::ResDropComponent>();
    }

    // Moves the player and runs one fixed step so that triggers see it.
    void MoveTo(const Player& p, engine::Vector3 pos) {
        // The position is set outright, so a pad lying between the old place and the new one is
        // not touched.
        p.go->transform().set_position(pos);
        // The step also advances the game by 0.02 s, which countdowns such as the fuel interval
        // feel.
        Step(1, 0.02f);
    }
    // Frames of 1/64 s (exact in binary), so that a unit per second falls on known frames.
    void Seconds(float s) { Step(static_cast<int>(s * 64.0f), 1.0f / 64.0f); }

    game::ResMeta* weight = nullptr;
    game::ResMeta* capacity = nullptr;
    game::ResItem* bottle = nullptr;  // weight 1, capacity 1
    game::ResItem* tyre = nullptr;    // weight 5, capacity 1
    game::ResItemList* itemList = nullptr;
    game::KeyInt* capacityKey = nullptr;
    game::KeyInt* transferKey = nullptr;
    game::KeyInt* fovKey = nullptr;

    // Members are destroyed in reverse order, so master, which was started on this save, goes
    // before it.
    std::unique_ptr<game::SaveData> save = std::make_unique<game::SaveData>();
    std::unique_ptr<game::MasterSystem> master;
    // This and bus are borrowed from master and turn invalid when master is reset.
    Probe* probe = nullptr;
    game::GameEvent* bus = nullptr;
};

}  // namespace vehicletest
