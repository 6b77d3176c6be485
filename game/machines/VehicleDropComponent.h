#pragma once
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"

namespace game {

struct VehicleDropComponent : IComponent {};

class VehicleDropComponentGroup : public ComponentGroup1<VehicleDropComponentGroup, VehicleDropComponent> {};

}  // namespace game
