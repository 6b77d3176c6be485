// Whole frames of the shipped game: the base scene with the first map and every system of the
// creation list running, against a frame of an empty scene measured in the same run; the frame
// that auto-saves against a normal one; and one minute of simulated play on the demo touch script.
#include <time.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/HeapCounterHooks.h"
#include "support/ShippedGame.h"
#include "support/SteadyFrames.h"
#include "engine/core/Debug.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Workers.h"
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

// The shipped first map after start-up and a settling minute; no frame of the next minute, which
// holds six auto-saves and the idle speech lines, may allocate on the main thread.
void BM_ShippedFirstMapFrame(benchmark::State& state) {
    zx::test::ShippedGame game(zx::test::FreshDataDir("zx_bench_frame"));
    if (!game.RunUntilStarted()) {
        state.SkipWithError("the host did not start");
        return;
    }
    game.Run(60.0f);
    if (const zx::test::FrameAllocations a = zx::test::CountFrameAllocations(game, 3600); a.total != 0) {
        state.SkipWithError(("frames allocated: " + a.Describe()).c_str());
        return;
    }
    for (auto _ : state) game.Frame();
    state.counters["systems"] = static_cast<double>(game.Host()->MasterSystem()->systems.size());
}
BENCHMARK(BM_ShippedFirstMapFrame);

double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

// The frame that auto-saves against the frame before it, on the main thread (wall and thread CPU,
// medians). Every iteration starts with no save work left from the previous one.
void BM_AutoSaveFrame(benchmark::State& state) {
    zx::test::ShippedGame game(zx::test::FreshDataDir("zx_bench_autosave"));
    if (!game.RunUntilStarted()) {
        state.SkipWithError("the host did not start");
        return;
    }
    game.Run(60.0f);
    game::GameManager* host = game.Host();
    std::vector<double> normalWall, normalCpu, saveWall, saveCpu;
    for (auto _ : state) {
        engine::Workers::WaitIdle(std::chrono::seconds(10));
        for (int i = 0; i < 30; ++i) game.Frame();
        auto timed = [&](std::vector<double>& wall, std::vector<double>& cpu) {
            const auto start = std::chrono::steady_clock::now();
            const double cpuStart = ThreadSeconds();
            game.Frame();
            cpu.push_back(ThreadSeconds() - cpuStart);
            wall.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        };
        host->autoSaveCooldown = game::GameManager::AUTO_SAVE_EVERY;
        timed(normalWall, normalCpu);
        host->autoSaveCooldown = 0.0f;
        timed(saveWall, saveCpu);
        state.SetIterationTime(saveWall.back());
    }
    state.counters["normal_wall_us"] = Median(normalWall) * 1e6;
    state.counters["normal_cpu_us"] = Median(normalCpu) * 1e6;
    state.counters["save_wall_us"] = Median(saveWall) * 1e6;
    state.counters["save_cpu_us"] = Median(saveCpu) * 1e6;
    state.counters["wall_ratio"] = Median(saveWall) / Median(normalWall);
    state.counters["cpu_ratio"] = Median(saveCpu) / Median(normalCpu);
}
BENCHMARK(BM_AutoSaveFrame)->UseManualTime()->Iterations(200)->Unit(benchmark::kMicrosecond);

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
