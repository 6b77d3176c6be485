/*
 * Answers rarity queries through a dictionary filled from the list on the first lookup and emptied
 * on load, with each getter choosing its own fallback for a rarity that has no entry.
 */
#include "game/shop/CollectionRarityDataList.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Sprite.h"

namespace game {

const CollectionRarityData* CollectionRarityDataList::Find(Collection::RarityType rarity) const {
    // An empty dictionary means not built yet. `emplace` leaves an existing key alone, which is
    // what makes the first of two entries for one rarity win; null slots are skipped.
    if (rarityDataDictionary.empty())
        for (CollectionRarityData* data : rarityDataList)
            if (data) rarityDataDictionary.emplace(static_cast<int>(data->rarity), data);
    auto it = rarityDataDictionary.find(static_cast<int>(rarity));
    return it == rarityDataDictionary.end() ? nullptr : it->second;
}

engine::Color CollectionRarityDataList::GetDetailHeaderColor(Collection::RarityType rarity) const {
    const CollectionRarityData* data = Find(rarity);
    return data ? data->detailHeaderColor : engine::Color::white();
}

engine::Sprite* CollectionRarityDataList::GetCardSprite(Collection::RarityType rarity) const {
    const CollectionRarityData* data = Find(rarity);
    return data ? data->cardSprite : nullptr;
}

// Clearing is enough, since the next lookup rebuilds from the list as it then stands.
void CollectionRarityDataList::OnLoaded() { rarityDataDictionary.clear(); }

ZX_REGISTER(CollectionRarityData, ZX_BASES(engine::Asset), rarity, detailHeaderColor, cardSprite, cardIcon);
ZX_REGISTER(CollectionRarityDataList, ZX_BASES(engine::Asset), defaultCardSprite, rarityDataList);

}  // namespace game
