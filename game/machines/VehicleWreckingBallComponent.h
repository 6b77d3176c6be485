#pragma once
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"

namespace game {

struct VehicleWreckingBallComponent : IComponent {};

class VehicleWreckingBallComponentGroup : public ComponentGroup1<VehicleWreckingBallComponentGroup, VehicleWreckingBallComponent> {};

}  // namespace game
