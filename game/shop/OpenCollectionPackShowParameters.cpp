/*
 * Fills the base preview's icon and title from a collection or an item, falling back to no icon
 * and an empty title on null; the raw pointer is kept, not owned.
 */
#include "game/shop/OpenCollectionPackShowParameters.h"

#include "game/resources/ResItem.h"
#include "game/shop/Collection.h"

namespace game {

PreviewCard_Collection::PreviewCard_Collection(game::Collection* collection, int count, int level)
    : PreviewCard(collection ? collection->icon : nullptr, collection ? collection->collectionName : std::string(),
                  count, level),
      collection_(collection) {}

PreviewCard_Res::PreviewCard_Res(game::ResItem* item, int count)
    : PreviewCard(item ? item->icon : nullptr, item ? item->itemName : std::string(), count, 0), item_(item) {}

}  // namespace game
