// A simulated hour of play: the demo tour from a fresh save, again and again in one process, with
// the resident memory sampled after each loop. Once the first loop has filled the pools, caches and
// asset tables, memory must stay flat; the run fails when a later loop grows it by more than
// the budget.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/runtime/DateTime.h"
#include "support/ShippedGame.h"

namespace {

constexpr float kTour = 250.0f;
constexpr float kHour = 3600.0f;
// Growth allowed from the end of the second loop to the end of the last, in kilobytes: well
// under what one loop's objects take, so a leak of anything per loop shows.
constexpr double kBudgetKb = 1024.0;

double ResidentKb() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / 1024.0;
}

void BM_SoakHourOfTours(benchmark::State& state) {
    const int loops = static_cast<int>(kHour / kTour + 0.999f);
    std::vector<double> rss;
    for (auto _ : state) {
        rss.clear();
        for (int loop = 0; loop < loops; ++loop) {
            // Each loop starts from the same device time, so it plays the same tour.
            engine::DeviceClock::SetLocal(engine::DateTime(2026, 12, 29, 10, 0, 0));
            const std::filesystem::path data = zx::test::FreshDataDir("zx_bench_soak");
            {
                zx::test::ShippedGame game(data, "content/demo/touches.json");
                game.Run(kTour);
            }
            std::filesystem::remove_all(data);
            rss.push_back(ResidentKb());
        }
    }
    engine::DeviceClock::ResetToSystem();
    state.counters["loops"] = static_cast<double>(rss.size());
    state.counters["rss_first_kb"] = rss.front();
    state.counters["rss_second_kb"] = rss[1];
    state.counters["rss_last_kb"] = rss.back();
    const double growth = rss.back() - rss[1];
    state.counters["growth_after_first_kb"] = growth;
    std::string samples;
    for (double kb : rss) samples += (samples.empty() ? "" : ",") + std::to_string(static_cast<long>(kb));
    state.SetLabel("rss_kb=" + samples);
    if (growth > kBudgetKb)
        state.SkipWithError(("resident memory grew by " + std::to_string(growth) + " kB after the first loop").c_str());
}
BENCHMARK(BM_SoakHourOfTours)->Iterations(1)->Unit(benchmark::kMillisecond);

// The auto-saves' log lines would bury the report.
const bool kQuietLog = [] {
    engine::Debug::SetConsoleLevel(engine::Debug::Level::Error);
    return true;
}();

}  // namespace
