#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace game {

struct GroupKind;
template <class G>
const GroupKind& GroupKindOf();

// One record class as listed by the registry.
struct RecordClass {
    std::type_index type;
    std::string_view name;
};

// One concrete group class as listed by the registry, in slot order.
struct GroupClass {
    std::type_index type;
    std::string_view name;
    const GroupKind& (*kind)();
};

template <class T>
RecordClass RecordClassOf(std::string_view name) {
    return {typeid(T), name};
}

template <class G>
GroupClass GroupClassOf(std::string_view name) {
    return {typeid(G), name, &GroupKindOf<G>};
}

// Component ids, single-bit bitsets and group slots, built once per process from the registry's
// tables. Ids follow the order of the record table; slots follow the order of the group table.
class ECSDefinition {
public:
    static inline int ComponentCount = 0;
    static inline int ComponentGroupCount = 0;
    static inline std::unordered_map<std::type_index, int> entityIdTable;
    static inline std::unordered_map<std::type_index, std::vector<std::uint64_t>> entityBitsetTable;
    static inline std::unordered_map<std::type_index, int> groupIdSlotTable;
    static inline bool initialized = false;

    // Does nothing once the tables are built.
    static void Init(std::span<const RecordClass> records, std::span<const GroupClass> groups);
    static void InitVariables();

    // Unknown classes throw std::out_of_range.
    static int GetComponentId(std::type_index type);
    static const std::vector<std::uint64_t>& GetComponentBitset(std::type_index type);
    static int GetComponentGroupIDSlot(std::type_index type);

    template <class T>
    static int GetComponentId();
    template <class T>
    static const std::vector<std::uint64_t>& GetComponentBitset();
    template <class G>
    static int GetComponentGroupIDSlot();

    // Length of every entity bitset and every target bitset.
    static int BitsetWordCount() { return (ComponentCount + 63) / 64; }
    // The group classes in slot order (the entity manager's chunk factories).
    static const std::vector<GroupClass>& GroupClasses() { return groupClasses_; }
    // Changes whenever the tables are rebuilt, so that per-class caches refill.
    static std::uint32_t Generation() { return generation_; }

private:
    static inline std::vector<GroupClass> groupClasses_;
    static inline std::uint32_t generation_ = 1;
};

template <class T>
struct ComponentCache {
    static int Id() {
        Refresh();
        return id_;
    }
    static const std::vector<std::uint64_t>& Bitset() {
        Refresh();
        return *bitset_;
    }

private:
    static void Refresh() {
        if (generation_ == ECSDefinition::Generation()) [[likely]]
            return;
        id_ = ECSDefinition::GetComponentId(typeid(T));
        bitset_ = &ECSDefinition::GetComponentBitset(typeid(T));
        generation_ = ECSDefinition::Generation();
    }
    static inline int id_ = -1;
    static inline const std::vector<std::uint64_t>* bitset_ = nullptr;
    static inline std::uint32_t generation_ = 0;
};

template <class G>
struct GroupSlotCache {
    static int Slot() {
        if (generation_ != ECSDefinition::Generation()) [[unlikely]] {
            slot_ = ECSDefinition::GetComponentGroupIDSlot(typeid(G));
            generation_ = ECSDefinition::Generation();
        }
        return slot_;
    }

private:
    static inline int slot_ = -1;
    static inline std::uint32_t generation_ = 0;
};

template <class T>
int ECSDefinition::GetComponentId() {
    return ComponentCache<T>::Id();
}
template <class T>
const std::vector<std::uint64_t>& ECSDefinition::GetComponentBitset() {
    return ComponentCache<T>::Bitset();
}
template <class G>
int ECSDefinition::GetComponentGroupIDSlot() {
    return GroupSlotCache<G>::Slot();
}

}  // namespace game
