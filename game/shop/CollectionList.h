#pragma once
#include <unordered_map>
#include <vector>

#include "engine/core/Asset.h"

namespace game {

class Collection;

// Every card in authored order: the order of the cards inside a pack's rarity buckets, and the
// first card stands in for draws that found none.
class CollectionList : public engine::Asset {
public:
    std::vector<Collection*> collections;

    const std::vector<Collection*>& Collections() const { return collections; }

    // The index is filled on a lookup that finds it empty; of two cards with one id the first
    // wins, and the other is reported once per fill.
    bool TryGet(int id, Collection*& collection) const;
    void OnLoaded() override;

private:
    void FillDictionary() const;
    mutable std::unordered_map<int, Collection*> collectionDictionary;
};

}  // namespace game
