#pragma once
// Counts the heap allocations that operator new makes on this thread while counting is on. The
// counting operator new lives in support/HeapCounterHooks.h, which one source file of the test
// program includes; any other file of that program may include this one.
#include <cstddef>
#include <cstdlib>

namespace zx::test {

inline thread_local bool heapCounting = false;
inline thread_local std::size_t heapAllocations = 0;

// Counts from construction until destruction (or Stop).
class HeapCounter {
public:
    HeapCounter() {
        heapAllocations = 0;
        heapCounting = true;
    }
    ~HeapCounter() { heapCounting = false; }
    HeapCounter(const HeapCounter&) = delete;
    HeapCounter& operator=(const HeapCounter&) = delete;

    void Stop() { heapCounting = false; }
    std::size_t Count() const { return heapAllocations; }
};

inline void* CountedAlloc(std::size_t size) noexcept {
    if (heapCounting) ++heapAllocations;
    return std::malloc(size == 0 ? 1 : size);
}

// aligned_alloc wants a size that is a multiple of the alignment; free releases it.
inline void* CountedAlignedAlloc(std::size_t size, std::size_t alignment) noexcept {
    if (heapCounting) ++heapAllocations;
    const std::size_t rounded = (size == 0 ? alignment : (size + alignment - 1) / alignment * alignment);
    return std::aligned_alloc(alignment, rounded);
}

}  // namespace zx::test
