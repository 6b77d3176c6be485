#include "game/machines/VehicleFuelComponent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(VehicleFuelComponent, ZX_BASES(game::IComponent));

}  // namespace game
