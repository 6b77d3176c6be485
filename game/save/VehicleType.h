#pragma once

namespace game {

// Stored in the save file as its number.
enum class VehicleType : int { None = 0, WreckingBall = 1, Excavator = 2, Bulldozer = 3 };

}  // namespace game
