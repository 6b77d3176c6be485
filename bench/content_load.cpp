/*
 * Times how long content takes to load from cold, once for the shipped folder and once for a
 * generated scene of known size. SyntheticContent writes the generated folder as JSON under the
 * temp directory and deletes it when destroyed. The types registered here are the ones its JSON
 * names, so the two must change together. Content is shared global state: both benchmarks set its
 * root, reset it inside every timed pass so that nothing is reused, and reset it again at the end
 * for whichever runs next.
 */
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Content.h"
#include "engine/scene/Scene.h"

namespace bench {

struct BenchCoin : engine::Asset {
    int value = 0;
};
// The JSON finds the type and its fields by these names: {"type": "BenchCoin", "value": 5} fills
// value. Renaming either means editing the strings in SyntheticContent.
ZX_REGISTER(BenchCoin, ZX_BASES(engine::Asset), value);

class BenchProbe : public engine::Behaviour {
public:
    int speed = 0;
    float weight = 0;
    engine::Vector3 offset;
    engine::Ref<engine::GameObject> next;
    BenchCoin* coin = nullptr;
};
ZX_REGISTER(BenchProbe, ZX_BASES(engine::Behaviour), speed, weight, offset, next, coin);

}  // namespace bench

namespace {

namespace fs = std::filesystem;
using namespace engine;

// ofstream doesn't create folders, hence the first step. The stream is a temporary, so the file is
// flushed and closed before the function returns.
void WriteFile(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

// Together these describe 100 * (1 + 9) + 20 * 3 = 1060 objects, the figure to expect in the
// "objects" counter.
constexpr int kRoots = 100;
constexpr int kChildren = 9;
constexpr int kCrates = 20;  // prefab instances of 3 objects each

// 100 roots of 9 children (1000 objects), each child with a probe referring to its next sibling
// and to a data asset, plus 20 instances of a 3-object prefab.
class SyntheticContent {
public:
    SyntheticContent() {
        // The process id keeps two runs at the same time out of each other's folder; the removal
        // clears what an earlier process with the same id left.
        base_ = fs::temp_directory_path() / ("zx-bench-content-" + std::to_string(::getpid()));
        fs::remove_all(base_);
        fs::path root = base_ / "content";
        WriteFile(root / "build.json", R"({"scenes": ["Big"], "settings": {}})");
        WriteFile(root / "assets/coins/gold.json", R"({"type": "BenchCoin", "value": 5})");
        WriteFile(root / "prefabs/bench/crate.json",
                  R"({"name": "Crate", "components": [{"type": "BenchProbe", "next": {"$ref": "Crate/Lid"}}],
                      "children": [{"name": "Lid"}, {"name": "Body", "transform": {"scale": [1, 2, 1]}}]})");
        std::string scene = "{\"objects\": [\n";
        for (int r = 0; r < kRoots; ++r) {
            std::string name = "R" + std::to_string(r);
            scene += "{\"name\": \"" + name + "\", \"transform\": {\"position\": [" + std::to_string(r) +
                     ", 0, 0]}, \"children\": [";
            for (int c = 0; c < kChildren; ++c) {
                // The modulo closes the siblings into a ring: C0 refers to C1, and C8 back to C0.
                // C0 to C7 thus refer to objects that come later in the file.
                scene += "{\"name\": \"C" + std::to_string(c) + "\", \"tag\": \"Item\", \"layer\": 3, " +
                         "\"transform\": {\"position\": [0, " + std::to_string(c) + ", 0], \"rotation\": [0, 45, 0]}, " +
                         "\"components\": [{\"type\": \"BenchProbe\", \"speed\": " + std::to_string(c) +
                         ", \"weight\": 1.5, \"offset\": [1, 2, 3], \"next\": {\"$ref\": \"" + name + "/C" +
                         std::to_string((c + 1) % kChildren) + "\"}, \"coin\": {\"$asset\": \"coins/gold\"}}]}";
                if (c + 1 < kChildren) scene += ", ";
            }
            // The comma is unconditional because the crates follow; with kCrates at 0 it would
            // trail and the JSON would be invalid.
            scene += "]},\n";
        }
        for (int i = 0; i < kCrates; ++i) {
            scene += "{\"prefab\": \"bench/crate\", \"name\": \"Crate" + std::to_string(i) + "\"}";
            scene += i + 1 < kCrates ? ",\n" : "\n";
        }
        scene += "]}\n";
        WriteFile(root / "scenes/Big.json", scene);
    }
    ~SyntheticContent() {
        // The error_code overload reports failure without throwing; an exception leaving a
        // destructor would end the process.
        std::error_code ec;
        fs::remove_all(base_, ec);
    }
    fs::path root() const { return base_ / "content"; }

private:
    fs::path base_;
};

int CountObjects(const GameObject& go) {
    int n = 1;
    for (const auto& c : go.transform().children()) n += CountObjects(*c);
    return n;
}

// Build list, every prefab, every asset and every scene of the shipped content, from cold.
void BM_LoadShippedContent(benchmark::State& state) {
    Runtime runtime;
    Content::SetRoot(fs::path(ZX_SOURCE_DIR) / "content");
    for (auto _ : state) {
        Content::Reset();
        Content::ValidateAll();
    }
    Content::Reset();
}
BENCHMARK(BM_LoadShippedContent)->Unit(benchmark::kMillisecond);

// Reads and builds the synthetic scene from cold (its prefab and asset included), then drops it.
void BM_LoadSyntheticScene(benchmark::State& state) {
    // Declared before the runtime and so destroyed after it: the folder exists for as long as the
    // runtime does.
    SyntheticContent content;
    Runtime runtime;
    Content::SetRoot(content.root());
    int objects = 0;
    for (auto _ : state) {
        Content::Reset();
        // Local to the pass, so tearing the scene down is part of the measured time, as is the
        // counting walk below.
        Scene scene("Big", -1, false);
        Content::BuildScene(scene, "Big");
        objects = 0;
        for (const auto& r : scene.roots()) objects += CountObjects(*r);
        benchmark::DoNotOptimize(objects);
    }
    state.counters["objects"] = objects;
    Content::Reset();
}
BENCHMARK(BM_LoadSyntheticScene)->Unit(benchmark::kMillisecond);

}  // namespace
