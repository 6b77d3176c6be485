/*
 * Starts nine game systems over a small item catalogue and a save tree, and gives tests helpers to
 * build a player and drops. Helpers assemble plain components on scene objects, then raise the bus
 * event that sets the entity up, so a record has to be complete by then. The probe sits among the
 * systems, answers the player query and records pop-ups, panels and quest decreases. A restart
 * replaces the systems and with them the bus and the probe, so pointers into them hold for one
 * start.
 */
#pragma once
// Boots the resource systems on a scene built by the test, with the pools, the deferred events
// and a probe that plays the player's owner and records what the collector shows.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/common/ColliderTriggerProxy.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/EventInvokerSystem.h"
#include "game/framework/MasterSystem.h"
#include "game/framework/PoolSystem.h"
#include "game/registry/ComponentRegistry.h"
#include "game/resources/DynamicResDropperSystem.h"
#include "game/resources/ResCollectorComponent.h"
#include "game/resources/ResCollectorSystem.h"
#include "game/resources/ResCountPanelSystem.h"
#include "game/resources/ResCountUISystem.h"
#include "game/resources/ResDropComponent.h"
#include "game/resources/ResDropDisplayerSystem.h"
#include "game/resources/ResDropSystem.h"
#include "game/resources/ResItem.h"
#include "game/save/SaveData.h"
#include "game/world/player/PlayerComponent.h"
#include "support/EngineFixture.h"
#include "support/SaveFile.h"
#include "support/TestAssets.h"

namespace restest {

// Owns GetPlayer and listens to what the collector raises towards the screen and the quests.
class BusProbe : public game::AGameSystem {
public:
    // Read by GetPlayer at the time of the call, not when the handler is installed. It is null in
    // a new probe, so after a reload GetPlayer answers null until MakePlayer has run again.
    game::PlayerComponent* player = nullptr;
    std::vector<std::string> popUps;  // "+3", "NEW ITEM ROCK", "YOU GOT ..."
    std::vector<std::pair<game::ResItem*, int>> panels;
    std::vector<std::pair<game::ResItem*, int>> questDecreases;

    // GetPlayer is a query with one answer, so it is assigned; the others are events and the probe
    // adds itself as one more listener. All the handlers capture this and so depend on the probe
    // living as long as the bus is used.
    void SetupEvents() override {
        gameEvent->GetPlayer = [this] { return player; };
        gameEvent->OnSpawnPopUpPanel += [this](const game::PopUpParameter& p) { popUps.push_back(p.Text); };
        gameEvent->OnSpawnPopUpPanel_Special += [this](const game::PopUpParameter_Special& p) {
            popUps.push_back(p.UpperText + " " + p.Text);
        };
        gameEvent->OnSpawnAndUpdateResCountPanel += [this](game::ResItem* item, int n) { panels.emplace_back(item, n); };
        gameEvent->OnQuest_ResItemDecreased += [this](game::ResItem* item, int n) { questDecreases.emplace_back(item, n); };
    }
};

class ResFixture : public zx::test::EngineFixture, public zx::test::TestAssets {
protected:
    void SetUp() override {
        game::ECSDefinition::InitVariables();
        game::registry::InitECSDefinition();
        weight = Asset<game::ResMeta>("weight");
        capacity = Asset<game::ResMeta>("capacity");
        // Weight 0 and capacity 0 leave the item without property records, unlike bottle and tyre.
        money = Item("money", 0, 0);
        money->spriteAssetName = "coin";
        money->specialPopUp = game::SpecialPopUpMode::None;
        diamond = Item("diamond", 0, 0);
        bottle = Item("bottle", 1, 1);
        bottle->itemName = "Bottle";
        tyre = Item("tyre", 2, 2);
        itemList = Asset<game::ResItemList>("list");
        itemList->resItems = {money, diamond, bottle, tyre};
        StartGame();
    }
    void TearDown() override {
        // The systems are destroyed before the engine fixture takes down the runtime and the scene
        // they work on.
        master.reset();
        EngineFixture::TearDown();
    }

    // This overload hides the base class's Item, so the base call has to be qualified. The id
    // doubles as the display name unless the caller changes it, as SetUp does for the bottle.
    game::ResItem* Item(const std::string& id, int w, int c) {
        game::ResItem* item = TestAssets::Item(id);
        item->itemName = id;
        auto metaOf = [](game::ResMeta* key, int value) {
            auto m = std::make_unique<game::ResMetaInt>();
            m->resMeta = key;
            m->value = value;
            return engine::Poly<game::ResMetaValue>(std::move(m));
        };
        // A zero adds no record at all. Item("tyre", 2, 2) ends with two records, Item("money", 0,
        // 0) with none.
        if (w) item->resMetas.push_back(metaOf(weight, w));
        if (c) item->resMetas.push_back(metaOf(capacity, c));
        return item;
    }

    // A fresh scene and a fresh set of systems loaded from `save`. A reload keeps the runtime,
    // so templates survive as they do in the game.
    void StartGame(bool reload = false) {
        BootOrReload(reload);
        // The order matters: the casts below pick systems by position, 2 for the probe, 3 for the
        // dropper and 7 for the counters. They are unchecked, so a system inserted further up must
        // be matched by new indices.
        std::vector<std::unique_ptr<game::AGameSystem>> systems;
        systems.push_back(std::make_unique<game::PoolSystem>());
        systems.push_back(std::make_unique<game::EventInvokerSystem>());
        systems.push_back(std::make_unique<BusProbe>());
        systems.push_back(std::make_unique<game::DynamicResDropperSystem>());
        systems.push_back(std::make_unique<game::ResDropSystem>());
        systems.push_back(std::make_unique<game::ResCollectorSystem>());
        systems.push_back(std::make_unique<game::ResDropDisplayerSystem>());
        systems.push_back(std::make_unique<game::ResCountUISystem>());
        systems.push_back(std::make_unique<game::ResCountPanelSystem>());
        master = zx::test::StartSystems(std::move(systems), *save);
        // These raw pointers look into what master owns. They are taken again on each start, and
        // copies a test made before a reload no longer point at live systems.
        probe = static_cast<BusProbe*>(master->systems[2].get());
        dropper = static_cast<game::DynamicResDropperSystem*>(master->systems[3].get());
        bus = master->gameEvent.get();
        counters = static_cast<game::ResCountUISystem*>(master->systems[7].get());
    }

    // Save, write the file text, read it into a new tree and start again on it.
    void Reload() {
        zx::test::StopThroughTheFile(master, save);
        StartGame(true);
    }

    game::Entity* Initialize(game::EntityComponent& holder) {
        // The entity is built from the holder's records first and then announced, which is when
        // the systems get to see it.
        game::Entity* e = holder.ToEntity();
        bus->OnInitializeEntity(e);
        return e;
    }

    // The player with a magnet of radius 2 around it; `extra` adds records or children before
    // the entity is set up.
    game::ResCollectorComponent* MakePlayer(
        engine::Vector3 pos = {},
        const std::function<void(engine::GameObject&, game::EntityComponent&)>& extra = {}) {
        engine::GameObject& go = activeScene().CreateGameObject("Player");
        go.transform().set_position(pos);
        // The magnet is a child of the player, so moving the player carries the trigger along.
        engine::GameObject& magnet = activeScene().CreateGameObject("Magnet", &go.transform());
        auto& trigger = magnet.AddComponent<engine::SphereCollider>();
        trigger.isTrigger = true;
        trigger.radius = 2.0f;
        auto& proxy = magnet.AddComponent<game::ColliderTriggerProxy>();
        auto& holder = go.AddComponent<game::EntityComponent>();
        holder.components.emplace_back(std::make_unique<game::PlayerComponent>());
        auto record = std::make_unique<game::ResCollectorComponent>();
        record->resItemList = itemList;
        record->resMetaWeight = weight;
        record->resMetaCapacity = capacity;
        // Ties the collector to the trigger on the child object, through the proxy that sits
        // beside the sphere.
        record->collider = &proxy;
        // Money and diamond get different save modes; bottle and tyre have no entry here.
        record->resSaveSettings = {{money, game::ResCollectorClasses::ResSaveMode::SaveForever},
                                   {diamond, game::ResCollectorClasses::ResSaveMode::SavePerStage}};
        holder.components.emplace_back(std::move(record));
        // Runs after both standard records are in place and before the entity is initialized, so
        // additions are part of the entity from the start.
        if (extra) extra(go, holder);
        game::Entity* e = Initialize(holder);
        // Set after initialization, so a system that asks for the player while this entity is
        // being set up does not get it yet.
        probe->player = e->GetComponent<game::PlayerComponent>();
        return e->GetComponent<game::ResCollectorComponent>();
    }

    // Returns the holder without initializing it, so a test can still change the record; the
    // caller then passes it to Initialize, as MakeDrop does. The scene is a parameter so that a
    // drop can be put in a scene other than the active one.
    game::EntityComponent& DropHolder(engine::Scene& scene, game::ResItem* item, engine::Vector3 pos, int count = 1) {
        engine::GameObject& go = scene.CreateGameObject("Drop");
        go.transform().set_position(pos);
        auto& col = go.AddComponent<engine::SphereCollider>();
        col.radius = 0.25f;
        auto& holder = go.AddComponent<game::EntityComponent>();
        auto record = std::make_unique<game::ResDropComponent>();
        record->item = item;
        record->itemCount = count;
        record->isInitiallyCanBeCollected = true;
        record->collider = &col;
        // At 0.02 s a frame the collect animation lasts about ten frames. The flat curve at 0 adds
        // no height to the path.
        record->animationCollect.duration = 0.2f;
        record->animationCollect.curvePosExtraY = engine::AnimationCurve::Constant(0.0f, 1.0f, 0.0f);
        holder.components.emplace_back(std::move(record));
        return holder;
    }
    game::ResDropComponent* MakeDrop(game::ResItem* item, engine::Vector3 pos, int count = 1) {
        return Initialize(DropHolder(activeScene(), item, pos, count))->GetComponent<game::ResDropComponent>();
    }

    int Count(game::ResCollectorComponent* c, game::ResItem* item) { return bus->GetCollectorResCount(c, item); }
    // One fixed step per frame.
    void Frames(int n) { Step(n, 0.02f); }

    game::ResMeta* weight = nullptr;
    game::ResMeta* capacity = nullptr;
    game::ResItem* money = nullptr;
    game::ResItem* diamond = nullptr;
    game::ResItem* bottle = nullptr;  // weight 1, capacity 1
    game::ResItem* tyre = nullptr;    // weight 2, capacity 2
    game::ResItemList* itemList = nullptr;

    // Declared before master, so on destruction the systems go first and the save tree they were
    // started on outlives them.
    std::unique_ptr<game::SaveData> save = std::make_unique<game::SaveData>();
    std::unique_ptr<game::MasterSystem> master;
    BusProbe* probe = nullptr;
    game::DynamicResDropperSystem* dropper = nullptr;
    game::ResCountUISystem* counters = nullptr;
    game::GameEvent* bus = nullptr;
};

}  // namespace restest
