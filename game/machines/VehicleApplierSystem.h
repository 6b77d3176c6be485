#pragma once
#include "game/framework/AGameSystem.h"

namespace game {

class VehicleApplierSystem : public AGameSystem {};

}  // namespace game
