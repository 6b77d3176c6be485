/*
 * Measures the life cycle of pooled entities: spawning, initialising and uninitialising them
 * through the bus, and creating brand new ones. The global operator new is replaced by one that
 * counts, so the first two benchmarks can report heap allocations per entity next to their times.
 * Each benchmark builds its own Game, which sets up the runtime, an empty scene, the systems and a
 * prefab. Those two also run a full cycle before they note the allocation count, which keeps
 * first-time growth out of the figure.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "game/framework/EntityComponent.h"
#include "game/framework/MasterSystem.h"
#include "game/framework/PoolSystem.h"
#include "game/machines/BuildingComponent.h"
#include "game/resources/ResDropComponent.h"
#include "game/resources/ResFlyComponent.h"
#include "game/registry/ComponentRegistry.h"
#include "game/world/locations/LocationComponent.h"

namespace {
// Heap allocations made by this program, counted so that the steady state can be shown to be
// free of them.
long long allocations = 0;
}  // namespace

// malloc(0) may return null, which would look like a failure here, so a request for 0 bytes asks
// for 1.
void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// The replacement pair is malloc/free; the compiler cannot see that new above is the matching one.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

// A pooled drop with three records: it joins three chunks on every initialisation.
struct Game {
    // The order matters: definitions and a loaded scene come before the systems, and the bus
    // exists only once the master does. The hooks on the chunks capture this, so a Game must stay
    // where it was built.
    Game() {
        game::registry::InitECSDefinition();
        engine::SceneManager::SetBuildList({{"Bench", [](engine::Scene&) {}}});
        engine::SceneManager::LoadImmediately(0, engine::LoadSceneMode::Single);
        std::vector<std::unique_ptr<game::AGameSystem>> systems;
        systems.push_back(std::make_unique<game::PoolSystem>());
        master = std::make_unique<game::MasterSystem>(std::move(systems));
        bus = master->gameEvent.get();
        engine::GameObject& go = engine::SceneManager::TemplateScene().CreateGameObject("drop");
        prefab = &go.AddComponent<game::EntityComponent>();
        prefab->components.emplace_back(std::make_unique<game::ResDropComponent>());
        prefab->components.emplace_back(std::make_unique<game::ResFlyComponent>());
        prefab->components.emplace_back(std::make_unique<game::LocationComponent>());
        for (auto& chunk : master->entityManager->componentChunks)
            chunk->OnSetupComponent += [this](game::ComponentGroup*) { ++setUps; };
    }
    // First member, so it is alive before the constructor body uses the scene manager and is
    // destroyed after master.
    engine::Runtime runtime;
    std::unique_ptr<game::MasterSystem> master;
    game::GameEvent* bus = nullptr;
    game::EntityComponent* prefab = nullptr;
    long long setUps = 0;
};

void BM_PoolSpawnInitializeUninitialize(benchmark::State& state) {
    Game g;
    const int batch = static_cast<int>(state.range(0));
    std::vector<game::Entity*> live;
    // Reserved up front so that push_back never allocates and adds to the count.
    live.reserve(static_cast<size_t>(batch));
    // Uninitialises only after the whole batch is live, so a batch of 64 needs 64 entities at
    // once, not one reused 64 times.
    auto cycle = [&] {
        for (int i = 0; i < batch; ++i) {
            game::Entity* e = g.bus->OnSpawnEntityFromPool(g.prefab);
            g.bus->OnInitializeEntity(e);
            live.push_back(e);
        }
        for (game::Entity* e : live) g.bus->OnUninitializeEntity(e);
        live.clear();
    };
    cycle();  // warms the pool, the chunks and the scratch buffers
    const long long before = allocations;
    for (auto _ : state) cycle();
    state.counters["allocs_per_entity"] =
        static_cast<double>(allocations - before) / static_cast<double>(state.iterations() * batch);
    // setUps has counted since Game was built, so the warm-up cycle is included, hence the + 1:
    // 1000 iterations of 64 divide by 64064. The allocation count starts after the warm-up and
    // divides by 64000.
    state.counters["setups_per_entity"] =
        static_cast<double>(g.setUps) / static_cast<double>((state.iterations() + 1) * batch);
    state.SetItemsProcessed(state.iterations() * batch);
}

void BM_InitializeUninitialize(benchmark::State& state) {
    Game g;
    // One entity is spawned outside the loop and reused, which leaves the cost of the spawn call
    // out of the result.
    game::Entity* e = g.bus->OnSpawnEntityFromPool(g.prefab);
    g.bus->OnInitializeEntity(e);
    g.bus->OnUninitializeEntity(e);
    const long long before = allocations;
    for (auto _ : state) {
        g.bus->OnInitializeEntity(e);
        g.bus->OnUninitializeEntity(e);
    }
    state.counters["allocs_per_entity"] =
        static_cast<double>(allocations - before) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations());
}

// The first spawn of every instance: instantiation and conversion.
void BM_SpawnBrandNew(benchmark::State& state) {
    Game g;
    std::vector<game::Entity*> made;
    for (auto _ : state) made.push_back(g.bus->OnSpawnEntityBrandNew(g.prefab));
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_PoolSpawnInitializeUninitialize)->Arg(1)->Arg(64);
BENCHMARK(BM_InitializeUninitialize);
// Nothing made here is uninitialised, so entities pile up with every pass; the fixed count bounds
// that and makes runs comparable.
BENCHMARK(BM_SpawnBrandNew)->Iterations(20000);

}  // namespace
