/*
 * Registers the building record's tag and pivot with the type registry.
 */
#include "game/machines/BuildingComponent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(BuildingComponent, ZX_BASES(game::IComponent), buildingTag, buildingPivotPos);

}  // namespace game
