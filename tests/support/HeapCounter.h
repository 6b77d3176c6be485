#pragma once
// Counts the heap allocations that operator new makes on this thread while counting is on.
// Include it in exactly one source file of a test program: it replaces that program's global
// operator new and delete (every plain, array and nothrow form, so that all of them agree on
// malloc/free, which the sanitizers check).
#include <cstddef>
#include <cstdlib>
#include <new>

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

}  // namespace zx::test

[[gnu::noinline]] void* operator new(std::size_t size) {
    if (void* p = zx::test::CountedAlloc(size)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new[](std::size_t size) {
    if (void* p = zx::test::CountedAlloc(size)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return zx::test::CountedAlloc(size);
}
[[gnu::noinline]] void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return zx::test::CountedAlloc(size);
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
