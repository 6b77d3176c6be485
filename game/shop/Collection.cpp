/*
 * Looks up what reaching a card level costs and names the rarities; the registration lists the
 * card's fields for the type registry.
 */
#include "game/shop/Collection.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Sprite.h"
#include "game/shop/ACollectionAbility.h"
#include "game/shop/CollectionUpgradeCostData.h"

namespace game {

bool Collection::TryGetUpgradeCost(int level, int& requiredCount, const std::vector<ResCount>*& requiredCosts) const {
    // The size is held as an int so that n - 1 is -1 for a missing or empty table and no level
    // passes; an unsigned size would wrap round. With 5 items, levels 0 to 3 succeed.
    const int n = upgradeCostData ? static_cast<int>(upgradeCostData->upgradeCostDataItems.size()) : 0;
    if (level >= 0 && level < n - 1) {
        const CollectionUpgradeCostDataItem& item = upgradeCostData->upgradeCostDataItems[static_cast<size_t>(level)];
        requiredCount = item.count;
        requiredCosts = &item.cost;
        return true;
    }
    // Cleared on failure too, so a caller's variables keep nothing from an earlier lookup.
    requiredCount = 0;
    requiredCosts = nullptr;
    return false;
}

const char* RarityName(Collection::RarityType rarity) {
    switch (rarity) {
        case Collection::RarityType::Normal: return "Normal";
        case Collection::RarityType::Rare: return "Rare";
        case Collection::RarityType::Epic: return "Epic";
        case Collection::RarityType::Legendary: return "Legendary";
    }
    return "";
}

ZX_REGISTER(Collection, ZX_BASES(engine::Asset), id, rarity, icon, collectionName, abilityTitle, abilityDescription,
            description, upgradeCostData, collectionAbility);

}  // namespace game
