/*
 * Builds the lookup tables that give record classes their ids and bitsets and group classes their
 * slots, numbered by position in the lists passed in. Init must run before the lookups. Raising
 * the generation on build and on reset makes the per-class caches read the tables again.
 */
#include "game/framework/ECSDefinition.h"

namespace game {

void ECSDefinition::Init(std::span<const RecordClass> records, std::span<const GroupClass> groups) {
    if (initialized) return;
    initialized = true;

    entityIdTable.clear();
    entityBitsetTable.clear();
    const int words = static_cast<int>((records.size() + 63) / 64);
    int n = 0;
    for (const RecordClass& record : records) {
        std::vector<std::uint64_t> bits(static_cast<size_t>(words), 0);
        // Id 70, for instance, sets bit 6 of word 1, the same split that Entity::AddComponent
        // uses.
        bits[static_cast<size_t>(n / 64)] = std::uint64_t{1} << (n % 64);
        entityBitsetTable.insert_or_assign(record.type, std::move(bits));
        entityIdTable.insert_or_assign(record.type, n);
        ++n;
    }
    ComponentCount = n;

    groupIdSlotTable.clear();
    groupClasses_.assign(groups.begin(), groups.end());
    n = 0;
    for (const GroupClass& group : groups) groupIdSlotTable.insert_or_assign(group.type, n++);
    ComponentGroupCount = n;
    ++generation_;
}

void ECSDefinition::InitVariables() {
    ComponentCount = 0;
    ComponentGroupCount = 0;
    entityIdTable.clear();
    entityBitsetTable.clear();
    groupIdSlotTable.clear();
    groupClasses_.clear();
    initialized = false;
    // Caches filled earlier now look here again, and throw until Init has run once more.
    ++generation_;
}

int ECSDefinition::GetComponentId(std::type_index type) { return entityIdTable.at(type); }

const std::vector<std::uint64_t>& ECSDefinition::GetComponentBitset(std::type_index type) {
    return entityBitsetTable.at(type);
}

int ECSDefinition::GetComponentGroupIDSlot(std::type_index type) { return groupIdSlotTable.at(type); }

}  // namespace game
