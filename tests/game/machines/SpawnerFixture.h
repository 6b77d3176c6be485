/*
 * A test builds its objects with MakeMachine and MakePlayer, then walks the player in and out of
 * the collect area with Enter and Leave, each of which runs one frame so that the trigger change
 * arrives. Everything talks through one event bus: Start creates the systems and keeps their bus,
 * and the builders announce new entities on it. Probe answers the capacity question from the same
 * counter that its credits lower, so a test can fill the player up by setting one number. The save
 * data belongs to the fixture rather than to the systems, so it outlives a restart of them.
 */
#pragma once
// Boots the pools, world drops, converters and their output placement on a scene built by the
// test, beside a probe that owns the collector's credits and records every model sent flying.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/common/ColliderTriggerProxy.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/GameEvent.h"
#include "game/framework/MasterSystem.h"
#include "game/framework/PoolSystem.h"
#include "game/machines/ResConverterComponent.h"
#include "game/machines/ResConverterSpawnerComponent.h"
#include "game/machines/ResConverterSpawnerSystem.h"
#include "game/machines/ResConverterSystem.h"
#include "game/machines/ResConverterToKeeperComponent.h"
#include "game/machines/ResConverterToKeeperSystem.h"
#include "game/progression/BuffApplierComponent.h"
#include "game/registry/ComponentRegistry.h"
#include "game/resources/ResCollectorComponent.h"
#include "game/resources/ResCountUtility.h"
#include "game/resources/ResDropComponent.h"
#include "game/resources/ResDropSystem.h"
#include "game/resources/ResItem.h"
#include "game/save/SaveData.h"
#include "game/world/player/PlayerInputComponent.h"
#include "support/EngineFixture.h"
#include "support/TestAssets.h"

namespace spawntest {


// The arguments of one OnCollectResDrop call. Both pointers are borrowed, so they are good only
// while the drop and its target exist.
struct Flight {
    game::ResDropComponent* drop;
    engine::Transform* end;
    float delay;
};

class Probe : public game::AGameSystem {
public:
    // Capacity left, told to every collector alike. Each credit lowers it (room 3 and a credit of
    // 2 leave 1), and it is not clamped, so a credit larger than the room takes it below zero.
    int room = 1000;
    int credited = 0;
    // Grows for as long as the probe lives. Nothing here clears it, so a test that looks at a
    // later phase has to compare against the size it noted before.
    std::vector<Flight> flights;
    std::vector<std::pair<game::BuffApplierComponent*, game::BuffContainer*>> buffs;

    void SetupEvents() override {
        game::GameEvent& e = *gameEvent;
        // The handlers set with = make the probe the one that answers, while += further down only
        // adds a listener beside the drop system's own handler. With = there, no model would fly.
        e.GetRemainingCapacity = [this](game::ResCollectorComponent*) { return room; };
        e.OnIncreaseCollectorItem = [this](game::ResCollectorComponent*, game::ResItem*, int n) {
            credited += n;
            room -= n;
        };
        // Created after the drop system, so it watches every flight the drop system starts.
        e.OnCollectResDrop += [this](game::ResDropComponent* drop, engine::Transform* end, float delay) {
            flights.push_back({drop, end, delay});
        };
        // Only recorded: none of the systems Start creates is a buff system, and the optional
        // float is dropped.
        e.OnApplyBuff = [this](game::BuffApplierComponent* applier, game::BuffContainer* buff, std::optional<float>) {
            buffs.emplace_back(applier, buff);
        };
    }
};

// The converter is null for a machine made with withConverter = false. Stored dereferences it, so
// it cannot be asked about such a machine.
struct Machine {
    game::ResConverterComponent* converter;
    game::ResConverterSpawnerComponent* spawner;
};

struct PlayerRig {
    engine::GameObject* go;
    engine::Collider* body;
    game::ResCollectorComponent* collector;
    game::PlayerInputComponent* input;
};

class SpawnerFixture : public zx::test::EngineFixture, public zx::test::TestAssets {
protected:
    // The collect area of every machine is a 4 x 4 box centred here.
    static constexpr engine::Vector3 AREA{0.0f, 0.0f, -5.0f};
    // Well outside the collect box, which spans x from -2 to 2 and z from -7 to -3 for a machine
    // at the origin. The player's body has a radius of 0.5, so at x = 50 it cannot touch it.
    static constexpr engine::Vector3 AWAY{50.0f, 0.0f, 0.0f};

    // The order matters: component definitions are registered before Start creates the systems
    // that work on them, and the templates come after Start because it boots the engine whose
    // template scene they are placed in.
    void SetUp() override {
        game::ECSDefinition::InitVariables();
        game::registry::InitECSDefinition();
        Start();
        coin = Template("Coin");
        token = Template("Token");
        money = Item("money");
        money->displayModel = coin;
        plain = Item("plain");
        list = Asset<game::ResItemList>("list");
        list->resItems = {money, plain};
    }
    // The systems go first, while the scene objects they refer to still exist. From here on probe
    // and bus dangle.
    void TearDown() override {
        master.reset();
        EngineFixture::TearDown();
    }

    // A drop template that lands in 0.1 s, never idles out and flies in 0.2 s.
    static game::EntityComponent* Template(const std::string& name, bool withDrop = true) {
        // Made in the template scene, so the original never stands among the objects of the active
        // scene under test.
        engine::GameObject& go = engine::SceneManager::TemplateScene().CreateGameObject(name);
        auto& holder = go.AddComponent<game::EntityComponent>();
        if (withDrop) {
            auto drop = std::make_unique<game::ResDropComponent>();
            drop->isIdleAnimationEnabled = false;
            drop->animationDrop.duration = 0.1f;
            drop->animationCollect.duration = 0.2f;
            holder.components.emplace_back(std::move(drop));
        }
        return &holder;
    }

    // Called again with reload = true, this hands the same save to a new set of systems. The probe
    // is new as well, with room 1000 and empty records, so pointers to the old probe or bus that a
    // test copied are stale.
    void Start(bool reload = false) {
        BootOrReload(reload);
        std::vector<std::unique_ptr<game::AGameSystem>> systems;
        systems.push_back(std::make_unique<game::PoolSystem>());
        systems.push_back(std::make_unique<game::ResDropSystem>());
        systems.push_back(std::make_unique<game::ResConverterSystem>());
        systems.push_back(std::make_unique<game::ResConverterSpawnerSystem>());
        systems.push_back(std::make_unique<game::ResConverterToKeeperSystem>());
        systems.push_back(std::make_unique<Probe>());
        master = zx::test::StartSystems(std::move(systems), *save);
        // Relies on Probe being pushed last. The cast is unchecked, so a system added after it
        // would be taken for the probe without any error.
        probe = static_cast<Probe*>(master->systems.back().get());
        bus = master->gameEvent.get();
    }

    // A converter that yields one money per batch, with `positions` display positions (none: no
    // display parent) one metre apart, each turned a little more about y than the one before.
    Machine MakeMachine(int positions, std::function<void(game::ResConverterSpawnerComponent&)> edit = {},
                        std::function<void(engine::GameObject&)> build = {}, const char* id = nullptr,
                        bool withConverter = true) {
        engine::GameObject& go = activeScene().CreateGameObject("Converter");
        auto spawner = std::make_unique<game::ResConverterSpawnerComponent>();
        if (positions > 0) {
            engine::GameObject& parent = activeScene().CreateGameObject("Display", &go.transform());
            parent.transform().set_localPosition({0.0f, 1.0f, 2.0f});
            for (int i = 0; i < positions; ++i) {
                engine::GameObject& pos = activeScene().CreateGameObject("_" + std::to_string(i + 1), &parent.transform());
                // Each position gets its own place and turn, so a model's pose tells which one it
                // took. For a machine at the origin the third stands at (2, 1, 2), turned by 20
                // degrees.
                pos.transform().set_localPosition({static_cast<float>(i), 0.0f, 0.0f});
                pos.transform().set_localEulerAngles({0.0f, 10.0f * static_cast<float>(i), 0.0f});
            }
            spawner->toDisplayModelParent = &parent.transform();
        }
        engine::GameObject& area = activeScene().CreateGameObject("Collect", &go.transform());
        area.transform().set_localPosition(AREA);
        auto& box = area.AddComponent<engine::BoxCollider>();
        box.isTrigger = true;
        box.size = {4.0f, 2.0f, 4.0f};
        spawner->collectCollider = &area.AddComponent<game::ColliderTriggerProxy>();
        // Runs after the display parent and collider are set, so it can replace them. The build
        // hook gets the machine's object before it becomes an entity, in time to add children or
        // engine components.
        if (edit) edit(*spawner);
        if (build) build(go);

        auto& holder = go.AddComponent<game::EntityComponent>();
        if (withConverter) {
            auto converter = std::make_unique<game::ResConverterComponent>();
            converter->fromMode = game::ResConverterFromProcessor::FromMode::All;
            converter->toMode = game::ResConverterToProcessor::ToMode::All;
            converter->toItems = {game::ResRuntime(money, 1)};
            converter->isInitiallyActive = true;
            converter->resItemList = list;
            // Only a machine given an id is marked saveable. To find its state again after a
            // reload, a test has to pass the same id.
            if (id) {
                converter->isSaveable = true;
                converter->id = id;
            }
            holder.components.emplace_back(std::move(converter));
        }
        holder.components.emplace_back(std::move(spawner));
        // All records must be in the holder by now, since the entity is made from that list and
        // the systems set it up on the next line.
        game::Entity* e = holder.ToEntity();
        bus->OnInitializeEntity(e);
        return {withConverter ? e->GetComponent<game::ResConverterComponent>() : nullptr,
                e->GetComponent<game::ResConverterSpawnerComponent>()};
    }

    PlayerRig MakePlayer(bool withBuffApplier = false) {
        engine::GameObject& go = activeScene().CreateGameObject("Player");
        go.transform().set_position(AWAY);
        auto& body = go.AddComponent<engine::SphereCollider>();
        body.radius = 0.5f;
        auto& holder = go.AddComponent<game::EntityComponent>();
        holder.components.emplace_back(std::make_unique<game::ResCollectorComponent>());
        holder.components.emplace_back(std::make_unique<game::PlayerInputComponent>());
        if (withBuffApplier) holder.components.emplace_back(std::make_unique<game::BuffApplierComponent>());
        game::Entity* e = holder.ToEntity();
        bus->OnInitializeEntity(e);
        auto* collector = e->GetComponent<game::ResCollectorComponent>();
        // Captured as a pointer, so the collect position follows the player as it moves instead of
        // staying where it was at creation.
        engine::Transform* hand = &go.transform();
        collector->GetCurrentCollectPos = [hand] { return hand; };
        return {&go, &body, collector, e->GetComponent<game::PlayerInputComponent>()};
    }

    // One frame with one fixed step, so that trigger changes are seen in it.
    void Frame() { Step(1, 0.02f); }
    // Moves to AREA in world space, which is the collect centre only while the machine stands
    // unturned at the origin.
    void Enter(const PlayerRig& p) {
        p.go->transform().set_position(AREA);
        Frame();
    }
    void Leave(const PlayerRig& p) {
        p.go->transform().set_position(AWAY);
        Frame();
    }

    // Sums the counts over all converted items, whatever their kind.
    int Stored(const Machine& m) { return game::ResCountUtility::SumCount(m.converter->toProcessor->GetConverted()); }
    static int Vacant(const game::ResConverterSpawnerComponent* s) {
        int n = 0;
        for (bool v : s->isDisplayModelChildrenVacant) n += v ? 1 : 0;
        return n;
    }

    game::EntityComponent* coin = nullptr;   // money's display model
    game::EntityComponent* token = nullptr;  // an override model
    game::ResItem* money = nullptr;
    game::ResItem* plain = nullptr;  // has no display model
    game::ResItemList* list = nullptr;
    // Declared before master, so it is destroyed after the systems that were given a reference to
    // it.
    std::unique_ptr<game::SaveData> save = std::make_unique<game::SaveData>();
    std::unique_ptr<game::MasterSystem> master;
    Probe* probe = nullptr;
    game::GameEvent* bus = nullptr;
};

}  // namespace spawntest
