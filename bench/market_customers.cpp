// A frame of the Market with 30 customers walking across it (brains, movers on their agents round
// the shelves, animators), as a ratio to a frame of the shipped first map measured in the same
// run; and whether a frame of the walking allocates.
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
#include "game/machines/CharacterSpawnerComponent.h"

namespace {

constexpr int kCustomers = 30;
constexpr int kTimedFrames = 600;
// Frames counted for allocations and then timed; the walk home lasts about 10 s.
constexpr int kCountedFrames = 90;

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
    // From the far corner, spread out; with no shop to look in they walk home across the Market,
    // the whole way round the shelves and the stall.
    for (int i = 0; i < customers; ++i) {
        bus.OnSpawnSpecificCharacter(spawner, spawner->spawnProperties[0].Prefab());
    }
    int placed = 0;
    game.Host()->MasterSystem()->entityManager->Foreach<game::CharacterBrainComponentGroup_Customer>(
        [&placed](game::CharacterBrainComponentGroup_Customer& g) {
            g.data1->locationTagShop = nullptr;
            g.entity->transform->set_position({17.0f - 0.4f * static_cast<float>(placed % 10),
                                               0.0f, 17.0f - 1.2f * static_cast<float>(placed / 10)});
            ++placed;
        });
    if (placed != customers) {
        state.SkipWithError("the customers did not all enter play");
        return;
    }
    // Past the first look (2 s) every customer is on its way home; by then its path is found and
    // both foot-step effects have played once, which sizes their particle buffers for good.
    game.Run(3.7f);
    if (CustomersInPlay(game) != customers) {
        state.SkipWithError("customers left before the measurement");
        return;
    }
    std::size_t allocations = 0;
    int allocatingFrames = 0;
    for (int f = 0; f < kCountedFrames; ++f) {
        zx::test::HeapCounter counter;
        game.Frame();
        allocations += counter.Count();
        allocatingFrames += counter.Count() != 0;
    }
    const double market = MedianFrameSeconds(game, kCountedFrames);
    for (auto _ : state) {
        game.Frame();
        if (CustomersInPlay(game) < customers) {
            state.PauseTiming();
            state.SkipWithError("customers reached home during the measurement");
            state.ResumeTiming();
            break;
        }
    }
    state.counters["customers"] = customers;
    state.counters["first_map_frame_us"] = firstMap * 1e6;
    state.counters["market_frame_us"] = market * 1e6;
    state.counters["ratio_to_first_map"] = market / firstMap;
    state.counters["allocations_in_90_frames"] = static_cast<double>(allocations);
    state.counters["allocating_frames"] = allocatingFrames;
}
// With no customers for the Market's own cost, and with 30.
BENCHMARK(BM_MarketWithWalkingCustomersFrame)->Arg(0)->Arg(kCustomers)->Iterations(90);

const bool kQuietLog = [] {
    engine::Debug::SetConsoleLevel(engine::Debug::Level::Error);
    return true;
}();

}  // namespace
