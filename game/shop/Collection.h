#pragma once
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/EnumValues.h"
#include "game/common/SelectableReference.h"
#include "game/shop/ACollectionAbility.h"

namespace engine {
class Sprite;
}

namespace game {

class CollectionUpgradeCostData;
struct ResCount;

// A card: owned copies of it are levelled up by spending duplicates and resources.
class Collection : public engine::Asset {
public:
    enum class RarityType : int { Normal = 0, Rare = 1, Epic = 2, Legendary = 3 };

    // Unique within the card list; the key of the card's saved entry.
    int id = 0;
    RarityType rarity = RarityType::Normal;
    engine::Sprite* icon = nullptr;
    std::string collectionName;
    std::string abilityTitle;
    // Shown when the ability gives no description of its own.
    std::string abilityDescription;
    std::string description;
    CollectionUpgradeCostData* upgradeCostData = nullptr;
    SelectableReference<ACollectionAbility> collectionAbility;

    int ID() const { return id; }
    RarityType Rarity() const { return rarity; }
    engine::Sprite* Icon() const { return icon; }
    const std::string& CollectionName() const { return collectionName; }
    const std::string& AbilityTitle() const { return abilityTitle; }
    const std::string& AbilityDescription() const { return abilityDescription; }
    const std::string& Description() const { return description; }
    CollectionUpgradeCostData* UpgradeCostData() const { return upgradeCostData; }
    ACollectionAbility* CollectionAbility() const { return collectionAbility.item.get(); }

    // `level` is the level the upgrade reaches (current + 1). Succeeds only for 0 <= level < N - 1
    // with N cost items: the last item is never charged, so a card tops out at level N - 2 and a
    // table of 2 items or fewer allows no upgrade at all. The upgrade, the grid's "MAX" label and
    // the detail panel's maxed state all rely on this one rule. `requiredCosts` points into the
    // asset (none on failure).
    bool TryGetUpgradeCost(int level, int& requiredCount, const std::vector<ResCount>*& requiredCosts) const;
};
ZX_ENUM_VALUES(Collection::RarityType, Normal, Rare, Epic, Legendary);

// "Normal", "Rare", "Epic" or "Legendary"; empty for any other value.
const char* RarityName(Collection::RarityType rarity);

}  // namespace game
