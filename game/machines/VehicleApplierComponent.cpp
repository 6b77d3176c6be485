#include "game/machines/VehicleApplierComponent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(VehicleApplierComponent, ZX_BASES(game::IComponent));

}  // namespace game
