/*
 * Runs the pool, event invoker, collector and upgrade systems against a scene built by hand, with
 * a probe system supplying the map's settings. A test calls StartGame first, because that makes
 * the systems and the bus, and then MakePlayer, which sets up the entity and fills the collector
 * and holder pointers the helpers use. Money, purchases and capacity then go through the bus,
 * UpgradeUtility and the collector's formula. The save is what passes from one set of systems to
 * the next: Reload writes it out, reads it back and starts over on a fresh scene.
 */
#pragma once
// Boots the collector and the upgrade systems on a scene built by the test, with a probe that
// plays the map manager (price multiplier, maximum level) and owns GetPlayer.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "game/common/ColliderTriggerProxy.h"
#include "game/common/KeyInt.h"
#include "game/framework/ECSDefinition.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/EventInvokerSystem.h"
#include "game/framework/GameEvent.h"
#include "game/framework/MasterSystem.h"
#include "game/framework/PoolSystem.h"
#include "game/host/GEInvokerSO.h"
#include "game/progression/UpgradeCheckerSystem.h"
#include "game/progression/UpgradeHolderComponent.h"
#include "game/progression/UpgradeHolderSystem.h"
#include "game/progression/UpgradeUtility.h"
#include "game/progression/Upgrade_MaxCapacity.h"
#include "game/registry/ComponentRegistry.h"
#include "game/resources/ResCollectorComponent.h"
#include "game/resources/ResCollectorSystem.h"
#include "game/resources/ResItem.h"
#include "game/save/SaveData.h"
#include "game/world/player/PlayerComponent.h"
#include "support/EngineFixture.h"
#include "support/SaveFile.h"
#include "support/TestAssets.h"

namespace upgradetest {

class MapProbe : public game::AGameSystem {
public:
    game::PlayerComponent* player = nullptr;
    float priceMultiplier = 1.0f;
    // -1: no maximum.
    int maxLevel = -1;
    // Holds model rebuilds next to the callbacks that Buy passes in, so one list shows their order
    // relative to each other.
    std::vector<std::string> journal;
    // What the quests heard: "<upgrade id> <new level>".
    std::vector<std::string> questUpgrades;

    void SetupEvents() override {
        // The handlers read the probe's fields when called, so a test can change the player, the
        // multiplier or the maximum in mid-run without starting again.
        gameEvent->GetPlayer = [this] { return player; };
        gameEvent->GetUpgradePriceMultiplierInCurrentMap = [this](game::Upgrade*) { return priceMultiplier; };
        gameEvent->IsUpgradeAboveMaxInCurrentMap = [this](game::Upgrade*, int level) {
            // The maximum itself is still allowed: with maxLevel 1, level 1 gives false and level
            // 2 gives true.
            return maxLevel != -1 && level > maxLevel;
        };
        gameEvent->OnReapplyUpgradeModel += [this](game::UpgradeHolderComponent*,
                                                   game::UpgradeHolderComponent::UpgradeRuntime* r) {
            journal.push_back("models " + std::to_string(r->Level()));
        };
        gameEvent->OnQuest_Upgraded += [this](game::Upgrade* upgrade, int level) {
            questUpgrades.push_back(upgrade->id + " " + std::to_string(level));
        };
    }
};

// Counts its runs: the `onUpgraded` action of a test upgrade.
class CountingInvoker : public game::GEInvokerSO {
public:
    int runs = 0;
    void InvokeGE(game::GameEvent*) override { ++runs; }
};

class UpgradeFixture : public zx::test::EngineFixture, public zx::test::TestAssets {
protected:
    void SetUp() override {
        game::ECSDefinition::InitVariables();
        game::registry::InitECSDefinition();
        capacityMeta = Asset<game::ResMeta>("capacity");
        weightMeta = Asset<game::ResMeta>("weight");
        money = Item("money");
        money->itemName = "money";
        itemList = Asset<game::ResItemList>("list");
        itemList->resItems = {money};
        // Holders that target the map save under this group, so it is chosen before the systems
        // load.
        save->SetCurrentMapGroupID("g0");

        capacityKey = Asset<game::KeyInt>("capacityKey");
        capacityKey->key = 7;
        onUpgraded = Asset<CountingInvoker>("onUpgraded");
        maxCapacity = Asset<game::Upgrade_MaxCapacity>("maxCapacity");
        maxCapacity->id = "Upgrade_MaxCapacity";
        maxCapacity->incrementKey = capacityKey;
        maxCapacity->onUpgraded = onUpgraded;
        // Level 0 is free; each sub-level of level 1 costs 100, of level 2 costs 250.
        maxCapacity->levels_MaxCapacity.resize(4);
        // Each increment is the total for its level, not a step on top of the one below: level 2
        // gives 12, not 5 + 12. A level takes four sub-levels, so reaching level 1 costs 4 x 100 =
        // 400.
        maxCapacity->levels_MaxCapacity[0].increment = 0;
        maxCapacity->levels_MaxCapacity[1].increment = 5;
        maxCapacity->levels_MaxCapacity[1].costs = {{money, 100}};
        maxCapacity->levels_MaxCapacity[2].increment = 12;
        maxCapacity->levels_MaxCapacity[2].costs = {{money, 250}};
        maxCapacity->levels_MaxCapacity[3].increment = 20;
        maxCapacity->levels_MaxCapacity[3].costs = {{money, 600}};
    }
    void TearDown() override {
        // The systems go first, while the scene and the objects they work on still exist.
        master.reset();
        EngineFixture::TearDown();
    }

    // StartGame takes the probe from index 2, so the order of the first three must stay, and an
    // override calls this version first and appends its own systems.
    virtual void AddSystems(std::vector<std::unique_ptr<game::AGameSystem>>& systems) {
        systems.push_back(std::make_unique<game::PoolSystem>());
        systems.push_back(std::make_unique<game::EventInvokerSystem>());
        systems.push_back(std::make_unique<MapProbe>());
        systems.push_back(std::make_unique<game::ResCollectorSystem>());
        systems.push_back(std::make_unique<game::UpgradeHolderSystem>());
        systems.push_back(std::make_unique<game::UpgradeCheckerSystem>());
    }

    // A fresh scene and systems loaded from `save`.
    void StartGame(bool reload = false) {
        BootOrReload(reload);
        std::vector<std::unique_ptr<game::AGameSystem>> systems;
        AddSystems(systems);
        master = zx::test::StartSystems(std::move(systems), *save);
        probe = static_cast<MapProbe*>(master->systems[2].get());
        bus = master->gameEvent.get();
    }
    // Save, through the file, start again.
    void Reload() {
        zx::test::StopThroughTheFile(master, save);
        StartGame(true);
    }

    // Needs a started game, because the event goes out on the bus. The systems set the entity's
    // records up in answer to it, so components have to be added beforehand.
    game::Entity* Initialize(game::EntityComponent& holder) {
        game::Entity* e = holder.ToEntity();
        bus->OnInitializeEntity(e);
        return e;
    }

    // The player with a collector (capacity 20) and, unless `withHolder` is false, an upgrade
    // holder owning max capacity.
    game::Entity* MakePlayer(bool withHolder = true,
                             const std::function<void(engine::GameObject&, game::EntityComponent&)>& extra = {}) {
        engine::GameObject& go = activeScene().CreateGameObject("Player");
        engine::GameObject& magnet = activeScene().CreateGameObject("Magnet", &go.transform());
        // The magnet is a child with its own trigger, apart from the body collider on the root.
        // Tests use the two to tell the player's magnet from the player's body.
        auto& trigger = magnet.AddComponent<engine::SphereCollider>();
        trigger.isTrigger = true;
        auto& proxy = magnet.AddComponent<game::ColliderTriggerProxy>();
        auto& body = go.AddComponent<engine::SphereCollider>();
        playerCollider = &body;
        auto& holder = go.AddComponent<game::EntityComponent>();
        // This record has to come first: the probe's player is taken from components.front()
        // below.
        holder.components.emplace_back(std::make_unique<game::PlayerComponent>());
        auto collectorRecord = std::make_unique<game::ResCollectorComponent>();
        collectorRecord->resItemList = itemList;
        collectorRecord->resMetaWeight = weightMeta;
        collectorRecord->resMetaCapacity = capacityMeta;
        collectorRecord->collider = &proxy;
        collectorRecord->resSaveSettings = {{money, game::ResCollectorClasses::ResSaveMode::SaveForever}};
        holder.components.emplace_back(std::move(collectorRecord));
        if (withHolder) {
            // Pushed last, so `extra` finds the holder at components.back() as long as it has not
            // added a record itself.
            auto upgrades = std::make_unique<game::UpgradeHolderComponent>();
            upgrades->upgrades.emplace_back(maxCapacity, 0);
            holder.components.emplace_back(std::move(upgrades));
        }
        // Runs before the entity is set up, so the systems already see the changed records and
        // child objects on their first pass.
        if (extra) extra(go, holder);
        // The player system names the player as soon as its record is set up, before the
        // holder's second pass.
        probe->player = static_cast<game::PlayerComponent*>(holder.components.front().get());
        game::Entity* e = Initialize(holder);
        probe->player = e->GetComponent<game::PlayerComponent>();
        collector = e->GetComponent<game::ResCollectorComponent>();
        upgradeHolder = e->GetComponent<game::UpgradeHolderComponent>();
        return e;
    }

    game::UpgradeHolderComponent::UpgradeRuntime* Runtime() { return upgradeHolder->FindRuntime(maxCapacity); }
    int Money() { return bus->GetCollectorResCount(collector, money); }
    void GiveMoney(int n) { bus->OnIncreaseCollectorItem(collector, money, n); }
    int MaxCapacity() { return collector->maxCapacityFormula.CurrentValue(); }
    // One paid sub-level, with its callbacks written to the probe's journal.
    bool Buy(game::UpgradeUtility::Payment payment = game::UpgradeUtility::Payment::Paid) {
        // Gives false when the price cannot be paid or the level is at its maximum; neither
        // callback runs then.
        return game::UpgradeUtility::ApplyUpgrade(
            upgradeHolder, Runtime(), bus, [this] { probe->journal.push_back("sub"); },
            [this] { probe->journal.push_back("level"); }, payment);
    }

    game::ResMeta* capacityMeta = nullptr;
    game::ResMeta* weightMeta = nullptr;
    game::ResItem* money = nullptr;
    game::ResItemList* itemList = nullptr;
    game::KeyInt* capacityKey = nullptr;
    CountingInvoker* onUpgraded = nullptr;
    game::Upgrade_MaxCapacity* maxCapacity = nullptr;

    // Made with the fixture, not in StartGame, so a test can put records into it before the first
    // start.
    std::unique_ptr<game::SaveData> save = std::make_unique<game::SaveData>();
    std::unique_ptr<game::MasterSystem> master;
    // These pointers own nothing. StartGame renews the probe and the bus, but the others still
    // refer to the old player after a Reload until MakePlayer runs again.
    MapProbe* probe = nullptr;
    game::GameEvent* bus = nullptr;
    game::ResCollectorComponent* collector = nullptr;
    game::UpgradeHolderComponent* upgradeHolder = nullptr;
    engine::Collider* playerCollider = nullptr;
};

}  // namespace upgradetest
