#pragma once
#include <algorithm>
#include <atomic>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

namespace engine {

// Identifies one handler attached with `+=`. Tokens are unique across all delegates of the
// process, so a stale token never removes another handler. Zero is never issued.
enum class DelegateToken : std::uint64_t {};

// A handler calling `Method` on `object`, made by Bind. Removing it with `-=` matches the same
// method on the same object.
template <auto Method, class Object>
struct MemberBinding {
    static constexpr auto kMethod = Method;
    Object* object;
};

namespace detail {

template <class F>
struct IsConstFunction : std::false_type {};
template <class R, class... A>
struct IsConstFunction<R(A...) const> : std::true_type {};
template <class R, class... A>
struct IsConstFunction<R(A...) const noexcept> : std::true_type {};

template <class P>
struct MemberOf {};
template <class C, class F>
struct MemberOf<F C::*> {
    using Object = std::conditional_t<IsConstFunction<F>::value, const C, C>;
};

template <class T>
struct IsMemberBinding : std::false_type {};
template <auto M, class O>
struct IsMemberBinding<MemberBinding<M, O>> : std::true_type {};

// Small trivially copyable arguments travel by value. Anything else is handed to every handler
// as a reference to the raiser's single copy, const for by-value parameters so that one handler
// cannot change what the next one sees.
// A reference parameter never looks at its type's size, so it may name a class still incomplete
// (a delegate member whose signature takes its own class).
template <class T, bool = std::is_reference_v<T>>
struct PassOf {
    using type = std::remove_reference_t<T>&;
};
template <class T>
struct PassOf<T, false> {
    using type = std::conditional_t<std::is_trivially_copyable_v<T> && sizeof(T) <= 2 * sizeof(void*), T, const T&>;
};
template <class T>
using Pass = typename PassOf<T>::type;

inline std::uint64_t NextDelegateId() noexcept {
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace detail

// The object type is taken from the method, so a const method binds a const object and a derived
// object binds through its base; binding and removal then always name the same handler.
template <auto Method>
    requires std::is_member_function_pointer_v<decltype(Method)>
MemberBinding<Method, typename detail::MemberOf<decltype(Method)>::Object> Bind(
    typename detail::MemberOf<decltype(Method)>::Object* object) {
    return {object};
}

template <class Signature>
class Delegate;

namespace detail {

template <class T>
struct IsDelegate : std::false_type {};
template <class S>
struct IsDelegate<Delegate<S>> : std::true_type {};

template <class F, class R, class... Args>
constexpr bool AcceptsHandler() {
    using H = std::decay_t<F>;
    if constexpr (IsMemberBinding<H>::value) {
        return std::is_invocable_r_v<R, decltype(H::kMethod), decltype(H::object), Pass<Args>&...>;
    } else if constexpr (IsDelegate<H>::value || std::is_same_v<H, std::nullptr_t>) {
        return false;
    } else {
        return std::is_constructible_v<H, F> && std::is_invocable_r_v<R, H&, Pass<Args>&...>;
    }
}

}  // namespace detail

// An ordered list of handlers raised together; `d = h` replaces them, `d += h` appends.
//
// The handlers called by a raise are those attached when it starts: one attached during the raise
// waits for the next, one detached during the raise (itself or another) is still called in it if
// its turn has not come. Raises may nest.
//
// A single handler lives inline, so the common unicast field raises with one indirect call and
// never touches the heap. Member bindings, function pointers and small trivially copyable lambdas
// are stored inline; other callables are boxed on the heap. Two or more handlers, or a boxed one,
// live in a heap block whose slots carry generation marks: changes made during a raise only stamp
// marks, and the block is compacted when the outermost raise ends.
//
// Not thread-safe: attach, detach and raise from one thread.
template <class R, class... Args>
class Delegate<R(Args...)> {
    static_assert(std::is_void_v<R> || std::is_default_constructible_v<R>,
                  "a raise with no handler returns R{}");

    struct Block;
    union Payload {
        void* ptr;
        Block* block;
        alignas(void*) unsigned char bytes[2 * sizeof(void*)];
    };
    using Invoker = R (*)(const Payload&, detail::Pass<Args>...);
    using Destroyer = void (*)(Payload&) noexcept;

public:
    Delegate() noexcept = default;
    Delegate(const Delegate&) = delete;
    Delegate& operator=(const Delegate&) = delete;
    Delegate(Delegate&& other) noexcept { Take(other); }
    Delegate& operator=(Delegate&& other) noexcept {
        if (this != &other) {
            Reset();
            Take(other);
        }
        return *this;
    }
    ~Delegate() { Reset(); }

    template <class F>
        requires(detail::AcceptsHandler<F, R, Args...>())
    Delegate& operator=(F&& handler) {
        Entry entry = MakeEntry(std::forward<F>(handler));
        try {
            Replace(entry);
        } catch (...) {
            Destroy(entry);
            throw;
        }
        return *this;
    }

    Delegate& operator=(std::nullptr_t) noexcept {
        if (Raising()) {
            DetachAllDeferred();
        } else {
            Reset();
        }
        return *this;
    }

    template <class F>
        requires(detail::AcceptsHandler<F, R, Args...>())
    DelegateToken operator+=(F&& handler) {
        Entry entry = MakeEntry(std::forward<F>(handler));
        const std::uint64_t id = detail::NextDelegateId();
        try {
            Append(entry, id);
        } catch (...) {
            Destroy(entry);
            throw;
        }
        return DelegateToken{id};
    }

    Delegate& operator-=(DelegateToken token) noexcept {
        const auto id = static_cast<std::uint64_t>(token);
        if (IsBlock()) {
            Block& b = *payload_.block;
            for (std::uint32_t i = 0; i < b.size; ++i) {
                if (b.slots[i].removed == kAlive && b.slots[i].id == id) {
                    Detach(b.slots[i]);
                    break;
                }
            }
        } else if (invoke_ != &Empty && inlineId_ == id) {
            Clear();
        }
        return *this;
    }

    // With the same binding attached more than once, the most recently attached one goes.
    template <auto M, class O>
    Delegate& operator-=(MemberBinding<M, O> binding) noexcept {
        const Invoker target = &CallMember<MemberBinding<M, O>>;
        void* const object = ErasedObject(binding);
        if (IsBlock()) {
            Block& b = *payload_.block;
            for (std::uint32_t i = b.size; i-- > 0;) {
                Slot& s = b.slots[i];
                if (s.removed == kAlive && s.entry.invoke == target && s.entry.payload.ptr == object) {
                    Detach(s);
                    break;
                }
            }
        } else if (invoke_ == target && payload_.ptr == object) {
            Clear();
        }
        return *this;
    }

    bool IsSet() const noexcept {
        if (invoke_ == &Empty) return false;
        return !IsBlock() || payload_.block->live > 0;
    }
    explicit operator bool() const noexcept { return IsSet(); }
    // Handlers attached now; one detached during a raise no longer counts.
    std::size_t Count() const noexcept {
        if (invoke_ == &Empty) return 0;
        return IsBlock() ? payload_.block->live : 1;
    }

    // Calls every handler in order and returns the last one's result, or R{} when none is called.
    R Invoke(Args... args) const { return invoke_(payload_, args...); }
    R operator()(Args... args) const { return invoke_(payload_, args...); }

private:
    static constexpr std::uint32_t kAlive = UINT32_MAX;
    static constexpr std::uint32_t kFirstCapacity = 4;

    struct Entry {
        Invoker invoke;
        Destroyer destroy;  // null when the payload owns nothing; only such entries may sit inline
        Payload payload;
    };

    // Slots keep their index while any raise runs, so a raise calls slots below the size it saw
    // at its start whose `removed` generation is later than the one it started at. With no raise
    // running the generation is 0 and no slot is removed.
    struct Slot {
        Entry entry;
        std::uint64_t id;
        std::uint32_t removed;

        bool CalledAt(std::uint32_t generation) const noexcept { return generation < removed; }
    };

    // The header keeps its address for the whole of a raise; only the slot array may be
    // reallocated when handlers are attached meanwhile.
    struct Block {
        Delegate* owner;
        std::unique_ptr<Slot[]> slots;
        std::uint32_t size;
        std::uint32_t capacity;
        std::uint32_t live;
        std::uint32_t depth;  // raises of this block in progress
        std::uint32_t generation;
    };

    struct RaiseScope {
        Block* block;
        explicit RaiseScope(Block* b) noexcept : block(b) { ++block->depth; }
        ~RaiseScope() {
            if (--block->depth == 0 && block->generation != 0) block->owner->Settle();
        }
        RaiseScope(const RaiseScope&) = delete;
        RaiseScope& operator=(const RaiseScope&) = delete;
    };

    // Inline lambdas are called on a copy, so they must not depend on mutating themselves.
    template <class H>
    static constexpr bool kInline = sizeof(H) <= sizeof(Payload) &&
                                    alignof(H) <= alignof(Payload) &&
                                    std::is_trivially_copyable_v<H> &&
                                    std::is_invocable_r_v<R, const H&, detail::Pass<Args>&...>;

    template <class... A>
    static R Call(A&&... a) {
        if constexpr (std::is_void_v<R>) {
            std::invoke(std::forward<A>(a)...);
        } else {
            return std::invoke(std::forward<A>(a)...);
        }
    }

    static R Empty(const Payload&, detail::Pass<Args>...) {
        if constexpr (!std::is_void_v<R>) return R{};
    }

    // Every thunk reads what it needs out of the payload before calling the handler, since the
    // handler may overwrite its own storage (reassigning the delegate, attaching more handlers).
    template <class B>
    static R CallMember(const Payload& p, detail::Pass<Args>... args) {
        auto* const object = static_cast<std::remove_pointer_t<decltype(B::object)>*>(p.ptr);
        return Call(B::kMethod, object, args...);
    }

    template <class H>
    static R CallInline(const Payload& p, detail::Pass<Args>... args) {
        const H handler = *std::launder(reinterpret_cast<const H*>(p.bytes));
        return Call(handler, args...);
    }

    template <class H>
    static R CallBoxed(const Payload& p, detail::Pass<Args>... args) {
        return Call(*static_cast<H*>(p.ptr), args...);
    }

    template <class H>
    static void DestroyBoxed(Payload& p) noexcept {
        delete static_cast<H*>(p.ptr);
    }

    static R RaiseAll(const Payload& p, detail::Pass<Args>... args) {
        Block* const block = p.block;
        RaiseScope scope(block);
        const std::uint32_t generation = block->generation;
        const std::uint32_t count = block->size;
        if constexpr (std::is_void_v<R>) {
            for (std::uint32_t i = 0; i < count; ++i) {
                const Slot& s = block->slots[i];
                if (s.CalledAt(generation)) s.entry.invoke(s.entry.payload, args...);
            }
        } else {
            R result{};
            for (std::uint32_t i = 0; i < count; ++i) {
                const Slot& s = block->slots[i];
                if (s.CalledAt(generation)) result = s.entry.invoke(s.entry.payload, args...);
            }
            return result;
        }
    }

    template <auto M, class O>
    static void* ErasedObject(MemberBinding<M, O> binding) noexcept {
        return const_cast<void*>(static_cast<const void*>(binding.object));
    }

    template <class F>
    static Entry MakeEntry(F&& handler) {
        using H = std::decay_t<F>;
        Entry e{};
        if constexpr (detail::IsMemberBinding<H>::value) {
            e.invoke = &CallMember<H>;
            e.payload.ptr = ErasedObject(handler);
        } else if constexpr (kInline<H>) {
            ::new (static_cast<void*>(e.payload.bytes)) H(std::forward<F>(handler));
            e.invoke = &CallInline<H>;
        } else {
            e.payload.ptr = new H(std::forward<F>(handler));
            e.invoke = &CallBoxed<H>;
            e.destroy = &DestroyBoxed<H>;
        }
        return e;
    }

    static void Destroy(Entry& e) noexcept {
        if (e.destroy) e.destroy(e.payload);
    }

    bool IsBlock() const noexcept { return invoke_ == &RaiseAll; }
    bool Raising() const noexcept { return IsBlock() && payload_.block->depth > 0; }

    Block* NewBlock() {
        return new Block{this, std::make_unique_for_overwrite<Slot[]>(kFirstCapacity), 0,
                         kFirstCapacity, 0, 0, 0};
    }

    void Clear() noexcept {
        invoke_ = &Empty;
        payload_ = Payload{};
    }

    void MakeInline(const Entry& e, std::uint64_t id) noexcept {
        invoke_ = e.invoke;
        payload_ = e.payload;
        inlineId_ = id;
    }

    void MakeBlock(Block* b) noexcept {
        invoke_ = &RaiseAll;
        payload_.block = b;
    }

    // Requires a free slot.
    void Push(Block& b, const Entry& e, std::uint64_t id) noexcept {
        b.slots[b.size++] = Slot{e, id, kAlive};
        ++b.live;
    }

    void Grow(Block& b) {
        auto bigger = std::make_unique_for_overwrite<Slot[]>(b.capacity * 2);
        std::copy(b.slots.get(), b.slots.get() + b.size, bigger.get());
        b.slots = std::move(bigger);
        b.capacity *= 2;
    }

    void Append(const Entry& e, std::uint64_t id) {
        if (invoke_ == &Empty) {
            if (!e.destroy) {
                MakeInline(e, id);
                return;
            }
            MakeBlock(NewBlock());
        } else if (!IsBlock()) {
            Block* b = NewBlock();
            Push(*b, Entry{invoke_, nullptr, payload_}, inlineId_);
            MakeBlock(b);
        }
        Block& b = *payload_.block;
        if (b.size == b.capacity) Grow(b);
        Push(b, e, id);
    }

    void Replace(const Entry& e) {
        const std::uint64_t id = detail::NextDelegateId();
        if (Raising()) {
            Block& b = *payload_.block;
            if (b.size == b.capacity) Grow(b);
            DetachAllDeferred();
            Push(b, e, id);
            return;
        }
        Block* fresh = e.destroy ? NewBlock() : nullptr;
        Reset();
        if (fresh) {
            MakeBlock(fresh);
            Push(*fresh, e, id);
        } else {
            MakeInline(e, id);
        }
    }

    void DetachAllDeferred() noexcept {
        Block& b = *payload_.block;
        const std::uint32_t generation = ++b.generation;
        for (std::uint32_t i = 0; i < b.size; ++i) {
            if (b.slots[i].removed == kAlive) b.slots[i].removed = generation;
        }
        b.live = 0;
    }

    void Detach(Slot& s) noexcept {
        Block& b = *payload_.block;
        --b.live;
        if (b.depth > 0) {
            s.removed = ++b.generation;
        } else {
            s.removed = 0;
            Settle();
        }
    }

    // Drops removed slots and, when at most one handler that can sit inline remains, leaves
    // the block. Only with no raise of the block running.
    void Settle() noexcept {
        Block* b = payload_.block;
        std::uint32_t kept = 0;
        for (std::uint32_t i = 0; i < b->size; ++i) {
            Slot& s = b->slots[i];
            if (s.removed != kAlive) {
                Destroy(s.entry);
                continue;
            }
            b->slots[kept++] = s;
        }
        b->size = b->live = kept;
        b->generation = 0;
        if (kept == 0) {
            Clear();
            delete b;
        } else if (kept == 1 && !b->slots[0].entry.destroy) {
            MakeInline(b->slots[0].entry, b->slots[0].id);
            delete b;
        }
    }

    void Reset() noexcept {
        if (IsBlock()) {
            Block* b = payload_.block;
            assert(b->depth == 0 && "a delegate destroyed or moved while it is raised");
            for (std::uint32_t i = 0; i < b->size; ++i) Destroy(b->slots[i].entry);
            delete b;
        }
        Clear();
    }

    void Take(Delegate& other) noexcept {
        assert(!other.Raising() && "a delegate moved while it is raised");
        invoke_ = other.invoke_;
        payload_ = other.payload_;
        inlineId_ = other.inlineId_;
        if (IsBlock()) payload_.block->owner = this;
        other.Clear();
    }

    // Empty, RaiseAll (payload holds the block), or the inline handler's thunk.
    Invoker invoke_ = &Empty;
    Payload payload_{};
    std::uint64_t inlineId_ = 0;
};

template <class... Args>
using Event = Delegate<void(Args...)>;

}  // namespace engine
