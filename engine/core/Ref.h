#pragma once
#include <cassert>
#include <cstdint>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

// A non-owning handle to an Object that reads as empty once the target is destroyed.
// Dereferencing an empty Ref is a programming error (an assertion in debug builds); test it
// first (`if (ref)`).
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) { reset(p); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) {
        reset(o.get());
    }

    void reset(T* p = nullptr) {
        ptr_ = p;
        if (p) {
            const Object* o = p;
            slot_ = o->liveSlot();
            gen_ = o->liveGeneration();
        } else {
            slot_ = gen_ = 0;
        }
    }

    T* get() const { return (ptr_ && Object::IsAlive(slot_, gen_)) ? ptr_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return Target(); }
    T& operator*() const { return *Target(); }

    // Identity comparison; two empty refs are equal, a destroyed target equals nullptr.
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

    // The raw target even after destruction: only for identity checks, never dereference.
    T* unsafeRaw() const { return ptr_; }

private:
    T* Target() const {
        T* p = get();
        assert(p && "Ref dereferenced while empty or after its target was destroyed");
        return p;
    }

    T* ptr_ = nullptr;
    std::uint32_t slot_ = 0;
    std::uint32_t gen_ = 0;
};

}  // namespace engine
