/*
 * Describes the four nested rule structs, and the MapRules asset that holds lists of them, to the
 * type registry field by field; it has no runtime logic of its own.
 */
#include "game/world/maps/MapRules.h"

#include "engine/core/TypeRegistry.h"
#include "game/common/KeyInt.h"
#include "game/machines/BuildingTag.h"
#include "game/progression/Upgrade.h"
#include "game/resources/ResItem.h"

namespace game {

ZX_REGISTER_AS(MapRules::UpgradeRule, "MapRules.UpgradeRule", ZX_NO_BASES, upgrade, minLevel, maxLevel,
               priceMultiplier);
ZX_REGISTER_AS(MapRules::MachineRule, "MapRules.MachineRule", ZX_NO_BASES, machineType, buildingTag, resItem);
ZX_REGISTER_AS(MapRules::BuildingRule, "MapRules.BuildingRule", ZX_NO_BASES, buildingTag, multiplierKey,
               buildPriceMultiplierIncrement);
ZX_REGISTER_AS(MapRules::EstateProduceRule, "MapRules.EstateProduceRule", ZX_NO_BASES, buildingTag, produceCount,
               produceInterval);
// Zero is within this bound. UpgradeRule gets no such bound, since its level fields use -1 to mean
// no limit.
ZX_NON_NEGATIVE(MapRules::EstateProduceRule, produceCount, produceInterval);
ZX_REGISTER(MapRules, ZX_BASES(engine::Asset), upgradeRules, machineRules, buildingRules, estateProduceRules);

}  // namespace game
