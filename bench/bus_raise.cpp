#include <benchmark/benchmark.h>

#include <functional>

#include "engine/core/Delegate.h"

// Outside the anonymous namespace: with the whole hierarchy visible to one translation unit the
// compiler would know the only override and call it directly.
namespace bench {

struct TickListener {
    virtual ~TickListener() = default;
    virtual void OnTick(int dt) = 0;
};

struct System : TickListener {
    long total = 0;
    void OnTick(int dt) override { total += dt; }
    int Scaled(int x) const { return x * 3 + static_cast<int>(total); }
};

// A second override keeps g++ from guessing System::OnTick and inlining it behind a vtable check.
struct Counter : TickListener {
    int calls = 0;
    void OnTick(int) override { ++calls; }
};

}  // namespace bench

namespace {

using bench::System;
using bench::TickListener;
using engine::Bind;
using engine::Delegate;

// The empty asm hides the pointer's value from the optimiser, so that it cannot learn the
// dynamic type (with GCC and Clang alike).
TickListener* Opaque(TickListener* listener) {
    asm volatile("" : "+r"(listener));
    return listener;
}

void BM_StdFunctionCall(benchmark::State& state) {
    System sys;
    std::function<void(int)> f = [&sys](int dt) { sys.OnTick(dt); };
    int dt = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(dt);
        f(dt);
    }
    benchmark::DoNotOptimize(sys.total);
}
BENCHMARK(BM_StdFunctionCall);

void BM_StdFunctionQuery(benchmark::State& state) {
    System sys;
    std::function<int(int)> f = [&sys](int x) { return sys.Scaled(x); };
    int x = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(f(x));
    }
}
BENCHMARK(BM_StdFunctionQuery);

void BM_VirtualCall(benchmark::State& state) {
    System sys;
    TickListener* listener = Opaque(&sys);
    int dt = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(dt);
        listener->OnTick(dt);
    }
    benchmark::DoNotOptimize(sys.total);
}
BENCHMARK(BM_VirtualCall);

void BM_DelegateUnicast(benchmark::State& state) {
    System sys;
    Delegate<void(int)> onTick;
    onTick = Bind<&System::OnTick>(&sys);
    int dt = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(dt);
        onTick(dt);
    }
    benchmark::DoNotOptimize(sys.total);
}
BENCHMARK(BM_DelegateUnicast);

void BM_DelegateUnicastQuery(benchmark::State& state) {
    System sys;
    Delegate<int(int)> getScaled;
    getScaled = Bind<&System::Scaled>(&sys);
    int x = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(getScaled(x));
    }
}
BENCHMARK(BM_DelegateUnicastQuery);

void BM_DelegateMulticast4(benchmark::State& state) {
    System systems[4];
    Delegate<void(int)> onTick;
    for (System& sys : systems) onTick += Bind<&System::OnTick>(&sys);
    int dt = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(dt);
        onTick(dt);
    }
    for (System& sys : systems) benchmark::DoNotOptimize(sys.total);
}
BENCHMARK(BM_DelegateMulticast4);

}  // namespace
