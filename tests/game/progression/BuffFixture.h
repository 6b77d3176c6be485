// The player with a buff applier on a tiny scene, the applier systems and a listener on the bus.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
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
#include "game/progression/BuffApplierComponent.h"
#include "game/progression/BuffApplierSystem.h"
#include "game/progression/BuffContainer.h"
#include "game/progression/BuffRemoverComponent.h"
#include "game/progression/BuffRemoverSystem.h"
#include "game/progression/BuffUpdate.h"
#include "game/progression/Buffs.h"
#include "game/registry/ComponentRegistry.h"
#include "game/save/SaveData.h"
#include "game/shop/SaleTriggerConditions.h"
#include "game/world/player/MoveComponent.h"
#include "game/world/player/MoveSystem.h"
#include "support/EngineFixture.h"
#include "support/SaveFile.h"
#include "support/TestAssets.h"

namespace zx::test {

using game::BuffApplierComponent;
using game::BuffContainer;

// Counts the sounds and sale triggers that the applier raises.
class BuffListener : public game::AGameSystem {
public:
    int getSounds = 0;
    int loseSounds = 0;
    std::vector<game::SaleTriggerConditions::SaleTriggerID> sales;
    std::vector<BuffContainer*> questApplied;

    void SetupEvents() override {
        gameEvent->OnPlaySFXGetBuff = [this] { ++getSounds; };
        gameEvent->OnPlaySFXLoseBuff = [this] { ++loseSounds; };
        gameEvent->OnStartSaleByTriggerID = [this](game::SaleTriggerConditions::SaleTriggerID id) {
            sales.push_back(id);
        };
        gameEvent->OnQuest_BuffContainerApplied += [this](BuffContainer* c) { questApplied.push_back(c); };
    }
};

class BuffTest : public zx::test::EngineFixture, public zx::test::TestAssets {
protected:
    static constexpr float BASE_SPEED = 5000.0f;

    // No system runs yet, so a test can still change the assets, the save and the flags before it
    // calls StartGame.
    void SetUp() override {
        game::ECSDefinition::InitVariables();
        game::registry::InitECSDefinition();
        game::GameTime::Reset();
        // A fixed device clock gives the saved end times a known starting point.
        SetClock(engine::DateTime(2025, 3, 14, 9, 30, 0));
        save->SetCurrentMapGroupID("g0");

        // The key has to exist before MakeSpeedContainer runs, because that helper copies the
        // speedKey pointer into the kind it builds.
        speedKey = Asset<game::KeyInt>("speedKey");
        speedKey->key = 41;
        speedDrink = MakeSpeedContainer("speedDrink", "SpeedDrink", 59.0f, 1500);
        capacityKey = Asset<game::KeyInt>("capacityKey");
        capacityKey->key = 42;
        loadable = Asset<game::BuffContainerList>("loadable");
        loadable->buffContainers = {speedDrink};
    }
    ~BuffTest() override = default;
    // The systems are destroyed before the base fixture's teardown, so they do not outlive what it
    // takes down. From then on, listener, bus and the pointers into the player must not be used.
    void TearDown() override {
        master.reset();
        EngineFixture::TearDown();
    }

    // The id doubles as the asset name, while the category is what SavedSecondsLeft searches for.
    // Containers made here share speedKey as their increment key, even when their categories
    // differ.
    BuffContainer* MakeSpeedContainer(const std::string& id, const std::string& category, float duration,
                                      int increment) {
        BuffContainer* c = Asset<BuffContainer>(id);
        c->id = id;
        c->categoryID = category;
        auto kind = std::make_unique<game::Buff_IncreaseMoveSpeed>();
        kind->incrementKey = speedKey;
        kind->duration = duration;
        kind->moveSpeedIncrement = increment;
        c->buffs.emplace_back(std::move(kind));
        return c;
    }

    // Systems after the applier systems, in creation order.
    virtual void AddSystems(std::vector<std::unique_ptr<game::AGameSystem>>& /*systems*/) {}
    // Further records and scene parts of the player, before its entity is set up.
    virtual void DecoratePlayer(engine::GameObject& /*player*/, game::EntityComponent& /*holder*/) {}

    // Creates the systems, takes the borrowed pointers from the master and only then builds the
    // player, because MakePlayer raises its events through bus. Owners that a derived fixture
    // provides come in through AddSystems, behind the fixed six.
    void StartGame(bool reload = false) {
        BootOrReload(reload);
        std::vector<std::unique_ptr<game::AGameSystem>> systems;
        systems.push_back(std::make_unique<game::PoolSystem>());
        systems.push_back(std::make_unique<game::EventInvokerSystem>());
        systems.push_back(std::make_unique<BuffListener>());
        systems.push_back(std::make_unique<game::MoveSystem>());
        systems.push_back(std::make_unique<game::BuffApplierSystem>());
        systems.push_back(std::make_unique<game::BuffRemoverSystem>());
        AddSystems(systems);
        master = zx::test::StartSystems(std::move(systems), *save);
        // Index 2 is the place of BuffListener in the pushes above. A system inserted before it
        // would make this unchecked cast point at the wrong type.
        listener = static_cast<BuffListener*>(master->systems[2].get());
        bus = master->gameEvent.get();
        MakePlayer();
    }
    // The second StartGame sets listener, bus, move, applier and playerCollider anew. A test that
    // kept its own copies of such pointers has to fetch them again after this call.
    void Reload() {
        zx::test::StopThroughTheFile(master, save);
        StartGame(true);
    }

    // Records are complete before ToEntity and OnInitializeEntity, and the component pointers are
    // read from the finished entity afterwards.
    void MakePlayer() {
        engine::GameObject& go = activeScene().CreateGameObject("Player");
        auto& body = go.AddComponent<engine::SphereCollider>();
        playerCollider = &body;
        auto& holder = go.AddComponent<game::EntityComponent>();
        holder.components.emplace_back(std::make_unique<game::MoveComponent>());
        auto record = std::make_unique<BuffApplierComponent>();
        record->id = "Player";
        // The flag and the list are read here, so a test that wants other values sets saveable or
        // loadable before StartGame.
        record->isSaveable = saveable;
        record->loadableBuffContainers = loadable;
        // The applier's record goes in last, directly before DecoratePlayer, because overrides
        // find it with holder.components.back().
        holder.components.emplace_back(std::move(record));
        DecoratePlayer(go, holder);
        game::Entity* e = holder.ToEntity();
        bus->OnInitializeEntity(e);
        move = e->GetComponent<game::MoveComponent>();
        applier = e->GetComponent<BuffApplierComponent>();
    }

    // Targets the player's applier. For another entity, a test raises OnApplyBuff on the bus with
    // that entity's applier.
    void Apply(BuffContainer* c) { bus->OnApplyBuff(applier, c, std::nullopt); }
    // A second in four frames (longer frames are clamped); the device clock follows the frames.
    void Run(int seconds) { Step(4 * seconds, 0.25f); }
    float Speed() const { return move->moveSpeedFormula.CurrentValue(); }
    // The checked at() throws when there is no such runtime, so a buff that ended too early fails
    // the test instead of reading past the vector.
    float TimeLeft(std::size_t i = 0) const { return applier->buffRuntimes.at(i).GetBuffUpdate()->TimeLeft(); }
    // Seconds from now to the saved end of the player's entry of that category; -1e9 without one.
    double SavedSecondsLeft(const std::string& category) {
        for (const game::SaveData::BuffApplierData& d : save->BuffAppliers())
            if (d.ID() == "Player")
                for (const game::SaveData::BuffRuntimeData& r : d.BuffRuntimes())
                    if (r.CategoryID() == category) return r.Until().ToDateTime().SecondsSince(game::GameTime::Now());
        // The value is so far from a real remainder that a comparison near zero also proves that
        // the entry exists.
        return -1e9;
    }
    // Sums over the appliers of the whole save, not just the player's, so zero also shows that no
    // machine wrote an entry.
    std::size_t SavedEntries() {
        std::size_t n = 0;
        for (const game::SaveData::BuffApplierData& d : save->BuffAppliers()) n += d.BuffRuntimes().size();
        return n;
    }

    game::KeyInt* speedKey = nullptr;
    game::KeyInt* capacityKey = nullptr;
    BuffContainer* speedDrink = nullptr;
    game::BuffContainerList* loadable = nullptr;
    bool saveable = true;

    // Declared before master, so it is destroyed after it: the systems were started with a
    // reference to this save.
    std::unique_ptr<game::SaveData> save = std::make_unique<game::SaveData>();
    std::unique_ptr<game::MasterSystem> master;
    // Borrowed from master or from the scene and filled by StartGame; null until then.
    BuffListener* listener = nullptr;
    game::GameEvent* bus = nullptr;
    game::MoveComponent* move = nullptr;
    BuffApplierComponent* applier = nullptr;
    engine::Collider* playerCollider = nullptr;
};

}  // namespace zx::test
