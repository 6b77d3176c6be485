/*
 * Prices one missing copy in diamonds by rarity, falling back to zero for a value outside the four
 * cases.
 */
#include "game/shop/CollectionUtility.h"

namespace game {

int CollectionUtility::GetGemCountByRarity(Collection::RarityType rarity) {
    switch (rarity) {
        case Collection::RarityType::Normal: return 1;
        case Collection::RarityType::Rare: return 10;
        case Collection::RarityType::Epic: return 100;
        case Collection::RarityType::Legendary: return 1000;
    }
    return 0;
}

}  // namespace game
