#pragma once
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"

namespace game {

struct VehicleFuelComponent : IComponent {};

class VehicleFuelComponentGroup : public ComponentGroup1<VehicleFuelComponentGroup, VehicleFuelComponent> {};

}  // namespace game
