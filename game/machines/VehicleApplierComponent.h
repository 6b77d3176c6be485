#pragma once
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"

namespace game {

struct VehicleApplierComponent : IComponent {};

class VehicleApplierComponentGroup : public ComponentGroup1<VehicleApplierComponentGroup, VehicleApplierComponent> {};

}  // namespace game
