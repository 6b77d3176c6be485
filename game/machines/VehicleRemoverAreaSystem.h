#pragma once
#include "game/framework/AGameSystem.h"

namespace game {

class VehicleRemoverAreaSystem : public AGameSystem {};

}  // namespace game
