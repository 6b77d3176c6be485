#pragma once

namespace game {

struct MachineEvents {};

}  // namespace game
