#pragma once
#include "game/framework/AGameSystem.h"

namespace game {

class BuildingSystem : public AGameSystem {};

}  // namespace game
