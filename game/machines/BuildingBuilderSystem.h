#pragma once
#include "game/framework/AGameSystem.h"

namespace game {

class BuildingBuilderSystem : public AGameSystem {};

}  // namespace game
