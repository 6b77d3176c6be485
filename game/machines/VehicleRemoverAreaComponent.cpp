/*
 * Registers the component and its collider reference with the type registry.
 */
#include "game/machines/VehicleRemoverAreaComponent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(VehicleRemoverAreaComponent, ZX_BASES(game::IComponent), colliderProxy);

}  // namespace game
