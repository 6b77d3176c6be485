#pragma once
#include <cstddef>
#include <cstdint>
#include <new>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "game/framework/ECSDefinition.h"
#include "game/framework/Entity.h"

namespace game {

// The index record of one entity in one feature. Freed groups keep `entity` and their record
// references until the chunk hands them to the next entity. A group has no virtual calls: a chunk
// holds its groups by value and makes, fills and checks them through its class's GroupKind, so
// that a walk reads no more than `entity`, `isActivated` and the record pointers.
class ComponentGroup {
public:
    ComponentGroup() = default;
    ComponentGroup(const ComponentGroup&) = delete;
    ComponentGroup& operator=(const ComponentGroup&) = delete;

    Entity* entity = nullptr;
    // Set by the chunk alone: false exactly while the group's index is among the chunk's freed
    // ones.
    bool isActivated = true;
};

// What a chunk needs of its group class, one per class (GroupKindOf).
struct GroupKind {
    const std::type_info& type;
    std::size_t size;
    std::size_t alignment;
    // An empty group made at `where`; groups hold only pointers, so none is ever destroyed.
    ComponentGroup* (*construct)(void* where);
    // Points the group's records at the entity's.
    void (*init)(ComponentGroup& group, Entity& entity);
    // The union of the bits of the group's record classes.
    std::vector<std::uint64_t> (*targetBitset)();
};

template <class G>
const GroupKind& GroupKindOf() {
    static_assert(std::is_base_of_v<ComponentGroup, G> && std::is_trivially_destructible_v<G>);
    static const GroupKind kind{
        typeid(G), sizeof(G), alignof(G), [](void* where) -> ComponentGroup* { return ::new (where) G(); },
        [](ComponentGroup& group, Entity& entity) { static_cast<G&>(group).Init(entity); },
        [] { return G::GetTargetBitset(); }};
    return kind;
}

// The common base of every concrete group class.
template <class Self>
class ComponentGroupOf : public ComponentGroup {};

namespace detail {

template <class... Ts>
std::vector<std::uint64_t> UnionBitset() {
    if constexpr (sizeof...(Ts) == 1) {
        return (ComponentCache<Ts>::Bitset(), ...);
    } else {
        std::vector<std::uint64_t> bits(static_cast<size_t>(ECSDefinition::BitsetWordCount()), 0);
        (
            [&bits] {
                const auto& one = ComponentCache<Ts>::Bitset();
                for (size_t i = 0; i < bits.size(); ++i) bits[i] |= one[i];
            }(),
            ...);
        return bits;
    }
}

}  // namespace detail

// Concrete groups derive from ComponentGroupN<Self, T1..TN> and add nothing; dataK is the
// entity's record of TK (null when the entity lacks that class).
template <class Self, class T1>
class ComponentGroup1 : public ComponentGroupOf<Self> {
public:
    T1* data1 = nullptr;

    static std::vector<std::uint64_t> GetTargetBitset() { return detail::UnionBitset<T1>(); }
    void Init(Entity& e) {
        data1 = e.GetComponent<T1>();
    }
};

template <class Self, class T1, class T2>
class ComponentGroup2 : public ComponentGroupOf<Self> {
public:
    T1* data1 = nullptr;
    T2* data2 = nullptr;

    static std::vector<std::uint64_t> GetTargetBitset() { return detail::UnionBitset<T1, T2>(); }
    void Init(Entity& e) {
        data1 = e.GetComponent<T1>();
        data2 = e.GetComponent<T2>();
    }
};

template <class Self, class T1, class T2, class T3>
class ComponentGroup3 : public ComponentGroupOf<Self> {
public:
    T1* data1 = nullptr;
    T2* data2 = nullptr;
    T3* data3 = nullptr;

    static std::vector<std::uint64_t> GetTargetBitset() { return detail::UnionBitset<T1, T2, T3>(); }
    void Init(Entity& e) {
        data1 = e.GetComponent<T1>();
        data2 = e.GetComponent<T2>();
        data3 = e.GetComponent<T3>();
    }
};

template <class Self, class T1, class T2, class T3, class T4>
class ComponentGroup4 : public ComponentGroupOf<Self> {
public:
    T1* data1 = nullptr;
    T2* data2 = nullptr;
    T3* data3 = nullptr;
    T4* data4 = nullptr;

    static std::vector<std::uint64_t> GetTargetBitset() { return detail::UnionBitset<T1, T2, T3, T4>(); }
    void Init(Entity& e) {
        data1 = e.GetComponent<T1>();
        data2 = e.GetComponent<T2>();
        data3 = e.GetComponent<T3>();
        data4 = e.GetComponent<T4>();
    }
};

template <class Self, class T1, class T2, class T3, class T4, class T5>
class ComponentGroup5 : public ComponentGroupOf<Self> {
public:
    T1* data1 = nullptr;
    T2* data2 = nullptr;
    T3* data3 = nullptr;
    T4* data4 = nullptr;
    T5* data5 = nullptr;

    static std::vector<std::uint64_t> GetTargetBitset() { return detail::UnionBitset<T1, T2, T3, T4, T5>(); }
    void Init(Entity& e) {
        data1 = e.GetComponent<T1>();
        data2 = e.GetComponent<T2>();
        data3 = e.GetComponent<T3>();
        data4 = e.GetComponent<T4>();
        data5 = e.GetComponent<T5>();
    }
};

template <class Self, class T1, class T2, class T3, class T4, class T5, class T6>
class ComponentGroup6 : public ComponentGroupOf<Self> {
public:
    T1* data1 = nullptr;
    T2* data2 = nullptr;
    T3* data3 = nullptr;
    T4* data4 = nullptr;
    T5* data5 = nullptr;
    T6* data6 = nullptr;

    static std::vector<std::uint64_t> GetTargetBitset() { return detail::UnionBitset<T1, T2, T3, T4, T5, T6>(); }
    void Init(Entity& e) {
        data1 = e.GetComponent<T1>();
        data2 = e.GetComponent<T2>();
        data3 = e.GetComponent<T3>();
        data4 = e.GetComponent<T4>();
        data5 = e.GetComponent<T5>();
        data6 = e.GetComponent<T6>();
    }
};

template <class Self, class T1, class T2, class T3, class T4, class T5, class T6, class T7>
class ComponentGroup7 : public ComponentGroupOf<Self> {
public:
    T1* data1 = nullptr;
    T2* data2 = nullptr;
    T3* data3 = nullptr;
    T4* data4 = nullptr;
    T5* data5 = nullptr;
    T6* data6 = nullptr;
    T7* data7 = nullptr;

    static std::vector<std::uint64_t> GetTargetBitset() { return detail::UnionBitset<T1, T2, T3, T4, T5, T6, T7>(); }
    void Init(Entity& e) {
        data1 = e.GetComponent<T1>();
        data2 = e.GetComponent<T2>();
        data3 = e.GetComponent<T3>();
        data4 = e.GetComponent<T4>();
        data5 = e.GetComponent<T5>();
        data6 = e.GetComponent<T6>();
        data7 = e.GetComponent<T7>();
    }
};

template <class Self, class T1, class T2, class T3, class T4, class T5, class T6, class T7, class T8>
class ComponentGroup8 : public ComponentGroupOf<Self> {
public:
    T1* data1 = nullptr;
    T2* data2 = nullptr;
    T3* data3 = nullptr;
    T4* data4 = nullptr;
    T5* data5 = nullptr;
    T6* data6 = nullptr;
    T7* data7 = nullptr;
    T8* data8 = nullptr;

    static std::vector<std::uint64_t> GetTargetBitset() { return detail::UnionBitset<T1, T2, T3, T4, T5, T6, T7, T8>(); }
    void Init(Entity& e) {
        data1 = e.GetComponent<T1>();
        data2 = e.GetComponent<T2>();
        data3 = e.GetComponent<T3>();
        data4 = e.GetComponent<T4>();
        data5 = e.GetComponent<T5>();
        data6 = e.GetComponent<T6>();
        data7 = e.GetComponent<T7>();
        data8 = e.GetComponent<T8>();
    }
};

}  // namespace game
