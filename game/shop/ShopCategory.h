#pragma once
#include "engine/core/EnumValues.h"

namespace game {

// The category a shop entry is listed in. A category without display data (Hide) shows nothing.
enum class ShopCategory : int {
    Hide = -1,
    Pack = 0,
    NoAds = 1,
    Vehicle = 2,
    NoAdsPlusVehicle = 3,
    EnergyDrink = 4,
    Diamond = 5,
    CardPack = 6,
    Money = 7,
    Battery = 8,
    Gasoline = 9,
    AdReward = 10,
    Ability = 11,
};
ZX_ENUM_VALUES(ShopCategory, Hide, Pack, NoAds, Vehicle, NoAdsPlusVehicle, EnergyDrink, Diamond, CardPack, Money,
               Battery, Gasoline, AdReward, Ability);

}  // namespace game
