/*
 * Measures what a call through the event bus costs, for one handler, several handlers, a handler
 * that returns a value and an event nobody has bound. The one-handler and many-handler cases have
 * a std::function twin that runs the same Handler code, so the difference between the two is the
 * cost of the bus. Each benchmark binds its handlers before the timed loop and passes the made-up
 * pointer from Arg. Sums and results go to DoNotOptimize so that the work can't be dropped as
 * unused.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "game/framework/GameEvent.h"

namespace {

struct Handler {
    std::uintptr_t sum = 0;
    // The + 1 makes a call with a null entity change the sum too.
    void OnEntity(game::Entity* e) { sum += reinterpret_cast<std::uintptr_t>(e) + 1; }
    game::Entity* Spawn(game::EntityComponent* c) { return reinterpret_cast<game::Entity*>(c); }
};

// The low 8 bits of the count times 8 give a multiple of 8 from 0 to 2040; a count of 3 gives
// address 24. No object lives there, so handlers may use the pointer's bits but must not
// dereference it.
game::Entity* Arg(benchmark::State& state) {
    return reinterpret_cast<game::Entity*>(static_cast<std::uintptr_t>(state.iterations() & 0xff) * 8);
}

void BM_UnicastRaise(benchmark::State& state) {
    game::GameEvent bus;
    Handler h;
    bus.OnInitializeEntity = engine::Bind<&Handler::OnEntity>(&h);
    for (auto _ : state) {
        game::Entity* e = Arg(state);
        benchmark::DoNotOptimize(e);
        bus.OnInitializeEntity(e);
    }
    benchmark::DoNotOptimize(h.sum);
}

void BM_UnicastDirectStdFunction(benchmark::State& state) {
    Handler h;
    std::function<void(game::Entity*)> direct = [&h](game::Entity* e) { h.OnEntity(e); };
    // Hides the stored target from the optimiser, which could otherwise see the lambda and inline
    // it into the loop.
    benchmark::DoNotOptimize(direct);
    for (auto _ : state) {
        game::Entity* e = Arg(state);
        benchmark::DoNotOptimize(e);
        direct(e);
    }
    benchmark::DoNotOptimize(h.sum);
}

void BM_UnicastQuery(benchmark::State& state) {
    game::GameEvent bus;
    Handler h;
    bus.OnSpawnEntityFromPool = engine::Bind<&Handler::Spawn>(&h);
    for (auto _ : state) {
        auto* c = reinterpret_cast<game::EntityComponent*>(Arg(state));
        benchmark::DoNotOptimize(c);
        benchmark::DoNotOptimize(bus.OnSpawnEntityFromPool(c));
    }
}

void BM_UnsetRaise(benchmark::State& state) {
    game::GameEvent bus;
    for (auto _ : state) {
        game::Entity* e = Arg(state);
        benchmark::DoNotOptimize(e);
        // Nothing is bound, so only the test runs and the call is skipped: this is the price of
        // guarding an optional event.
        if (bus.OnInitializeEntity) bus.OnInitializeEntity(e);
    }
}

void BM_MulticastRaise(benchmark::State& state) {
    game::GameEvent bus;
    // Sized once, before binding: the bus keeps the address of each element, and a later growth of
    // the vector would leave those addresses dangling.
    std::vector<Handler> handlers(static_cast<size_t>(state.range(0)));
    for (Handler& h : handlers) bus.OnUninitializeEntity += engine::Bind<&Handler::OnEntity>(&h);
    for (auto _ : state) {
        game::Entity* e = Arg(state);
        benchmark::DoNotOptimize(e);
        bus.OnUninitializeEntity(e);
    }
    benchmark::DoNotOptimize(handlers.front().sum);
}

void BM_MulticastDirectStdFunctions(benchmark::State& state) {
    std::vector<Handler> handlers(static_cast<size_t>(state.range(0)));
    std::vector<std::function<void(game::Entity*)>> direct;
    // The lambdas hold references into handlers, so that vector must not grow either; direct
    // itself may, since moving a std::function leaves the captured reference intact.
    for (Handler& h : handlers) direct.emplace_back([&h](game::Entity* e) { h.OnEntity(e); });
    for (auto _ : state) {
        game::Entity* e = Arg(state);
        benchmark::DoNotOptimize(e);
        for (auto& f : direct) f(e);
    }
    benchmark::DoNotOptimize(handlers.front().sum);
}

BENCHMARK(BM_UnicastRaise);
BENCHMARK(BM_UnicastDirectStdFunction);
BENCHMARK(BM_UnicastQuery);
BENCHMARK(BM_UnsetRaise);
BENCHMARK(BM_MulticastRaise)->Arg(4)->Arg(16);
BENCHMARK(BM_MulticastDirectStdFunctions)->Arg(4)->Arg(16);

}  // namespace
