#pragma once

namespace game {

// The machine kinds of a map; stored as these numbers.
enum class MachineType : int { A = 0, B = 1, C = 2, D = 3 };

}  // namespace game
