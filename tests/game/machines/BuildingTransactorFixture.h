/*
 * Steps a small scene frame by frame and lets a test watch how a pay point reacts to the player's
 * position and stock. Start registers the systems and fetches the raw pointers to them; Make and
 * MakePlayer assemble components, turn them into entities and raise OnInitializeEntity. After
 * that, movement drives everything: the triggers report, the pay point raises events on the shared
 * bus, and StandIn turns them into payments and log lines. A reload replaces the systems, the
 * player and the sites, so handles taken before it must be built again.
 */
#pragma once
// Boots the building pay points beside the pools, the deferred events and the converters, on a
// scene built by the test: a site with near (radius 1) and far (radius 4) triggers at the
// origin and a player whose carried items are a plain list. A stand-in owns the collector's
// decrease and records what reaches the builder, the price sign and the sounds.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/common/ColliderTriggerProxy.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/EventInvokerSystem.h"
#include "game/framework/GameEvent.h"
#include "game/framework/MasterSystem.h"
#include "game/framework/PoolSystem.h"
#include "game/machines/BuildingBuilderComponent.h"
#include "game/machines/BuildingTransactorComponent.h"
#include "game/machines/BuildingTransactorSystem.h"
#include "game/machines/ResConverterComponent.h"
#include "game/machines/ResConverterSystem.h"
#include "game/machines/ResDotPoleComponent.h"
#include "game/registry/ComponentRegistry.h"
#include "game/resources/ResCollectorComponent.h"
#include "game/resources/ResItem.h"
#include "game/resources/Slotter.h"
#include "game/save/SaveData.h"
#include "game/world/player/PlayerInputComponent.h"
#include "support/EngineFixture.h"
#include "support/SaveFile.h"
#include "support/TestAssets.h"

namespace bttest {


// One record per decrease event. `count` is the amount the event asked for, stored unclamped, so a
// payment larger than the stock would show here and not in Held.
struct Payment {
    game::ResItem* item;
    int count;
    float time;
    std::uint64_t frame;
    bool withSlotter;
};

class StandIn : public game::AGameSystem {
public:
    std::vector<Payment> payments;
    // Builder, sign and sound traffic in order: "partly:33", "built", "unbuilt", "spawn",
    // "spawnCustom", "update:1/2,0/1", "show", "beat", "hide", "remove", "complete".
    std::vector<std::string> log;
    // One sign serves every spawn and the handlers ignore which one they are passed, so with
    // several sites the log does not tell whose sign is meant.
    game::ResDotPoleComponent pole;
    int vibrations = 0;
    int gives = 0;

    void SetupEvents() override {
        game::GameEvent& e = *gameEvent;
        e.OnDecreaseCollectorItem = [this](game::ResCollectorComponent* c, game::ResItem* item, int n) {
            Take(c, item, n, false);
        };
        e.OnDecreaseCollectorItemWithSlotter = [this](game::ResCollectorComponent* c, game::ResItem* item, int n,
                                                      game::Slotter*) { Take(c, item, n, true); };
        // Whole percents keep the log comparable as text: 1 of 3 paid gives "partly:33", 2 of 3
        // "partly:67", and 1 of 40, at 2.5, becomes "partly:3" because lround rounds halves away
        // from zero.
        e.OnBuildBuildingPartly = [this](game::BuildingBuilderComponent*, float ratio) {
            log.push_back("partly:" + std::to_string(std::lround(ratio * 100.0f)));
        };
        e.OnBuildBuildingCompletely = [this](game::BuildingBuilderComponent*) { log.push_back("built"); };
        e.OnUnbuildBuilding = [this](game::BuildingBuilderComponent*) { log.push_back("unbuilt"); };
        e.OnSpawnResDotPole = [this] {
            log.push_back("spawn");
            return &pole;
        };
        e.OnSpawnCustomResDotPole = [this](game::EntityComponent*) {
            log.push_back("spawnCustom");
            return &pole;
        };
        e.OnUpdateResDotPole = [this](game::ResDotPoleComponent*, const game::ResDotPoleData& d) {
            std::string s = "update:";
            // The prefix is seven characters long, so the size test adds a comma from the second
            // counter on: 1/2 and 0/1 become "update:1/2,0/1".
            for (const auto& counter : d.Counters)
                s += (s.size() > 7 ? "," : "") + std::to_string(counter.CurrentCount) + "/" +
                     std::to_string(counter.MaxCount);
            log.push_back(s);
        };
        e.OnShowResDotPole = [this](game::ResDotPoleComponent*) { log.push_back("show"); };
        e.OnBeatResDotPole = [this](game::ResDotPoleComponent*) { log.push_back("beat"); };
        e.OnHideResDotPole = [this](game::ResDotPoleComponent*) { log.push_back("hide"); };
        e.OnRemoveResDotPole_Completed = [this](game::ResDotPoleComponent*) { log.push_back("remove"); };
        e.OnPlaySFXComplete = [this] { log.push_back("complete"); };
        // Counted apart from the log, so expected log sequences need no entry for the sound or the
        // vibration of a payment.
        e.OnPlaySFXGive = [this] { ++gives; };
        e.OnVibrate = [this](game::HapticsType type) {
            if (type == game::HapticsType::Light) ++vibrations;
        };
    }

    std::vector<int> Amounts() const {
        std::vector<int> out;
        for (const Payment& p : payments) out.push_back(p.count);
        return out;
    }

private:
    // Lowers the carried list, then records the request. An emptied stack stays in the list with
    // count 0 instead of being erased, and Give tops it up later; asking for 5 with 3 held leaves
    // 0 and records 5.
    void Take(game::ResCollectorComponent* c, game::ResItem* item, int n, bool withSlotter) {
        for (game::ResRuntime& r : c->currentItems)
            if (r.item == item) r.count = std::max(0, r.count - n);
        payments.push_back({item, n, engine::Time::time(), engine::Time::frameCount(), withSlotter});
    }
};

// The defaults give a site with a sign position and no other extra. Tests name the members they
// change, and designated initializers must follow the declaration order, so reordering these
// breaks callers.
struct Extras {
    bool builder = false;
    bool converter = false;
    bool pole = true;
    bool slotter = false;
};

struct Site {
    game::BuildingTransactorComponent* transactor = nullptr;
    game::ResConverterComponent* converter = nullptr;
    engine::GameObject* circle = nullptr;
    engine::Collider* nearCollider = nullptr;
    engine::GameObject* pole = nullptr;
    bool CircleShown() const { return circle->activeSelf(); }
};

class BuildingTransactorFixture : public zx::test::EngineFixture, public zx::test::TestAssets {
protected:
    // Runs once per test, while Reload goes through Start alone. Items and templates are made here
    // so that a, b, model and vfx keep their values across a reload.
    void SetUp() override {
        game::ECSDefinition::InitVariables();
        game::registry::InitECSDefinition();
        a = Item("a");
        b = Item("b");
        money = Item("money");
        Start();
        // Templates live in the runtime's template scene, which a reload keeps.
        model = &Template("ModelA");
        a->displayModel = model;
        vfx = &Template("CompleteVFX");
    }
    void TearDown() override {
        // The systems go first, while the scenes and objects they point to still exist.
        master.reset();
        EngineFixture::TearDown();
    }

    static game::EntityComponent& Template(std::string name) {
        return engine::SceneManager::TemplateScene().CreateGameObject(std::move(name)).AddComponent<game::EntityComponent>();
    }

    void Start(bool reload = false) {
        BootOrReload(reload);
        // The order of this list matters: the casts below take StandIn from index 0 and the pool
        // system from index 1, and static_cast would not notice a swap.
        std::vector<std::unique_ptr<game::AGameSystem>> systems;
        systems.push_back(std::make_unique<StandIn>());
        systems.push_back(std::make_unique<game::PoolSystem>());
        systems.push_back(std::make_unique<game::EventInvokerSystem>());
        systems.push_back(std::make_unique<game::ResConverterSystem>());
        systems.push_back(std::make_unique<game::BuildingTransactorSystem>());
        master = zx::test::StartSystems(std::move(systems), *save);
        standIn = static_cast<StandIn*>(master->systems[0].get());
        pools = static_cast<game::PoolSystem*>(master->systems[1].get());
        bus = master->gameEvent.get();
        MakePlayer();
    }

    // Save, write the file text, read it back into a new tree and start again on it.
    void Reload() {
        // standIn is a fresh object afterwards, so payments, log and counters start again from
        // nothing.
        zx::test::StopThroughTheFile(master, save);
        Start(true);
    }

    void MakePlayer() {
        player = &activeScene().CreateGameObject("Player");
        player->transform().set_position(Away());
        auto& col = player->AddComponent<engine::SphereCollider>();
        col.radius = 0.25f;
        auto& holder = player->AddComponent<game::EntityComponent>();
        holder.components.emplace_back(std::make_unique<game::ResCollectorComponent>());
        holder.components.emplace_back(std::make_unique<game::PlayerInputComponent>());
        game::Entity* e = holder.ToEntity();
        bus->OnInitializeEntity(e);
        collector = e->GetComponent<game::ResCollectorComponent>();
        input = e->GetComponent<game::PlayerInputComponent>();
    }

    static game::BuildingTransactorComponent Record(std::vector<game::BuildingTransactorComponent::Price> prices) {
        game::BuildingTransactorComponent r;
        r.prices = std::move(prices);
        r.transferDuration = 0.0f;
        return r;
    }
    static game::BuildingTransactorComponent::Price Price(game::ResItem* item, int count) {
        game::BuildingTransactorComponent::Price p;
        p.item = item;
        p.count = count;
        return p;
    }

    // The record is completed with scene references and then moved into the holder; from there on
    // a test changes it through site.transactor.
    Site Make(game::BuildingTransactorComponent record, Extras extras = {}, engine::Vector3 at = {}) {
        engine::Scene& scene = activeScene();
        engine::GameObject& go = scene.CreateGameObject("Site");
        go.transform().set_position(at);
        Site site;
        auto trigger = [&](const char* name, float radius) {
            engine::GameObject& child = scene.CreateGameObject(name, &go.transform());
            auto& col = child.AddComponent<engine::SphereCollider>();
            col.isTrigger = true;
            col.radius = radius;
            // Radius 1 is below the limit of 2 and is kept as the near collider; radius 4 is not.
            if (radius < 2.0f) site.nearCollider = &col;
            return &child.AddComponent<game::ColliderTriggerProxy>();
        };
        record.collectorNearCollider = trigger("Near", 1.0f);
        record.collectorFarCollider = trigger("Far", 4.0f);
        engine::GameObject& circle = scene.CreateGameObject("Circle", &go.transform());
        record.circle = &circle.AddComponent<engine::SpriteRenderer>();
        site.circle = &circle;
        engine::GameObject& end = scene.CreateGameObject("End", &go.transform());
        end.transform().set_localPosition({0.0f, 2.0f, 0.0f});
        record.endPos = &end.transform();
        if (extras.pole) {
            site.pole = &scene.CreateGameObject("Pole", &go.transform());
            site.pole->transform().set_localPosition({0.0f, 3.0f, 0.0f});
            record.resDotPolePos = &site.pole->transform();
        }
        if (extras.slotter) record.slotter = &scene.CreateGameObject("Slots", &go.transform()).AddComponent<game::Slotter>();

        auto& holder = go.AddComponent<game::EntityComponent>();
        holder.components.emplace_back(std::make_unique<game::BuildingTransactorComponent>(std::move(record)));
        if (extras.builder) holder.components.emplace_back(std::make_unique<game::BuildingBuilderComponent>());
        if (extras.converter) {
            auto converter = std::make_unique<game::ResConverterComponent>();
            converter->fromItems = {{b, 1}};
            converter->toMode = game::ResConverterToProcessor::ToMode::All;
            converter->toItems = {{money, 1}};
            holder.components.emplace_back(std::move(converter));
        }
        game::Entity* e = holder.ToEntity();
        // Set-up runs inside this event, including the restore of a saved site, so its counts can
        // be checked once Make returns. A record with isLoadOnStartGame is restored later, by
        // StartGame.
        bus->OnInitializeEntity(e);
        site.transactor = e->GetComponent<game::BuildingTransactorComponent>();
        site.converter = e->GetComponent<game::ResConverterComponent>();
        return site;
    }

    // The far trigger and the player's collider touch up to 4 + 0.25 = 4.25 units, so 20 is clear
    // of a site at the origin and of those placed along x.
    static engine::Vector3 Away() { return {0.0f, 0.0f, -20.0f}; }
    // One frame of 0.02 s runs exactly one physics step, in which the trigger reports.
    void MoveTo(engine::Vector3 pos) {
        // Jumps without crossing the space between, so going from Away to the centre enters both
        // triggers in the same step.
        player->transform().set_position(pos);
        Step(1, 0.02f);
    }
    void Enter(engine::Vector3 site = {}) { MoveTo(site); }
    // Distance 3 is inside the far reach of 4.25 and outside the near reach of 1 + 0.25 = 1.25, so
    // the sign reacts and no payment starts.
    void Approach() { MoveTo({0.0f, 0.0f, -3.0f}); }
    void Leave() { MoveTo(Away()); }

    // Keeps one stack per item, which Held relies on as it returns the first match. The list is
    // edited directly and no event is raised.
    void Give(game::ResItem* item, int n) {
        for (game::ResRuntime& r : collector->currentItems)
            if (r.item == item) {
                r.count += n;
                return;
            }
        collector->currentItems.emplace_back(item, n);
    }
    int Held(game::ResItem* item) const {
        for (const game::ResRuntime& r : collector->currentItems)
            if (r.item == item) return r.count;
        return 0;
    }
    // Frames of dt until `count` payments were made or `seconds` have passed.
    void StepUntilPayments(size_t count, float seconds, float dt = 0.005f) {
        // `count` is the total since the last Start, not the number still to come. Running out of
        // time is not reported, so tests check the payments afterwards. 0.95 s in frames of 0.005
        // s is about 190 frames.
        for (int i = 0; i < static_cast<int>(seconds / dt) && standIn->payments.size() < count; ++i) Step(1, dt);
    }
    // This counts the idle models and PooledAll the flying ones too, so equal numbers mean none is
    // in flight. A template not spawned yet gives 0.
    size_t PooledFree(game::EntityComponent* tmpl) { return pools->inactivePool[tmpl->GetInstanceID()].size(); }
    size_t PooledAll(game::EntityComponent* tmpl) { return pools->pool[tmpl->GetInstanceID()].size(); }

    game::ResItem *a = nullptr, *b = nullptr, *money = nullptr;
    game::EntityComponent* model = nullptr;  // a's display model
    game::EntityComponent* vfx = nullptr;
    // Declared before master and so destroyed after it; the systems are started with a reference
    // to this object.
    std::unique_ptr<game::SaveData> save = std::make_unique<game::SaveData>();
    std::unique_ptr<game::MasterSystem> master;
    StandIn* standIn = nullptr;
    game::PoolSystem* pools = nullptr;
    game::GameEvent* bus = nullptr;
    engine::GameObject* player = nullptr;
    game::ResCollectorComponent* collector = nullptr;
    game::PlayerInputComponent* input = nullptr;
};

}  // namespace bttest
