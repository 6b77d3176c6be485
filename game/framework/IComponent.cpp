#include "game/framework/IComponent.h"

#include <array>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

namespace game {
namespace {

// Records hold a vtable pointer, so their sizes are multiples of 8 and a class of exactly that
// size keeps every record aligned to its own alignment inside a 16-aligned slab.
constexpr std::size_t kGrain = 8;
constexpr std::size_t kSizeClasses = 32;  // up to 256 bytes; larger records use the heap
constexpr std::size_t kSlabBytes = 16 * 1024;

// Freed records go to a free list of their size class; slabs are kept for the process, like
// the other shared buffers of the framework.
class RecordSlabs {
public:
    void* Allocate(std::size_t size) {
        const std::size_t cls = ClassOf(size);
        if (cls >= kSizeClasses) return ::operator new(size);
        std::lock_guard lock(mutex_);
        Bin& bin = bins_[cls];
        if (bin.free) {
            FreeNode* node = bin.free;
            bin.free = node->next;
            return node;
        }
        const std::size_t bytes = (cls + 1) * kGrain;
        if (bin.left < bytes) {
            slabs_.push_back(std::make_unique<std::byte[]>(kSlabBytes));
            bin.next = slabs_.back().get();
            bin.left = kSlabBytes;
        }
        void* p = bin.next;
        bin.next += bytes;
        bin.left -= bytes;
        return p;
    }

    void Release(void* p, std::size_t size) noexcept {
        const std::size_t cls = ClassOf(size);
        if (cls >= kSizeClasses) {
            ::operator delete(p);
            return;
        }
        std::lock_guard lock(mutex_);
        auto* node = static_cast<FreeNode*>(p);
        node->next = bins_[cls].free;
        bins_[cls].free = node;
    }

private:
    struct FreeNode {
        FreeNode* next;
    };
    struct Bin {
        FreeNode* free = nullptr;
        std::byte* next = nullptr;
        std::size_t left = 0;
    };
    static std::size_t ClassOf(std::size_t size) { return (size + kGrain - 1) / kGrain - 1; }

    std::mutex mutex_;
    std::array<Bin, kSizeClasses> bins_{};
    std::vector<std::unique_ptr<std::byte[]>> slabs_;
};

RecordSlabs& Slabs() {
    // Never destroyed: holders of static lifetime may release their records after main returns.
    static RecordSlabs* slabs = new RecordSlabs();
    return *slabs;
}

}  // namespace

void* IComponent::operator new(std::size_t size) { return Slabs().Allocate(size); }

void IComponent::operator delete(void* p, std::size_t size) noexcept { Slabs().Release(p, size); }

}  // namespace game
