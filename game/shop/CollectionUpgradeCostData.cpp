/*
 * Registers the upgrade cost asset and its entries with the type registry, marking an entry's copy
 * count non-negative.
 */
#include "game/shop/CollectionUpgradeCostData.h"

#include "engine/core/TypeRegistry.h"
#include "game/resources/ResItem.h"

namespace game {

ZX_REGISTER(CollectionUpgradeCostDataItem, ZX_NO_BASES, count, cost);
ZX_NON_NEGATIVE(CollectionUpgradeCostDataItem, count);
ZX_REGISTER(CollectionUpgradeCostData, ZX_BASES(engine::Asset), upgradeCostDataItems);

}  // namespace game
