/*
 * Starts the game systems on a booted engine and gives tests the helpers to fill the scene and
 * look inside. SetUp registers the components, makes the items, starts the systems and then gives
 * each item a model. A test adds a player and shelves, which Initialize turns into entities and
 * announces on the bus, then moves time on and reads the results from the bus, the probe and the
 * pools. Reload stops the systems through the save file and starts new ones, so the player and the
 * shelves have to be made again.
 */
#pragma once
// Boots the storage piles with the real collector, displayed stacks, traders and converters on a
// scene built by the test: a player who stands still or steers, shelves with a trigger of radius 1
// (found by traders through a proxy) and, on request, a displayed pile with its slot layout.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/common/ColliderTriggerProxy.h"
#include "game/common/EntityComponentProxy.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/EventInvokerSystem.h"
#include "game/framework/GameEvent.h"
#include "game/framework/MasterSystem.h"
#include "game/framework/PoolSystem.h"
#include "game/machines/ResConverterSystem.h"
#include "game/machines/ResConverterToKeeperSystem.h"
#include "game/machines/ResTraderComponent.h"
#include "game/machines/ResTraderSystem.h"
#include "game/registry/ComponentRegistry.h"
#include "game/resources/ResCollectorComponent.h"
#include "game/resources/ResCollectorSystem.h"
#include "game/resources/ResDropDisplayerComponent.h"
#include "game/resources/ResDropDisplayerSystem.h"
#include "game/resources/ResItem.h"
#include "game/resources/ResKeeperComponent.h"
#include "game/resources/ResKeeperSystem.h"
#include "game/resources/Slotter.h"
#include "game/save/SaveData.h"
#include "game/services/HapticsType.h"
#include "game/ui/PopUpParameter.h"
#include "game/world/player/PlayerComponent.h"
#include "game/world/player/PlayerInputComponent.h"
#include "support/EngineFixture.h"
#include "support/SaveFile.h"
#include "support/TestAssets.h"

namespace keepertest {

// A calm pop-up with the game time at which it was sent, so that tests can measure the time
// between two of them.
struct PopUp {
    game::PopUpParameter p;
    float time;
};

// Owns GetPlayer and records the keeper's calm pop-ups and hand-over feedback.
class Probe : public game::AGameSystem {
public:
    // Read at each GetPlayer call, so a test may change it at any moment; null means that there is
    // no player.
    game::PlayerComponent* player = nullptr;
    std::vector<PopUp> calm;
    std::vector<float> gives;  // game time of every OnPlaySFXGive
    int vibrations = 0;

    // GetPlayer is assigned and so has a single answer, while the other handlers are added beside
    // whatever else listens. They capture this probe, so it must live as long as the bus can call
    // them.
    void SetupEvents() override {
        gameEvent->GetPlayer = [this] { return player; };
        gameEvent->OnSpawnPopUpPanel_Calm += [this](game::PopUpParameter p) {
            calm.push_back({std::move(p), engine::Time::time()});
        };
        gameEvent->OnPlaySFXGive += [this] { gives.push_back(engine::Time::time()); };
        gameEvent->OnVibrate += [this](game::HapticsType type) {
            // Vibrations of other types are left out of the count.
            if (type == game::HapticsType::Light) ++vibrations;
        };
    }
};

// Points into an entity that the scene owns, so it is of no use after a reload. The pile is there
// only for a shelf made with ShelfOptions::pile.
struct Shelf {
    game::ResKeeperComponent* keeper = nullptr;
    game::ResDropDisplayerComponent* pile = nullptr;
    engine::GameObject* go = nullptr;
};

// The defaults give a shelf at the origin with a trigger, without a displayed pile and without
// saving.
struct ShelfOptions {
    std::vector<game::ResItem*> targets;
    bool pile = false;
    bool trigger = true;
    const char* id = nullptr;  // saveable when set
    engine::Vector3 at{};
};

class KeeperFixture : public zx::test::EngineFixture, public zx::test::TestAssets {
protected:
    void SetUp() override {
        // The component definitions are registered before a system starts or a holder is built.
        game::ECSDefinition::InitVariables();
        game::registry::InitECSDefinition();
        glass = Item("glass");
        paper = Item("paper");
        money = Item("money");
        diamond = Item("diamond");
        list = Asset<game::ResItemList>("list");
        list->resItems = {glass, paper, money, diamond};
        Start();
        // Templates live in the runtime's template scene, which a reload keeps.
        for (game::ResItem* item : {glass, paper, money, diamond}) item->displayModel = &Template("Model_" + item->id);
    }
    void TearDown() override {
        // The systems go first, while the engine and the scene they work on still exist.
        master.reset();
        EngineFixture::TearDown();
    }

    static game::EntityComponent& Template(std::string name) {
        return engine::SceneManager::TemplateScene().CreateGameObject(std::move(name)).AddComponent<game::EntityComponent>();
    }

    // Starts the systems in a fixed order and takes fresh pointers to them. It leaves player,
    // collector and input as they are, so after a reload those three are stale until MakePlayer
    // runs.
    void Start(bool reload = false) {
        BootOrReload(reload);
        std::vector<std::unique_ptr<game::AGameSystem>> systems;
        systems.push_back(std::make_unique<game::PoolSystem>());
        systems.push_back(std::make_unique<game::EventInvokerSystem>());
        systems.push_back(std::make_unique<Probe>());
        systems.push_back(std::make_unique<game::ResCollectorSystem>());
        systems.push_back(std::make_unique<game::ResKeeperSystem>());
        systems.push_back(std::make_unique<game::ResTraderSystem>());
        systems.push_back(std::make_unique<game::ResDropDisplayerSystem>());
        systems.push_back(std::make_unique<game::ResConverterSystem>());
        systems.push_back(std::make_unique<game::ResConverterToKeeperSystem>());
        master = zx::test::StartSystems(std::move(systems), *save);
        // Found by index with an unchecked cast: 0 must be the pool system and 2 the probe. A
        // system inserted ahead of either one shifts its number.
        pools = static_cast<game::PoolSystem*>(master->systems[0].get());
        probe = static_cast<Probe*>(master->systems[2].get());
        bus = master->gameEvent.get();
    }

    // Save, write the file text, read it back into a new tree and start again on it.
    void Reload() {
        zx::test::StopThroughTheFile(master, save);
        Start(true);
    }

    // The holder should have all its components by now, as this turns it into an entity and tells
    // the systems about it.
    game::Entity* Initialize(game::EntityComponent& holder) {
        game::Entity* e = holder.ToEntity();
        bus->OnInitializeEntity(e);
        return e;
    }

    void MakePlayer() {
        player = &activeScene().CreateGameObject("Player");
        // 20 units from the origin is far outside a shelf trigger of radius 1, so a new player
        // does not touch a shelf that stands there.
        player->transform().set_position(Away());
        auto& col = player->AddComponent<engine::SphereCollider>();
        col.radius = 0.25f;
        auto& holder = player->AddComponent<game::EntityComponent>();
        holder.components.emplace_back(std::make_unique<game::PlayerComponent>());
        auto record = std::make_unique<game::ResCollectorComponent>();
        record->resItemList = list;
        holder.components.emplace_back(std::move(record));
        holder.components.emplace_back(std::make_unique<game::PlayerInputComponent>());
        game::Entity* e = Initialize(holder);
        // The records were moved into the holder, so the pointers are taken from the finished
        // entity.
        probe->player = e->GetComponent<game::PlayerComponent>();
        collector = e->GetComponent<game::ResCollectorComponent>();
        input = e->GetComponent<game::PlayerInputComponent>();
    }

    // A trigger child of `parent` whose hits count for `owner`.
    engine::GameObject& Trigger(engine::GameObject& parent, const char* name, float radius,
                                game::EntityComponent* owner) {
        engine::GameObject& child = activeScene().CreateGameObject(name, &parent.transform());
        auto& col = child.AddComponent<engine::SphereCollider>();
        col.isTrigger = true;
        col.radius = radius;
        child.AddComponent<game::ColliderTriggerProxy>();
        // A null owner leaves the trigger without an entity proxy, so nothing on it leads back to
        // an entity.
        if (owner) child.AddComponent<game::EntityComponentProxy>().entityComponent = owner;
        return child;
    }

    // The record lets a test preset further keeper settings. Its targets and item list are
    // overwritten in each case, its id and saving only when o.id is set, and its trigger only when
    // o.trigger is true.
    Shelf MakeShelf(ShelfOptions o, game::ResKeeperComponent record = {}) {
        engine::GameObject& go = activeScene().CreateGameObject("Shelf");
        go.transform().set_position(o.at);
        auto& holder = go.AddComponent<game::EntityComponent>();
        record.targetItems = o.targets;
        record.resItemList = list;
        if (o.id) {
            record.isSaveable = true;
            record.id = o.id;
        }
        if (o.trigger)
            record.colliderProxy = Trigger(go, "Trigger", 1.0f, &holder).GetComponent<game::ColliderTriggerProxy>();
        // The record is moved away here, so the trigger has to be stored in it before this line.
        holder.components.emplace_back(std::make_unique<game::ResKeeperComponent>(std::move(record)));
        if (o.pile) {
            auto pile = std::make_unique<game::ResDropDisplayerComponent>();
            pile->slotter = &activeScene().CreateGameObject("Slots", &go.transform()).AddComponent<game::Slotter>();
            pile->defaultScaleAnimationDelay = 0.0f;
            // 0.1 s is five frames of 0.02 s, the time a new model takes to grow.
            pile->defaultScaleAnimationDuration = 0.1f;
            holder.components.emplace_back(std::move(pile));
        }
        game::Entity* e = Initialize(holder);
        return {e->GetComponent<game::ResKeeperComponent>(), e->GetComponent<game::ResDropDisplayerComponent>(), &go};
    }

    static engine::Vector3 Away() { return {0.0f, 0.0f, -20.0f}; }
    // One frame of 0.02 s runs exactly one physics step, in which the trigger reports.
    void MoveTo(engine::Vector3 pos) {
        // The player jumps instead of walking, so triggers between the old and the new place are
        // not touched.
        player->transform().set_position(pos);
        Step(1, 0.02f);
    }

    // Give and Held work on the fixture's collector, so MakePlayer must have run.
    void Give(game::ResItem* item, int n) { bus->OnIncreaseCollectorItem(collector, item, n); }
    int Held(game::ResItem* item) { return bus->GetCollectorResCount(collector, item); }
    int Stock(game::ResKeeperComponent* k, game::ResItem* item) { return bus->GetKeeperCurrentResCount(k, item); }
    // Writes each stack as id:count with an L behind a locked one, so three locked units of money
    // read "money:3L". The order is that of currentItems, which means that a comparison checks the
    // order too.
    static std::vector<std::string> Stacks(const game::ResKeeperComponent* k) {
        std::vector<std::string> out;
        for (const auto& s : k->currentItems)
            out.push_back(s.item->id + ":" + std::to_string(s.count) + (s.isLocked ? "L" : ""));
        return out;
    }
    size_t Models(const game::ResDropDisplayerComponent* pile) const { return pile->currentModels.size(); }
    // Both pool counts are looked up by the instance ID of the item's model template, so
    // displayModel must be set.
    size_t PooledFree(game::ResItem* item) { return pools->inactivePool[item->displayModel->GetInstanceID()].size(); }
    size_t PooledAll(game::ResItem* item) { return pools->pool[item->displayModel->GetInstanceID()].size(); }

    game::ResItem *glass = nullptr, *paper = nullptr, *money = nullptr, *diamond = nullptr;
    game::ResItemList* list = nullptr;
    std::unique_ptr<game::SaveData> save = std::make_unique<game::SaveData>();
    // Owns the systems and the bus. The pointers pools, probe and bus lead into it and are valid
    // only until it is reset.
    std::unique_ptr<game::MasterSystem> master;
    game::PoolSystem* pools = nullptr;
    Probe* probe = nullptr;
    game::GameEvent* bus = nullptr;
    engine::GameObject* player = nullptr;
    game::ResCollectorComponent* collector = nullptr;
    game::PlayerInputComponent* input = nullptr;
};

}  // namespace keepertest
