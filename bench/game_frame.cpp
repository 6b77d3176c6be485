// Whole frames of the shipped game: the base scene with the first map and every system of the
// creation list running, against a frame of an empty scene measured in the same run; and one
// minute of simulated play on the demo touch script.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/HeapCounterHooks.h"
#include "support/ShippedGame.h"
#include "engine/core/Debug.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"

namespace {

constexpr float kFrame = zx::test::ShippedGame::kFrame;

void BM_EmptySceneFrame(benchmark::State& state) {
    engine::Runtime runtime;
    engine::SceneManager::SetBuildList({{"Empty", [](engine::Scene&) {}}});
    engine::SceneManager::LoadImmediately(0, engine::LoadSceneMode::Single);
    for (int i = 0; i < 120; ++i) runtime.Frame(kFrame);
    for (auto _ : state) runtime.Frame(kFrame);
}
BENCHMARK(BM_EmptySceneFrame);

// The shipped first map after start-up and a settling minute; a steady frame must not allocate.
void BM_ShippedFirstMapFrame(benchmark::State& state) {
    zx::test::ShippedGame game(zx::test::FreshDataDir("zx_bench_frame"));
    if (!game.RunUntilStarted()) {
        state.SkipWithError("the host did not start");
        return;
    }
    game.Run(60.0f);
    {
        zx::test::HeapCounter counter;
        game.Run(5.0f);
        if (counter.Count() != 0) {
            state.SkipWithError(("a steady frame allocated: " + std::to_string(counter.Count()) +
                                 " allocations in 300 frames").c_str());
            return;
        }
    }
    for (auto _ : state) game.Frame();
    state.counters["systems"] = static_cast<double>(game.Host()->MasterSystem()->systems.size());
}
BENCHMARK(BM_ShippedFirstMapFrame);

// Start-up and one minute of game time at 60 frames per second with the demo touch script.
void BM_OneMinuteOfPlay(benchmark::State& state) {
    const std::filesystem::path dir = zx::test::FreshDataDir("zx_bench_minute");
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        state.ResumeTiming();
        zx::test::ShippedGame game(dir, "content/demo/touches.json");
        game.Run(60.0f);
    }
}
BENCHMARK(BM_OneMinuteOfPlay)->Unit(benchmark::kMillisecond)->Iterations(5);

// The auto-saves' log lines would bury the report.
const bool kQuietLog = [] {
    engine::Debug::SetConsoleLevel(engine::Debug::Level::Error);
    return true;
}();

}  // namespace
