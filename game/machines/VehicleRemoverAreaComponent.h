#pragma once
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"

namespace game {

struct VehicleRemoverAreaComponent : IComponent {};

class VehicleRemoverAreaComponentGroup : public ComponentGroup1<VehicleRemoverAreaComponentGroup, VehicleRemoverAreaComponent> {};

}  // namespace game
