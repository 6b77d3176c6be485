#pragma once
// Boots the converter system on a scene built by the test, beside a stand-in that owns the
// collector's queries and credits (one carrying entity with a plain count per item) and records
// what the converter hands to its spawner and pile.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/GameEvent.h"
#include "game/framework/MasterSystem.h"
#include "game/machines/ResConverterComponent.h"
#include "game/machines/ResConverterSpawnerComponent.h"
#include "game/machines/ResConverterSystem.h"
#include "game/machines/ResConverterToKeeperComponent.h"
#include "game/registry/ComponentRegistry.h"
#include "game/resources/ResCollectorComponent.h"
#include "game/resources/ResItem.h"
#include "game/resources/ResKeeperComponent.h"
#include "game/save/SaveData.h"
#include "support/EngineFixture.h"
#include "support/SaveFile.h"
#include "support/TestAssets.h"

namespace convtest {


// Both credit handlers append here, so the order of entries is the order in which credits were
// raised.
struct Credit {
    game::ResItem* item;
    int count;
    float delay;  // -1 for an immediate credit
};

class StandIn : public game::AGameSystem {
public:
    game::ResCollectorComponent collector;
    // Lookups use operator[], so merely asking about an item adds it with a count of zero; code
    // that walks the map has to skip such entries.
    std::map<game::ResItem*, int> held;
    // Lowered by immediate credits only. Delayed credits and payments leave it as it is, so a test
    // that wants a full collector sets it directly.
    int room = 1000;
    std::vector<Credit> credits;
    std::vector<std::vector<game::ResCount>> shown, pile;
    // The pairs hold (batch, total) for a multiple display and (consumed, produced) for a
    // conversion quest, in the argument order of the events.
    std::vector<std::pair<std::vector<game::ResCount>, std::vector<game::ResCount>>> shownMultiple, quests;
    game::ResKeeperComponent keeper;
    // When false, the keeper link is left untouched, which lets a test play a converter that finds
    // no pile.
    bool pileFound = true;

    void SetupEvents() override {
        game::GameEvent& e = *gameEvent;
        e.GetCollectorResCount = [this](game::ResCollectorComponent*, game::ResItem* item) { return held[item]; };
        e.DoesCollectorHaveItems = [this](game::ResCollectorComponent*, const std::vector<game::ResCount>& list) {
            // An empty list passes, since no entry can fail.
            for (const auto& c : list)
                if (held[c.item] < c.count) return false;
            return true;
        };
        // The first carried item other than the value item worth at least n of it, asked for n.
        e.GetCollectorResItemWithValue = [this](game::ResCollectorComponent*, game::ResCount value) {
            // For a price of 10 money with one gem held, the gem is worth 10, so the answer is
            // (gem, 10): the count repeats the price and is not a number of gems. The map is
            // ordered by pointer, so with several suitable items the pick does not follow their
            // names.
            for (auto& [item, n] : held)
                if (n > 0 && item != value.item && item->GetResValue(value.item) >= value.count)
                    return game::ResCount(item, value.count);
            return game::ResCount();
        };
        e.GetRemainingCapacity = [this](game::ResCollectorComponent*) { return room; };
        e.OnIncreaseCollectorItem = [this](game::ResCollectorComponent*, game::ResItem* item, int n) {
            held[item] += n;
            room -= n;
            credits.push_back({item, n, -1.0f});
        };
        // Only logged: `held` and `room` do not change, so a test reads delayed credits from
        // `credits`.
        e.OnIncreaseCollectorItemWithDelay = [this](game::ResCollectorComponent*, game::ResItem* item, int n, float d) {
            credits.push_back({item, n, d});
        };
        e.OnDecreaseCollectorItems = [this](game::ResCollectorComponent*, const std::vector<game::ResCount>& list) {
            // Clamped at zero: taking 5 from 2 leaves 0, not -3.
            for (const auto& c : list) held[c.item] = std::max(0, held[c.item] - c.count);
        };
        e.OnResConverterSpawnDisplayModels = [this](game::ResConverterSpawnerComponent*,
                                                    const std::vector<game::ResCount>& out) { shown.push_back(out); };
        e.OnResConverterSpawnMultipleDisplayModels = [this](game::ResConverterSpawnerComponent*,
                                                            const std::vector<game::ResCount>& batch,
                                                            const std::vector<game::ResCount>& total) {
            shownMultiple.emplace_back(batch, total);
        };
        e.OnReevaluateResConverterToKeeper = [this](game::ResConverterToKeeperComponent* link) {
            if (pileFound) link->resKeeper = &keeper;
        };
        e.OnIncreaseKeeperItemsFromPos = [this](game::ResKeeperComponent*, const std::vector<game::ResCount>& items, bool,
                                                const std::vector<engine::Transform*>&) { pile.push_back(items); };
        e.OnQuest_ResConverted += [this](const std::vector<game::ResCount>& in, const std::vector<game::ResCount>& out) {
            quests.emplace_back(in, out);
        };
    }
};

struct Extras {
    bool spawner = false;
    bool keeper = false;
};

class ConverterFixture : public zx::test::EngineFixture, public zx::test::TestAssets {
protected:
    // The component definitions must be in place before Start creates systems, and the items must
    // exist before the list that names them.
    void SetUp() override {
        game::ECSDefinition::InitVariables();
        game::registry::InitECSDefinition();
        a = Item("a");
        b = Item("b");
        money = Item("money");
        gem = Item("gem");
        gem->resValues = {game::ResRuntime(money, 10)};
        list = Asset<game::ResItemList>("list");
        list->resItems = {a, b, money, gem};
        Start();
    }
    // The systems go first, while the scene they work on still exists; `standIn` and `bus` dangle
    // from here on.
    void TearDown() override {
        master.reset();
        EngineFixture::TearDown();
    }


    void Start(bool reload = false) {
        BootOrReload(reload);
        std::vector<std::unique_ptr<game::AGameSystem>> systems;
        // Must stay the first system, because the unchecked cast below takes systems[0] as the
        // StandIn.
        systems.push_back(std::make_unique<StandIn>());
        systems.push_back(std::make_unique<game::ResConverterSystem>());
        master = zx::test::StartSystems(std::move(systems), *save);
        standIn = static_cast<StandIn*>(master->systems[0].get());
        bus = master->gameEvent.get();
    }

    // Save, write the file text, read it back into a new tree and start again on it.
    void Reload() {
        zx::test::StopThroughTheFile(master, save);
        Start(true);
    }

    // The record is moved to the heap, so the caller's copy is not the live one; tests must use
    // the returned pointer. The optional parts join the holder before ToEntity, so the entity is
    // complete when it is announced on the bus.
    game::ResConverterComponent* Make(game::ResConverterComponent record, Extras extras = {}) {
        engine::GameObject& go = activeScene().CreateGameObject("Converter");
        auto& holder = go.AddComponent<game::EntityComponent>();
        // Overwrites whatever list the record carried, so recipes need not set one.
        record.resItemList = list;
        holder.components.emplace_back(std::make_unique<game::ResConverterComponent>(std::move(record)));
        if (extras.spawner) holder.components.emplace_back(std::make_unique<game::ResConverterSpawnerComponent>());
        if (extras.keeper) holder.components.emplace_back(std::make_unique<game::ResConverterToKeeperComponent>());
        game::Entity* e = holder.ToEntity();
        bus->OnInitializeEntity(e);
        return e->GetComponent<game::ResConverterComponent>();
    }
    // The converter starts active, and `period` is its base duration per conversion; fields not
    // set here keep the component's defaults.
    static game::ResConverterComponent Recipe(game::ResConverterFromProcessor::FromMode from,
                                              std::vector<game::ResRuntime> in,
                                              game::ResConverterToProcessor::ToMode to,
                                              std::vector<game::ResRuntime> out, float period = 1.0f) {
        game::ResConverterComponent r;
        r.fromMode = from;
        r.fromItems = std::move(in);
        r.toMode = to;
        r.toItems = std::move(out);
        r.baseConvertDuration = period;
        r.isInitiallyActive = true;
        return r;
    }

    // One payment as the payment point makes it: ask, take from the player, queue.
    bool Pay(game::ResConverterComponent* c) {
        std::vector<game::ResCount> payment;
        // Fills `payment` with what is to be taken. On refusal the function leaves before anything
        // is deducted or queued; otherwise the same list serves both steps, so the two amounts
        // agree.
        if (!c->fromProcessor->CanCollectorPay(&standIn->collector, bus, payment)) return false;
        bus->OnDecreaseCollectorItems(&standIn->collector, payment);
        c->fromProcessor->IncreaseUnconvertedCount(payment);
        return true;
    }
    // Adding 0.5 rounds to the nearest frame, so a quotient just under a whole number does not
    // lose one: 1.0 s gives 20 frames, 0.12 s gives 2.
    void Seconds(float s) { Step(static_cast<int>(s / 0.05f + 0.5f), 0.05f); }
    // An item with no entry counts as 0, so a test cannot tell it from an entry of zero.
    int Stored(game::ResConverterComponent* c, game::ResItem* item) {
        for (const auto& r : c->toProcessor->GetConverted())
            if (r.item == item) return r.count;
        return 0;
    }

    game::ResItem *a = nullptr, *b = nullptr, *money = nullptr, *gem = nullptr;  // one gem is worth 10 money
    game::ResItemList* list = nullptr;
    // Declared before `master` so that, with members destroyed in reverse order, it outlives the
    // systems started on it.
    std::unique_ptr<game::SaveData> save = std::make_unique<game::SaveData>();
    std::unique_ptr<game::MasterSystem> master;
    StandIn* standIn = nullptr;
    game::GameEvent* bus = nullptr;
};

using FM = game::ResConverterFromProcessor::FromMode;
using TM = game::ResConverterToProcessor::ToMode;
// Lets a recipe combine output modes, as in `TM::X | TM::Y`, by joining the bits of both values.
inline TM operator|(TM x, TM y) { return static_cast<TM>(static_cast<int>(x) | static_cast<int>(y)); }

}  // namespace convtest
