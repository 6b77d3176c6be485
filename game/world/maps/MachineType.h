#pragma once
#include "engine/core/EnumValues.h"

namespace game {

// The machine kinds of a map; stored as these numbers.
enum class MachineType : int { A = 0, B = 1, C = 2, D = 3 };
ZX_ENUM_VALUES(MachineType, A, B, C, D);

}  // namespace game
