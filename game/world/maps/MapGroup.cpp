/*
 * Registers the map group asset and declares its id unique.
 */
#include "game/world/maps/MapGroup.h"

#include "engine/core/TypeRegistry.h"
#include "game/world/maps/Map.h"

namespace game {

ZX_REGISTER(MapGroup, ZX_BASES(engine::Asset), id, maps);
ZX_UNIQUE_ID(MapGroup, id);

}  // namespace game
