#include "game/machines/VehicleExcavatorComponent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(VehicleExcavatorComponent, ZX_BASES(game::IComponent));

}  // namespace game
