// Tweens and reactive timers in steady state: 1,000 running tweens (values, sequences) and 100
// periodic timers feeding subjects, advanced by whole frames. Heap allocations are counted by
// replacing the global allocation functions and reported per frame.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/rx/Rx.h"
#include "engine/tween/Tween.h"

namespace {
// Raised by every call that reaches the replaced operator new and never reset. The benchmarks load
// it before and after a step and add up the difference, so allocations made during set-up stay out
// of the result. It is atomic because the replaced operators serve all threads of the process.
std::atomic<std::uint64_t> g_allocations{0};
}  // namespace

// Kept out of line: inlined, g++ would pair the free() with a new-expression and warn.
[[gnu::noinline]] void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    // A request for zero bytes still asks for one, because malloc(0) may return null, which here
    // would be taken for exhausted memory and throw.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// Forwards to the single-object form, so an array allocation is counted once and takes its memory
// from malloc too, which lets every delete below end in free().
[[gnu::noinline]] void* operator new[](std::size_t size) { return operator new(size); }
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace engine;

// The tweens keep raw pointers to the vectors' elements, and some callbacks capture this, so the
// vectors must not be resized and the World must not be copied or moved once built. The element
// counts give the load: 700 + 200 + 100 tweens and 100 subjects.
struct World {
    Runtime runtime;
    std::vector<float> floats = std::vector<float>(700);
    std::vector<Vector3> vectors = std::vector<Vector3>(200);
    std::vector<Color> colours = std::vector<Color>(100);
    std::vector<Subject<std::int64_t>> subjects = std::vector<Subject<std::int64_t>>(100);
    std::int64_t sink = 0;
    CompositeDisposable subscriptions;

    World() {
        for (std::size_t i = 0; i < floats.size(); ++i) {
            float* f = &floats[i];
            // Targets, durations and eases vary with the index so that the loops don't all turn on
            // the same frame. Index 60 runs to 5.0 (60 % 7 = 4) in 0.6 s with ease 30 (60 % 31 =
            // 29).
            Tweens::To([f] { return *f; }, [f](float v) { *f = v; }, 1.0f + static_cast<float>(i % 7), 0.5f + 0.01f * static_cast<float>(i % 50))
                .SetEase(static_cast<Ease>(1 + i % 31))
                .SetLoops(-1, LoopType::Yoyo);
        }
        // 200 vector tweens in 50 sequences of four (two appended, one joined, one inserted).
        for (std::size_t i = 0; i < vectors.size(); i += 4) {
            Sequence s = Tweens::CreateSequence();
            for (std::size_t k = 0; k < 4; ++k) {
                // i + k stays inside the vector only while its size is a multiple of four, as 200
                // is.
                Vector3* v = &vectors[i + k];
                Tween t = Tweens::To([v] { return *v; }, [v](Vector3 x) { *v = x; }, Vector3(1, 2, 3), 0.4f)
                              .SetEase(Ease::OutBack);
                if (k == 2) {
                    s.Join(t);
                } else if (k == 3) {
                    s.Insert(0.1f, t);
                } else {
                    s.Append(t);
                }
            }
            s.AppendCallback([this] { ++sink; }).SetLoops(-1, LoopType::Yoyo);
        }
        for (std::size_t i = 0; i < colours.size(); ++i) {
            Color* c = &colours[i];
            Tweens::To([c] { return *c; }, [c](Color x) { *c = x; }, Color::white(), 0.75f).SetLoops(-1, LoopType::Restart);
        }
        for (std::size_t i = 0; i < subjects.size(); ++i) {
            Subject<std::int64_t>& s = subjects[i];
            s.AsObservable().Where([](std::int64_t n) { return n % 2 == 0; }).Subscribe([this](const std::int64_t& n) { sink += n; }).AddTo(subscriptions);
            // The periods run from 0.05 s to 0.149 s. The lambda captures a copy of the subject,
            // although s is a reference, so the ticks reach the subscription above only if copies
            // share their observers.
            Observables::Interval(0.05 + 0.001 * static_cast<double>(i))
                .Subscribe([s](const std::int64_t& n) { s.OnNext(n); })
                .AddTo(subscriptions);
        }
        // These 120 frames make 2 s: the longest float tween, at 0.99 s, has gone there and back
        // by 1.98 s, and the slowest timer has had time for 13 ticks. Buffers that grow on first
        // use should thus have grown before anything is measured.
        for (int i = 0; i < 120; ++i) runtime.Frame(1.0f / 60.0f);  // every loop and timer has cycled
    }
};

void BM_Frame1000Tweens100Timers(benchmark::State& state) {
    World world;
    std::uint64_t allocations = 0, frames = 0;
    for (auto _ : state) {
        std::uint64_t before = g_allocations.load(std::memory_order_relaxed);
        world.runtime.Frame(1.0f / 60.0f);
        // Only the frame lies between the two loads, so the benchmark loop's own work isn't
        // counted.
        allocations += g_allocations.load(std::memory_order_relaxed) - before;
        ++frames;
    }
    benchmark::DoNotOptimize(world.sink);
    state.counters["tweens"] = Tweens::ActiveCount();
    state.counters["timers"] = TimerScheduler::PendingCount();
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}
BENCHMARK(BM_Frame1000Tweens100Timers);

// Creating 1,000 short tweens from a warm pool and running them to their end.
void BM_Create1000PooledTweens(benchmark::State& state) {
    Runtime runtime;
    std::vector<float> values(1000);
    // One wave starts a tween per value and runs five frames, about 0.083 s, which outlasts the
    // 0.05 s tweens, so they have ended before the next wave starts.
    auto wave = [&] {
        for (float& v : values) {
            float* f = &v;
            Tweens::To([f] { return *f; }, [f](float x) { *f = x; }, 1.0f, 0.05f).SetEase(Ease::OutQuad);
        }
        for (int i = 0; i < 5; ++i) runtime.Frame(1.0f / 60.0f);
    };
    wave();  // fills the pool
    std::uint64_t allocations = 0, waves = 0;
    for (auto _ : state) {
        std::uint64_t before = g_allocations.load(std::memory_order_relaxed);
        wave();
        allocations += g_allocations.load(std::memory_order_relaxed) - before;
        ++waves;
    }
    state.counters["pooled"] = Tweens::PooledCount();
    // A wave makes exactly 1,000 tweens, so allocations per wave are allocations per 1,000 tweens,
    // those of its five frames included.
    state.counters["allocs_per_1000"] = static_cast<double>(allocations) / static_cast<double>(waves);
}
BENCHMARK(BM_Create1000PooledTweens);

}  // namespace
