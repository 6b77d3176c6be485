/*
 * Indexes the authored cards by id and answers lookups from that index. OnLoaded refills it from
 * the list, while TryGet fills it only when it is empty, so a card added to the list after a fill
 * is not found until the next one.
 */
#include "game/shop/CollectionList.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/TypeRegistry.h"
#include "game/shop/Collection.h"

namespace game {

void CollectionList::FillDictionary() const {
    collectionDictionary.clear();
    for (Collection* collection : collections) {
        if (!collection) continue;
        if (!collectionDictionary.emplace(collection->id, collection).second)
            engine::Debug::LogWarning("CollectionList has duplicate ID: " + std::to_string(collection->id));
    }
}

bool CollectionList::TryGet(int id, Collection*& collection) const {
    if (collectionDictionary.empty()) FillDictionary();
    auto it = collectionDictionary.find(id);
    // A miss writes null to the out parameter, replacing whatever the caller had there.
    collection = it == collectionDictionary.end() ? nullptr : it->second;
    return collection != nullptr;
}

void CollectionList::OnLoaded() { FillDictionary(); }

ZX_REGISTER(CollectionList, ZX_BASES(engine::Asset), collections);

}  // namespace game
