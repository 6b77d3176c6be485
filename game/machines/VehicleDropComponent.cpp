#include "game/machines/VehicleDropComponent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(VehicleDropComponent, ZX_BASES(game::IComponent));

}  // namespace game
