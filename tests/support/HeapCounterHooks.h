#pragma once
// Replaces the test program's global operator new and delete with the counting ones of
// support/HeapCounter.h (every plain, array, aligned and nothrow form, so that all of them count
// and agree on malloc/free, which the sanitizers check). Include it in exactly one source file of a program.
#include <cstdlib>
#include <new>

#include "support/HeapCounter.h"

// The helper asks malloc for 1 byte when the size is 0, so null here means the allocation failed,
// and this form must throw rather than return it. The attempt is counted even then.
[[gnu::noinline]] void* operator new(std::size_t size) {
    if (void* p = zx::test::CountedAlloc(size)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new[](std::size_t size) {
    if (void* p = zx::test::CountedAlloc(size)) return p;
    throw std::bad_alloc();
}
// Reports failure by returning null, as callers of the nothrow form expect.
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return zx::test::CountedAlloc(size);
}
[[gnu::noinline]] void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return zx::test::CountedAlloc(size);
}
// Chosen for types aligned more strictly than plain new guarantees. The helper rounds the size up
// to a multiple of the alignment: 100 bytes at 64 become 128.
[[gnu::noinline]] void* operator new(std::size_t size, std::align_val_t alignment) {
    if (void* p = zx::test::CountedAlignedAlloc(size, static_cast<std::size_t>(alignment))) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new[](std::size_t size, std::align_val_t alignment) {
    if (void* p = zx::test::CountedAlignedAlloc(size, static_cast<std::size_t>(alignment))) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return zx::test::CountedAlignedAlloc(size, static_cast<std::size_t>(alignment));
}
[[gnu::noinline]] void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return zx::test::CountedAlignedAlloc(size, static_cast<std::size_t>(alignment));
}
// Deleting null is fine, because free ignores it.
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p) noexcept { std::free(p); }
// The compiler may pass the size along; free does not need it.
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
// Called when a constructor throws inside a nothrow new expression.
[[gnu::noinline]] void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
// Memory from aligned_alloc is released by free as well, so the aligned forms need no separate
// path.
[[gnu::noinline]] void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
