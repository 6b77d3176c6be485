#pragma once
// Counts what frames of a running game allocate on the main thread, frame by frame, for the checks
// that a steady game allocates nothing (needs support/HeapCounterHooks.h in the program).
#include <cstddef>
#include <string>

#include "support/HeapCounter.h"
#include "support/ShippedGame.h"

namespace zx::test {

struct FrameAllocations {
    std::size_t total = 0;
    int frames = 0;  // frames that allocated at all
    int of = 0;      // frames counted

    std::string Describe() const {
        return std::to_string(total) + " allocations in " + std::to_string(frames) + " of " + std::to_string(of) +
               " frames";
    }
};

// Plays `count` frames, paced as the headless runs are, counting each one's allocations.
inline FrameAllocations CountFrameAllocations(ShippedGame& game, int count) {
    FrameAllocations a;
    a.of = count;
    for (int f = 0; f < count; ++f) {
        HeapCounter counter;
        game.Frame();
        a.total += counter.Count();
        a.frames += counter.Count() != 0;
    }
    return a;
}

}  // namespace zx::test
