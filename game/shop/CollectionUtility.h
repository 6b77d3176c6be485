#pragma once
#include "game/shop/Collection.h"

namespace game {

class CollectionUtility {
public:
    // Diamonds for one missing copy: 1, 10, 100, 1000 by rarity; 0 for any other value.
    static int GetGemCountByRarity(Collection::RarityType rarity);
};

}  // namespace game
