/*
 * Registers the keeper's authored fields and finds an item's stack by comparing item pointers
 * along the list.
 */
#include "game/resources/ResKeeperComponent.h"

#include "engine/core/TypeRegistry.h"
#include "game/common/ColliderTriggerProxy.h"
#include "game/resources/ResItem.h"

namespace game {

ZX_REGISTER(ResKeeperComponent, ZX_BASES(game::IComponent), isSaveable, id, colliderProxy, resItemList, targetItems,
            collectPos, collectPosRandomRange, transferDuration, transferCooldownBetweenDuration, transferPosCurve,
            transferPosCurveExtraY, transferScaleCurve);
ZX_NON_NEGATIVE(ResKeeperComponent, transferDuration, transferCooldownBetweenDuration);

// The result points into currentItems, so adding or erasing a stack can invalidate it.
ResKeeperComponent::CurrentItem* ResKeeperComponent::FindItem(const ResItem* item) {
    for (CurrentItem& stack : currentItems)
        if (stack.item == item) return &stack;
    return nullptr;
}

const ResKeeperComponent::CurrentItem* ResKeeperComponent::FindItem(const ResItem* item) const {
    // The other overload writes nothing, so the cast merely lets both share one search.
    return const_cast<ResKeeperComponent*>(this)->FindItem(item);
}

}  // namespace game
