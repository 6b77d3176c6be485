#pragma once
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"

namespace game {

struct VehicleExcavatorComponent : IComponent {};

class VehicleExcavatorComponentGroup : public ComponentGroup1<VehicleExcavatorComponentGroup, VehicleExcavatorComponent> {};

}  // namespace game
