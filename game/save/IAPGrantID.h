/*
 * Keys the timed grants; a new enumerator also belongs in the ZX_ENUM_VALUES list.
 */
#pragma once
#include "engine/core/EnumValues.h"

namespace game {

enum class IAPGrantID : int { DiamondDaily = 0, NoAds = 1, InfiniteFuel = 2, SpeedDrink = 3 };
ZX_ENUM_VALUES(IAPGrantID, DiamondDaily, NoAds, InfiniteFuel, SpeedDrink);

}  // namespace game
