#pragma once

namespace game {

enum class IAPGrantID : int { DiamondDaily = 0, NoAds = 1, InfiniteFuel = 2, SpeedDrink = 3 };

}  // namespace game
