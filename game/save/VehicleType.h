#pragma once
#include "engine/core/EnumValues.h"

namespace game {

// Stored in the save file as its number.
enum class VehicleType : int { None = 0, WreckingBall = 1, Excavator = 2, Bulldozer = 3 };
ZX_ENUM_VALUES(VehicleType, None, WreckingBall, Excavator, Bulldozer);

}  // namespace game
