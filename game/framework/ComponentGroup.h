#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <vector>

#include "game/framework/ECSDefinition.h"
#include "game/framework/Entity.h"

namespace game {

// The index record of one entity in one feature. Freed groups keep `entity` and their record
// references until the chunk hands them to the next entity. A chunk holds its groups by value;
// the model of a chunk (its one group on the heap) tells the chunk how to make them.
class ComponentGroup {
public:
    ComponentGroup() = default;
    ComponentGroup(const ComponentGroup&) = delete;
    ComponentGroup& operator=(const ComponentGroup&) = delete;
    virtual ~ComponentGroup() = default;

    Entity* entity = nullptr;
    bool isActivated = true;

    virtual std::vector<std::uint64_t> GetTargetBitset() const = 0;
    virtual void Init(Entity& entity) = 0;
    // Size and alignment of the concrete class, and an empty group of it made at `where`.
    virtual std::size_t ByteSize() const = 0;
    virtual std::size_t ByteAlignment() const = 0;
    virtual ComponentGroup* ConstructAt(void* where) const = 0;
};

// The storage members every concrete group class shares.
template <class Self>
class ComponentGroupOf : public ComponentGroup {
public:
    std::size_t ByteSize() const override { return sizeof(Self); }
    std::size_t ByteAlignment() const override { return alignof(Self); }
    ComponentGroup* ConstructAt(void* where) const override { return ::new (where) Self(); }
};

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

    std::vector<std::uint64_t> GetTargetBitset() const override { return detail::UnionBitset<T1>(); }
    void Init(Entity& e) override {
        data1 = e.GetComponent<T1>();
    }
};

template <class Self, class T1, class T2>
class ComponentGroup2 : public ComponentGroupOf<Self> {
public:
    T1* data1 = nullptr;
    T2* data2 = nullptr;

    std::vector<std::uint64_t> GetTargetBitset() const override { return detail::UnionBitset<T1, T2>(); }
    void Init(Entity& e) override {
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

    std::vector<std::uint64_t> GetTargetBitset() const override { return detail::UnionBitset<T1, T2, T3>(); }
    void Init(Entity& e) override {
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

    std::vector<std::uint64_t> GetTargetBitset() const override { return detail::UnionBitset<T1, T2, T3, T4>(); }
    void Init(Entity& e) override {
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

    std::vector<std::uint64_t> GetTargetBitset() const override { return detail::UnionBitset<T1, T2, T3, T4, T5>(); }
    void Init(Entity& e) override {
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

    std::vector<std::uint64_t> GetTargetBitset() const override { return detail::UnionBitset<T1, T2, T3, T4, T5, T6>(); }
    void Init(Entity& e) override {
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

    std::vector<std::uint64_t> GetTargetBitset() const override { return detail::UnionBitset<T1, T2, T3, T4, T5, T6, T7>(); }
    void Init(Entity& e) override {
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

    std::vector<std::uint64_t> GetTargetBitset() const override { return detail::UnionBitset<T1, T2, T3, T4, T5, T6, T7, T8>(); }
    void Init(Entity& e) override {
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
