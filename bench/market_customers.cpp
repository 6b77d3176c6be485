// A frame of the Market with 30 customers walking across it to the shelves (brains looking for
// goods, movers on their agents round the shelves, animators), as a ratio to a frame of the
// shipped first map measured in the same run; and that a minute of it allocates nothing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "support/HeapCounterHooks.h"
#include "support/ShippedGame.h"
#include "engine/core/Debug.h"
#include "engine/runtime/Workers.h"
#include "engine/scene/SceneManager.h"
#include "game/framework/EntityManager.h"
#include "game/framework/GameEvent.h"
#include "game/framework/MasterSystem.h"
#include "game/host/GameManager.h"
#include "game/machines/CharacterBrainComponent_Customer.h"
#include "game/machines/CharacterBrainState_Customer.h"
#include "game/machines/CharacterSpawnerComponent.h"

namespace {

constexpr int kCustomers = 30;
constexpr int kTimedFrames = 600;
// Steady play counted for allocations: a minute, every frame.
constexpr int kCountedFrames = 60 * 60;
// The walk from the far corner to the shelves takes about 4 s; each round starts there again.
constexpr int kRoundFrames = 4 * 60;

double MedianFrameSeconds(zx::test::ShippedGame& game, int frames) {
    std::vector<double> t;
    t.reserve(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        const auto start = std::chrono::steady_clock::now();
        game.Frame();
        t.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}

int CustomersInPlay(zx::test::ShippedGame& game) {
    return game.Host()->MasterSystem()->entityManager->GetEntityNumbers<game::CharacterBrainComponentGroup_Customer>();
}

// Back to the far corner, spread out, and still shopping for as long as the benchmark runs; the
// count of customers placed.
int StartRound(zx::test::ShippedGame& game) {
    using game::CharacterBrainState_Customer::State_Shopping;
    int placed = 0;
    game.Host()->MasterSystem()->entityManager->Foreach<game::CharacterBrainComponentGroup_Customer>(
        [&placed](game::CharacterBrainComponentGroup_Customer& g) {
            if (auto* shopping = dynamic_cast<State_Shopping*>(g.data1->currentState.get()))
                shopping->shoppingCooldown = 1000.0f;
            g.entity->transform->set_position({17.0f - 0.4f * static_cast<float>(placed % 10), 0.0f,
                                               17.0f - 1.2f * static_cast<float>(placed / 10)});
            ++placed;
        });
    return placed;
}

void BM_MarketWithWalkingCustomersFrame(benchmark::State& state) {
    const int customers = static_cast<int>(state.range(0));
    double firstMap = 0.0;
    {
        zx::test::ShippedGame game(zx::test::FreshDataDir("zx_bench_market_base"));
        if (!game.RunUntilStarted()) {
            state.SkipWithError("the host did not start");
            return;
        }
        game.Run(60.0f);
        firstMap = MedianFrameSeconds(game, kTimedFrames);
    }

    // The demo tour reaches the Market and the game is saved there; started again on that save,
    // with no touches, the hero stands at the Market's entrance.
    const std::filesystem::path dir = zx::test::FreshDataDir("zx_bench_market");
    {
        zx::test::ShippedGame tour(dir, "content/demo/touches.json");
        for (int f = 0; f < 60 * 200 && !engine::SceneManager::GetSceneByName("Market"); ++f) tour.Frame();
        tour.Run(1.0f);
        if (!tour.Started() || !engine::SceneManager::GetSceneByName("Market")) {
            state.SkipWithError("the tour did not reach the Market");
            return;
        }
        tour.Host()->OnApplicationFocus(false);
        engine::Workers::WaitIdle(std::chrono::seconds(5));
    }
    zx::test::ShippedGame game(dir);
    if (!game.RunUntilStarted() || !engine::SceneManager::GetSceneByName("Market")) {
        state.SkipWithError("the saved game did not restart in the Market");
        return;
    }
    game.Run(1.0f);
    game::GameEvent& bus = *game.Bus();
    game::CharacterSpawnerComponent* spawner = bus.GetCharacterSpawner("market_customers");
    if (!spawner || spawner->spawnProperties.empty()) {
        state.SkipWithError("no customer spawner in the Market");
        return;
    }
    // Rounds of the walk from the far corner round the stall to the shelves, where every customer
    // looks for goods every 1.5 s; the shelves hold none of what they ask for, so they wait there
    // looking until the next round. The first three rounds find the paths and size every buffer
    // (the foot-step effects' particles, the physics pairs, the first auto-save's) for good.
    for (int i = 0; i < customers; ++i) {
        bus.OnSpawnSpecificCharacter(spawner, spawner->spawnProperties[0].Prefab());
    }
    for (int round = 0; round < 3; ++round) {
        if (StartRound(game) != customers) {
            state.SkipWithError("the customers did not all enter play");
            return;
        }
        for (int f = 0; f < kRoundFrames; ++f) game.Frame();
    }
    std::size_t allocations = 0;
    int allocatingFrames = 0;
    for (int f = 0; f < kCountedFrames; ++f) {
        if (f % kRoundFrames == 0) StartRound(game);
        zx::test::HeapCounter counter;
        game.Frame();
        allocations += counter.Count();
        allocatingFrames += counter.Count() != 0;
    }
    if (CustomersInPlay(game) != customers) {
        state.SkipWithError("customers left during the counted minute");
        return;
    }
    if (allocations != 0) {
        state.SkipWithError(("a minute of the Market allocated: " + std::to_string(allocations) +
                             " allocations in " + std::to_string(allocatingFrames) + " of " +
                             std::to_string(kCountedFrames) + " frames")
                                .c_str());
        return;
    }
    StartRound(game);
    const double market = MedianFrameSeconds(game, kRoundFrames);
    StartRound(game);
    for (auto _ : state) {
        game.Frame();
        if (CustomersInPlay(game) < customers) {
            state.PauseTiming();
            state.SkipWithError("customers left during the measurement");
            state.ResumeTiming();
            break;
        }
    }
    state.counters["customers"] = customers;
    state.counters["first_map_frame_us"] = firstMap * 1e6;
    state.counters["market_frame_us"] = market * 1e6;
    state.counters["ratio_to_first_map"] = market / firstMap;
}
// With no customers for the Market's own cost, and with 30.
BENCHMARK(BM_MarketWithWalkingCustomersFrame)->Arg(0)->Arg(kCustomers)->Iterations(90);

const bool kQuietLog = [] {
    engine::Debug::SetConsoleLevel(engine::Debug::Level::Error);
    return true;
}();

}  // namespace
