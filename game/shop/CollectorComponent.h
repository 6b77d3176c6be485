#pragma once
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"
#include "game/save/SaveData.h"
#include "game/shop/CollectorRuntimeData.h"

namespace game {

class Collection;
class CollectionList;

// Owned cards in the order they were obtained (the saved order first). Cards are never removed.
class CollectorRuntimeCollections {
public:
    using Entry = std::pair<Collection*, std::shared_ptr<CollectorRuntimeData>>;

    CollectorRuntimeData* Find(const Collection* card) const {
        for (const Entry& e : entries_)
            if (e.first == card) return e.second.get();
        return nullptr;
    }
    bool Contains(const Collection* card) const { return Find(card) != nullptr; }
    // The card's record; an owned card keeps the one it has.
    CollectorRuntimeData& Add(Collection* card, std::shared_ptr<CollectorRuntimeData> data) {
        if (CollectorRuntimeData* found = Find(card)) return *found;
        entries_.emplace_back(card, std::move(data));
        return *entries_.back().second;
    }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() { entries_.clear(); }
    const Entry& operator[](std::size_t i) const { return entries_[i]; }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
};

// The player's card holder.
struct CollectorComponent : IComponent {
    using CollectorRuntimeData = game::CollectorRuntimeData;

    // Saved ids resolve against it and packs draw from it.
    CollectionList* collectionList = nullptr;

    CollectorRuntimeCollections runtimeCollections;
    // Saved entries whose id the card list lacks, in their saved order: written back unchanged so
    // that a card missing from this build is not lost for a later one.
    std::vector<SaveData::CollectionData> unresolvedSaveDatas;
};

class CollectorComponentGroup : public ComponentGroup1<CollectorComponentGroup, CollectorComponent> {};

}  // namespace game
