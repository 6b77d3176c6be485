#pragma once
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"

namespace game {

struct VehicleBulldozerComponent : IComponent {};

class VehicleBulldozerComponentGroup : public ComponentGroup1<VehicleBulldozerComponentGroup, VehicleBulldozerComponent> {};

}  // namespace game
