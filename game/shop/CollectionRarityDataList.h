/*
 * Pairs each listed rarity with its colour and sprites, and lets a list asset answer by rarity
 * through an index it fills lazily.
 */
#pragma once
#include <unordered_map>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/math/Color.h"
#include "game/shop/Collection.h"

namespace engine {
class Sprite;
}

namespace game {

// How cards of one rarity look.
class CollectionRarityData : public engine::Asset {
public:
    Collection::RarityType rarity = Collection::RarityType::Normal;
    engine::Color detailHeaderColor = engine::Color::white();
    // The card frame.
    engine::Sprite* cardSprite = nullptr;
    engine::Sprite* cardIcon = nullptr;

    Collection::RarityType Rarity() const { return rarity; }
    engine::Color DetailHeaderColor() const { return detailHeaderColor; }
    engine::Sprite* CardSprite() const { return cardSprite; }
    engine::Sprite* CardIcon() const { return cardIcon; }
};

class CollectionRarityDataList : public engine::Asset {
public:
    engine::Sprite* defaultCardSprite = nullptr;
    std::vector<CollectionRarityData*> rarityDataList;

    engine::Sprite* DefaultCardSprite() const { return defaultCardSprite; }
    const std::vector<CollectionRarityData*>& RarityDataList() const { return rarityDataList; }

    // White for a rarity without an entry; a rarity listed twice keeps its first entry.
    engine::Color GetDetailHeaderColor(Collection::RarityType rarity) const;
    // Null for a rarity without an entry; otherwise it follows the same first-entry rule as the
    // colour.
    engine::Sprite* GetCardSprite(Collection::RarityType rarity) const;
    void OnLoaded() override;

private:
    const CollectionRarityData* Find(Collection::RarityType rarity) const;
    // Keyed by the integer value of the rarity, and mutable because const lookups fill it. Code
    // that changes `rarityDataList` after a lookup must clear this too, or the old entries keep
    // being served. The pointers are the same ones the list holds.
    mutable std::unordered_map<int, CollectionRarityData*> rarityDataDictionary;
};

}  // namespace game
