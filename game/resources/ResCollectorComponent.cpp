/*
 * Registers the collector and its settings types under their content names, and looks up held
 * items. Runtime state such as currentItems and the formulas is not among the registered fields.
 */
#include "game/resources/ResCollectorComponent.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/common/ColliderTriggerProxy.h"

namespace game {

ZX_REGISTER_AS(ResCollectorClasses::ResSaveSettings, "ResCollectorClasses.ResSaveSettings", ZX_NO_BASES, item,
               saveMode);
ZX_REGISTER_AS(ResCollectorFeatures::Feature, "ResCollectorFeatures.Feature", ZX_NO_BASES);
ZX_REGISTER(ResCollectorComponent, ZX_BASES(game::IComponent), isInitiallyActive, baseMaxCapacity, baseMaxWeight,
            delayDistanceMultiplier, resItemList, resSaveSettings, resMetaWeight, resMetaCapacity, collider,
            defaultCollectPos, features);
ZX_NON_NEGATIVE(ResCollectorComponent, baseMaxCapacity, baseMaxWeight);

// Compares item pointers in a linear scan. The result points into currentItems, so adding an entry
// can invalidate it.
ResRuntime* ResCollectorComponent::FindItem(const ResItem* item) {
    for (ResRuntime& entry : currentItems)
        if (entry.item == item) return &entry;
    return nullptr;
}

// Casting const away is harmless here because the shared lookup changes nothing.
const ResRuntime* ResCollectorComponent::FindItem(const ResItem* item) const {
    return const_cast<ResCollectorComponent*>(this)->FindItem(item);
}

}  // namespace game
