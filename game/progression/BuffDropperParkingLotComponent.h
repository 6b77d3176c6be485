#pragma once
#include "game/framework/ComponentGroup.h"
#include "game/framework/IComponent.h"

namespace game {

struct BuffDropperParkingLotComponent : IComponent {};

class BuffDropperParkingLotComponentGroup : public ComponentGroup1<BuffDropperParkingLotComponentGroup, BuffDropperParkingLotComponent> {};

}  // namespace game
