#include "game/machines/VehicleBulldozerComponent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(VehicleBulldozerComponent, ZX_BASES(game::IComponent));

}  // namespace game
