/*
 * Fills one rarity line by looking the rarity up in the display data list, then writing the icon
 * found, the count and the rarity's name to its widgets.
 */
#include "game/shop/CollectionDataView.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Graphic.h"
#include "game/shop/CollectionRarityDataList.h"

namespace game {

void CollectionDataView::SetCollectionData(Collection::RarityType rarity, int count) {
    const CollectionRarityData* data = nullptr;
    if (collectionRarityDataList)
        for (const CollectionRarityData* d : collectionRarityDataList->RarityDataList())
            if (d && d->Rarity() == rarity) {
                // The first match wins, so a later entry for the same rarity is ignored.
                data = d;
                break;
            }
    // An unassigned list ends here too, as if the rarity were not in it.
    if (!data) {
        engine::Debug::LogError(fmt::format("Rarity data not found for rarity: {}", RarityName(rarity)));
        return;
    }
    if (engine::Image* icon = collectionIcon.get()) icon->sprite = data->CardIcon();
    if (engine::Text* t = collectionCountText.get()) t->text = fmt::format("x {}", count);
    if (engine::Text* t = collectionNameText.get()) t->text = RarityName(rarity);
}

ZX_REGISTER(CollectionDataView, ZX_BASES(engine::Behaviour), collectionRarityDataList, collectionIcon,
            collectionCountText, collectionNameText);

}  // namespace game
