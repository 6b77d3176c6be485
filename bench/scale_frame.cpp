// Whole frames of the first map at the shipped size and with ten and a hundred times its loose
// drops and converters (sets written by tools/make_scale_content.py), each reported as a ratio to
// the shipped frame measured in the same run, with the start-up and the save of each set.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/scene/SceneManager.h"
#include "support/ShippedGame.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

// The content folder of a factor: the shipped one for 1, a generated copy otherwise (written once
// per run); empty when the generator failed.
std::string ContentFor(int factor) {
    if (factor == 1) return ZX_SOURCE_DIR "/content";
    const fs::path dir = fs::temp_directory_path() / ("zx_scale_" + std::to_string(factor) + "-" + std::to_string(::getpid()));
    // Removed when the program ends: the benchmark body runs several times per set.
    struct Made : std::map<int, std::string> {
        ~Made() {
            for (const auto& entry : *this)
                if (!entry.second.empty()) fs::remove_all(entry.second);
        }
    };
    static Made made;
    if (auto it = made.find(factor); it != made.end()) return it->second;
    const std::string command = "python3 '" ZX_SOURCE_DIR "/tools/make_scale_content.py' " + std::to_string(factor) +
                                " '" + dir.string() + "' >/dev/null";
    made[factor] = std::system(command.c_str()) == 0 ? dir.string() : std::string();
    return made[factor];
}

int CountObjects(const engine::GameObject& go) {
    int n = 1;
    for (const auto& child : go.transform().children()) n += CountObjects(*child);
    return n;
}

int ObjectCount() {
    int count = 0;
    for (const auto& scene : engine::SceneManager::loadedScenes())
        for (const auto& root : scene->roots()) count += CountObjects(*root);
    return count;
}

// Microseconds per frame and objects of the shipped set, for the ratios of the larger ones.
struct Shipped {
    double frameUs = 0;
    int objects = 0;
};
Shipped shipped;

void BM_ScaledFirstMapFrame(benchmark::State& state) {
    const int factor = static_cast<int>(state.range(0));
    const std::string content = ContentFor(factor);
    if (content.empty()) {
        state.SkipWithError("the scale content could not be written");
        return;
    }
    // Removed when the program ends (the game saves into it as it is destroyed).
    const fs::path data = zx::test::FreshDataDir("zx_bench_scale_" + std::to_string(factor));
    const Clock::time_point start = Clock::now();
    zx::test::ShippedGame game(data, {}, content);
    if (!game.RunUntilStarted()) {
        state.SkipWithError("the host did not start");
        return;
    }
    const double startup = Seconds(start);
    game.Run(60.0f);
    if (!zx::test::SceneLoaded("Scrapyard")) {
        state.SkipWithError("the first map did not load");
        return;
    }

    // The save: the main thread's part (the tree to text, staged), and until it is on disk.
    std::vector<double> mainPart, durable;
    for (int i = 0; i < 9; ++i) {
        game::SaveManager::WaitForSaves();
        const Clock::time_point at = Clock::now();
        game.Host()->SaveGameData();
        mainPart.push_back(Seconds(at));
        game::SaveManager::WaitForSaves();
        durable.push_back(Seconds(at));
        game.Frame();
    }

    const Clock::time_point loop = Clock::now();
    long frames = 0;
    for (auto _ : state) {
        game.Frame();
        ++frames;
    }
    const double frameUs = Seconds(loop) * 1e6 / static_cast<double>(std::max(1L, frames));
    const int objects = ObjectCount();
    if (factor == 1) shipped = {frameUs, objects};
    state.counters["frame_us"] = frameUs;
    state.counters["objects"] = objects;
    if (shipped.frameUs > 0) {
        state.counters["frame_ratio"] = frameUs / shipped.frameUs;
        state.counters["object_ratio"] = static_cast<double>(objects) / shipped.objects;
        // Flat across the sets when the frame grows linearly with the objects added.
        if (objects > shipped.objects)
            state.counters["us_per_added_object"] = (frameUs - shipped.frameUs) / (objects - shipped.objects);
    }
    state.counters["startup_ms"] = startup * 1e3;
    state.counters["save_main_us"] = Median(mainPart) * 1e6;
    state.counters["save_durable_us"] = Median(durable) * 1e6;
}
// The shipped set first: the others' ratios divide by its frame.
BENCHMARK(BM_ScaledFirstMapFrame)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

// The auto-saves' log lines would bury the report.
const bool kQuietLog = [] {
    engine::Debug::SetConsoleLevel(engine::Debug::Level::Error);
    return true;
}();

}  // namespace
