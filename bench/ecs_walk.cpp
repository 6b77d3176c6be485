/*
 * Times the same update, position += speed * dt, in four ways: two walks over the entity manager's
 * groups, a loop over record pointers and a loop over record copies. Each benchmark first builds a
 * World, whose constructor sets up the definitions, creates the manager and announces every entity
 * on the bus, all outside the timed loop. The item counts use the entities left in play, so the
 * four rates compare per entity.
 */
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/framework/ComponentGroup.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/EntityManager.h"
#include "game/framework/GameEvent.h"

namespace {

struct WalkMoverComponent : game::IComponent {
    float position = 0.0f;
    float speed = 1.0f;
};
class WalkMoverComponentGroup : public game::ComponentGroup1<WalkMoverComponentGroup, WalkMoverComponent> {};
ZX_REGISTER(WalkMoverComponent, ZX_BASES(game::IComponent), position, speed);

// N entities in play; with `freedEvery` > 0 every such entity is taken out again, so the walk
// also skips free groups.
struct World {
    explicit World(int count, int freedEvery) {
        // Function statics: both tables are built once and outlive every World, while the two
        // ECSDefinition calls below run again for each one.
        static const std::array records{game::RecordClassOf<WalkMoverComponent>("WalkMoverComponent")};
        static const std::array groups{game::GroupClassOf<WalkMoverComponentGroup>("WalkMoverComponentGroup")};
        game::ECSDefinition::InitVariables();
        game::ECSDefinition::Init(records, groups);
        manager = std::make_unique<game::EntityManager>(bus);
        for (int i = 0; i < count; ++i) {
            objects.push_back(std::make_unique<engine::GameObject>("mover"));
            auto& holder = objects.back()->AddComponent<game::EntityComponent>();
            auto record = std::make_unique<WalkMoverComponent>();
            record->speed = 1.0f + static_cast<float>(i % 7);
            // The move leaves record null, so the loop reads the component back through the entity
            // from here on.
            holder.components.emplace_back(std::move(record));
            game::Entity* e = holder.ToEntity();
            bus.OnInitializeEntity(e);
            // Testing freedEvery first avoids a modulo by zero. With 4096 and 4, entities 0, 4, 8
            // and so on are taken out: 1024 go and 3072 stay.
            if (freedEvery > 0 && i % freedEvery == 0) {
                // Only play ends here; the GameObject stays in objects until the World is
                // destroyed.
                bus.OnUninitializeEntity(e);
            } else {
                // plain takes a copy, so later writes through the manager do not reach it; same
                // keeps the address of the entity's own component.
                plain.push_back(*e->GetComponent<WalkMoverComponent>());
                same.push_back(e->GetComponent<WalkMoverComponent>());
            }
        }
    }
    // Members are destroyed in reverse order, so the objects go before the manager, and the bus
    // the manager was built on goes last.
    game::GameEvent bus;
    std::unique_ptr<game::EntityManager> manager;
    std::vector<std::unique_ptr<engine::GameObject>> objects;
    std::vector<WalkMoverComponent> plain;
    std::vector<WalkMoverComponent*> same;
};

constexpr float kDt = 0.016f;

void BM_ChunkWalk(benchmark::State& state) {
    World world(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        // kDt travels through Foreach as an extra argument and arrives as dt; the next benchmark
        // uses the constant inside the lambda instead.
        world.manager->Foreach<WalkMoverComponentGroup>(
            [](WalkMoverComponentGroup& g, float dt) { g.data1->position += g.data1->speed * dt; }, kDt);
        // Makes the compiler treat the written positions as observed, so the updates cannot be
        // dropped.
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(world.same.size()));
}

void BM_ChunkWalkFixedCount(benchmark::State& state) {
    World world(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        world.manager->Foreach<WalkMoverComponentGroup>(
            [](WalkMoverComponentGroup& g) { g.data1->position += g.data1->speed * kDt; });
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(world.same.size()));
}

// The same records held by pointer, as a system keeping its own list would.
void BM_PlainLoopSameRecords(benchmark::State& state) {
    World world(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        for (WalkMoverComponent* r : world.same) r->position += r->speed * kDt;
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(world.same.size()));
}

// Copies of the records stored by value: the contiguous lower bound.
void BM_PlainLoopRecordValues(benchmark::State& state) {
    World world(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        for (WalkMoverComponent& r : world.plain) r.position += r.speed * kDt;
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(world.plain.size()));
}

// Each pair is count and freedEvery; 0 frees none.
void Sizes(benchmark::internal::Benchmark* b) {
    b->Args({256, 0})->Args({4096, 0})->Args({4096, 4});
}

BENCHMARK(BM_ChunkWalk)->Apply(Sizes);
BENCHMARK(BM_ChunkWalkFixedCount)->Apply(Sizes);
BENCHMARK(BM_PlainLoopSameRecords)->Apply(Sizes);
BENCHMARK(BM_PlainLoopRecordValues)->Apply(Sizes);

}  // namespace
