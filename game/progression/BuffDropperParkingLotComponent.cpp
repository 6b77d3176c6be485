#include "game/progression/BuffDropperParkingLotComponent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(BuffDropperParkingLotComponent, ZX_BASES(game::IComponent));

}  // namespace game
