#pragma once
// A converter with its payment point at the origin (payment trigger around it, automatic trigger
// at z = 6), the player far off, the converter and payment systems, the pools, the drops and
// the stand-in for the collector's queries. A recording feature on the converter logs what the
// payment point tells the machine; a probe logs what it raises towards the player.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ConverterFixture.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneManager.h"
#include "game/common/ColliderTriggerProxy.h"
#include "game/framework/PoolSystem.h"
#include "game/machines/ResConverterFeatures.h"
#include "game/machines/ResConverterTransactorComponent.h"
#include "game/machines/ResConverterTransactorSystem.h"
#include "game/machines/ResConverterTreasureComponent.h"
#include "game/resources/ResDropComponent.h"
#include "game/resources/ResDropSystem.h"
#include "game/ui/AnimationCurves_Transfer.h"
#include "game/ui/PopUpUISystem.h"
#include "game/world/player/PlayerInputComponent.h"
#include "support/TestAssets.h"

namespace cvtxtest {

using game::ResCount;

struct Paid {
    // Frame of the payment; PaymentsPerTick groups by it.
    std::uint64_t frame;
    std::string id;
    std::vector<ResCount> payment;
};

// Takes the place of the popup, vibration and sound handlers, so feedback ends up as data and
// counters that a test can compare.
class Probe : public game::AGameSystem {
public:
    std::vector<Paid> paid;
    std::vector<game::PopUpParameter> popUps;
    int vibrations = 0, gives = 0;

    void SetupEvents() override {
        game::GameEvent& e = *gameEvent;
        e.OnQuest_ResConverterTransactorPaid += [this](const std::string& id, const std::vector<ResCount>& p) {
            paid.push_back({engine::Time::frameCount(), id, p});
        };
        e.OnSpawnPopUpPanel_Calm = [this](const game::PopUpParameter& p) { popUps.push_back(p); };
        // The comparison adds 1 for a light vibration and 0 for other kinds.
        e.OnVibrate = [this](game::HapticsType type) { vibrations += type == game::HapticsType::Light; };
        e.OnPlaySFXGive = [this] { ++gives; };
    }
};

// Logs the payment point's calls as "start", "pay a3", "arrive a3", "stop".
struct RecordingFeature : game::ResConverterFeatures::Feature {
    // Points at the log of the owning Machine and is dereferenced without a check, so it must be
    // set before the feature is handed to the converter.
    std::vector<std::string>* log = nullptr;

    // Each entry adds a space, the item id and the count: a3 with b1 becomes "pay a3 b1", and an
    // empty list leaves just "pay".
    static std::string Text(const char* what, const std::vector<ResCount>& list) {
        std::string s = what;
        for (const ResCount& c : list) s += " " + c.item->id + std::to_string(c.count);
        return s;
    }
    void OnStartTransaction() override { log->push_back("start"); }
    void OnStartPaying(const std::vector<ResCount>& paid) override { log->push_back(Text("pay", paid)); }
    void OnStartConverting(const std::vector<ResCount>& paid) override { log->push_back(Text("arrive", paid)); }
    void OnStopTransaction() override { log->push_back("stop"); }
};

// What a machine of the fixture is built with.
struct Options {
    // With this false and no treasures given, the machine has a payment point but nothing behind
    // it.
    bool converter = true;
    // Treasures of a grinder in place of the converter, when `converter` is false.
    std::vector<game::ResItem*> grinderTreasures{};
    bool payArea = true;
    bool hopper = true;
    bool canShowLow = true;
    // Multiplies the trigger's size of 4: at scale 1 the area reaches 2 units from the origin, at
    // scale 2 it reaches 4. Unused when there is no pay area.
    engine::Vector3 payAreaScale = engine::Vector3::one();
};

// Shortcuts to the parts of the player that tests move or query; none of them is owned here.
struct Player {
    engine::GameObject* go = nullptr;
    engine::Collider* body = nullptr;
    engine::Transform* hand = nullptr;
    game::ResCollectorComponent* collector = nullptr;
    game::PlayerInputComponent* input = nullptr;
};

class ConverterTransactorFixture : public zx::test::EngineFixture, public zx::test::TestAssets {
protected:
    // The pay area reaches 2 units from the origin at its default scale and the player's radius is
    // 0.5, so at x = 30 the player touches neither trigger.
    static constexpr engine::Vector3 FAR{30.0f, 0.0f, 0.0f};
    static constexpr engine::Vector3 IN_AREA{0.0f, 0.0f, 0.0f};
    // Set as a position local to the machine, which stands at the origin, so it can also be used
    // as a world position for WalkTo or a drop.
    static constexpr engine::Vector3 HOPPER{0.0f, 0.0f, 6.0f};
    static constexpr engine::Vector3 MOUTH{0.0f, 2.0f, 0.0f};

    // The order matters: the definitions come before any entity, the scene before the item models,
    // the items before the list, and the bus before MakePlayer, which announces the player on it.
    void SetUp() override {
        game::ECSDefinition::InitVariables();
        game::registry::InitECSDefinition();
        Boot([](engine::Scene&) {});  // the item models go into the runtime's template scene
        icon = Asset<engine::Sprite>("icon_a");
        a = Item("a", true);
        a->icon = icon;
        b = Item("b", true);
        bare = Item("bare", false);
        list = Asset<game::ResItemList>("list");
        list->resItems = {a, b, bare};
        curves = Asset<game::AnimationCurves_Transfer>("transfer");
        std::vector<std::unique_ptr<game::AGameSystem>> systems;
        // The positions in this list are relied on below, where systems[1] and systems[2] are cast
        // without a check; a system inserted ahead of them would make those casts wrong.
        systems.push_back(std::make_unique<game::PoolSystem>());
        systems.push_back(std::make_unique<convtest::StandIn>());
        systems.push_back(std::make_unique<Probe>());
        systems.push_back(std::make_unique<game::ResDropSystem>());
        systems.push_back(std::make_unique<game::ResConverterSystem>());
        systems.push_back(std::make_unique<game::ResConverterTransactorSystem>());
        master = zx::test::StartSystems(std::move(systems), save);
        standIn = static_cast<convtest::StandIn*>(master->systems[1].get());
        probe = static_cast<Probe*>(master->systems[2].get());
        bus = master->gameEvent.get();
        player = MakePlayer();
    }
    // The systems are destroyed before the scene, and also before `machines`, whose logs the
    // recording features write to.
    void TearDown() override {
        master.reset();
        EngineFixture::TearDown();
    }

    // An item whose one unit is shown by a model without colliders, or none.
    game::ResItem* Item(const std::string& id, bool withModel) {
        // Qualified because this two-argument Item hides the base one; the plain name would find
        // only the method being defined.
        game::ResItem* item = TestAssets::Item(id);
        if (withModel) {
            engine::GameObject& go = engine::SceneManager::TemplateScene().CreateGameObject("Model_" + id);
            item->displayModel = &go.AddComponent<game::EntityComponent>();
        }
        return item;
    }

    // Builds the player with collider, hand and components first and announces the entity last,
    // then looks the components up on the entity, since the originals were handed to the holder.
    Player MakePlayer() {
        Player p;
        p.go = &activeScene().CreateGameObject("Player");
        p.go->transform().set_position(FAR);
        auto& body = p.go->AddComponent<engine::SphereCollider>();
        body.radius = 0.5f;
        p.body = &body;
        p.hand = &activeScene().CreateGameObject("Hand", &p.go->transform()).transform();
        // Relative to the player, so the hand follows WalkTo: with the player at FAR it is at (30,
        // 1, -0.5).
        p.hand->set_localPosition({0.0f, 1.0f, -0.5f});
        auto& holder = p.go->AddComponent<game::EntityComponent>();
        holder.components.emplace_back(std::make_unique<game::ResCollectorComponent>());
        holder.components.emplace_back(std::make_unique<game::PlayerInputComponent>());
        game::Entity* e = holder.ToEntity();
        bus->OnInitializeEntity(e);
        p.collector = e->GetComponent<game::ResCollectorComponent>();
        p.input = e->GetComponent<game::PlayerInputComponent>();
        engine::Transform* hand = p.hand;
        // Captures the hand's pointer by value rather than `p`, a local that is gone once this
        // function returns.
        p.collector->GetCurrentCollectPos = [hand] { return hand; };
        return p;
    }

    // Pointers stay null for parts the options left out, so a test must not use `payArea` or
    // `converter` on a machine built without them.
    struct Machine {
        engine::GameObject* go = nullptr;
        engine::Transform* payArea = nullptr;
        game::ResConverterComponent* converter = nullptr;
        game::ResConverterTreasureComponent* grinder = nullptr;
        game::ResConverterTransactorComponent* transactor = nullptr;
        std::vector<std::string> log;
    };

    // A converter taking `recipe` (mode All unless given) into b, with its payment point.
    Machine& MakeMachine(std::vector<game::ResRuntime> recipe, Options o = {},
                         convtest::FM mode = convtest::FM::All) {
        // On the heap from the start, because the feature keeps the address of `log` and the
        // Machine must not move afterwards.
        auto m = std::make_unique<Machine>();
        m->go = &activeScene().CreateGameObject("Machine");
        auto& holder = m->go->AddComponent<game::EntityComponent>();
        auto t = std::make_unique<game::ResConverterTransactorComponent>();
        t->transferCurves = curves;
        // No random spread, so the end position of a transfer is exactly the mouth and can be
        // compared.
        t->endPosRandomRange = engine::Vector3::zero();
        t->canShowLowResPopUpPanel = o.canShowLow;
        engine::Transform& mouth = activeScene().CreateGameObject("Mouth", &m->go->transform()).transform();
        mouth.set_localPosition(MOUTH);
        t->endPos = &mouth;
        if (o.payArea) t->transactionCollider = &Trigger(*m->go, "PayArea", {}, 4.0f);
        // A cube of 2 around z = 6 spans z from 5 to 7, clear of the default pay area, which ends
        // at z = 2; either trigger can be tested without entering the other.
        if (o.hopper) t->autoCollectorCollider = &Trigger(*m->go, "Hopper", HOPPER, 2.0f);
        if (o.payArea) {
            m->payArea = &t->transactionCollider->transform();
            m->payArea->set_localScale(o.payAreaScale);
        }
        // The converter wins when both it and treasures are asked for; treasures count only with
        // `converter` off.
        if (o.converter) {
            auto c = std::make_unique<game::ResConverterComponent>();
            c->fromMode = mode;
            c->fromItems = std::move(recipe);
            c->toMode = convtest::TM::All;
            // Each conversion would yield one b.
            c->toItems = {{b, 1}};
            c->baseConvertDuration = 1000.0f;  // the queue keeps every payment for the test
            c->isInitiallyActive = true;
            c->id = "press";
            c->resItemList = list;
            auto feature = std::make_unique<RecordingFeature>();
            feature->log = &m->log;
            c->features.emplace_back(std::move(feature));
            holder.components.emplace_back(std::move(c));
        } else if (!o.grinderTreasures.empty()) {
            auto g = std::make_unique<game::ResConverterTreasureComponent>();
            g->id = "grinder";
            g->targetTreasures = o.grinderTreasures;
            holder.components.emplace_back(std::move(g));
        }
        // Moved in last, after its colliders and end position are set; `t` is empty from here, so
        // the component is fetched from the entity below.
        holder.components.emplace_back(std::move(t));
        game::Entity* e = holder.ToEntity();
        // Systems learn of the machine here, so its components have to be complete by now.
        bus->OnInitializeEntity(e);
        m->transactor = e->GetComponent<game::ResConverterTransactorComponent>();
        if (o.converter) m->converter = e->GetComponent<game::ResConverterComponent>();
        if (!o.grinderTreasures.empty()) m->grinder = e->GetComponent<game::ResConverterTreasureComponent>();
        machines.push_back(std::move(m));
        // The reference stays valid when more machines are made, because the vector moves the
        // owning pointers and not the machines.
        return *machines.back();
    }
    // Creates a child of `parent`, so the zone moves with it and `pos` is local. The proxy sits on
    // the same object as the box, and being a trigger the box does not push bodies away.
    game::ColliderTriggerProxy& Trigger(engine::GameObject& parent, const char* name, engine::Vector3 pos, float size) {
        engine::GameObject& go = activeScene().CreateGameObject(name, &parent.transform());
        go.transform().set_localPosition(pos);
        auto& box = go.AddComponent<engine::BoxCollider>();
        box.isTrigger = true;
        box.size = engine::Vector3(size, size, size);
        return go.AddComponent<game::ColliderTriggerProxy>();
    }

    // The drop can be collected from the start and its idle animation is off, so a test need not
    // wait for either. The record points at the collider on the same object, which is why the
    // collider is created first.
    game::ResDropComponent* MakeDrop(game::ResItem* item, int count, engine::Vector3 pos) {
        engine::GameObject& go = activeScene().CreateGameObject("Drop");
        go.transform().set_position(pos);
        auto& col = go.AddComponent<engine::SphereCollider>();
        col.radius = 0.25f;
        auto& holder = go.AddComponent<game::EntityComponent>();
        auto record = std::make_unique<game::ResDropComponent>();
        record->item = item;
        record->itemCount = count;
        record->isInitiallyCanBeCollected = true;
        record->isIdleAnimationEnabled = false;
        record->collider = &col;
        holder.components.emplace_back(std::move(record));
        game::Entity* e = holder.ToEntity();
        bus->OnInitializeEntity(e);
        return e->GetComponent<game::ResDropComponent>();
    }

    // Jumps there in one go without passing the points between; let frames run afterwards so that
    // the systems can react.
    void WalkTo(engine::Vector3 pos) { player.go->transform().set_position(pos); }
    // Frames of one fixed step each.
    void Seconds(float s) { Step(static_cast<int>(s / 0.02f + 0.5f), 0.02f); }
    // One entry per frame that paid: how many payments it made.
    std::vector<int> PaymentsPerTick() const {
        std::vector<int> out;
        // Payments are logged in frame order, so comparing neighbours is enough: frames 7, 7, 9
        // give {2, 1}. Frames without a payment leave no entry, and no payments give an empty
        // result. Testing `i == 0` first keeps the look back at i - 1 in range.
        for (size_t i = 0; i < probe->paid.size(); ++i)
            if (i == 0 || probe->paid[i].frame != probe->paid[i - 1].frame)
                out.push_back(1);
            else
                ++out.back();
        return out;
    }

    // Held by pointer so that a growing vector leaves Machine addresses alone; both the references
    // returned by MakeMachine and the features' log pointers depend on that.
    std::vector<std::unique_ptr<Machine>> machines;
    engine::Sprite* icon = nullptr;
    game::ResItem *a = nullptr, *b = nullptr, *bare = nullptr;  // `bare` has no display model
    game::ResItemList* list = nullptr;
    game::AnimationCurves_Transfer* curves = nullptr;
    // Declared before `master`, so it is destroyed after the systems that were started on it.
    game::SaveData save;
    std::unique_ptr<game::MasterSystem> master;
    // This pointer, `probe` and `bus` refer to objects owned through `master` and end with it.
    convtest::StandIn* standIn = nullptr;
    Probe* probe = nullptr;
    game::GameEvent* bus = nullptr;
    Player player;
};

}  // namespace cvtxtest
