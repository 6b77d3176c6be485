/*
 * Registers the building tag asset and marks its id as unique.
 */
#include "game/machines/BuildingTag.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(BuildingTag, ZX_BASES(engine::Asset), id);
ZX_UNIQUE_ID(BuildingTag, id);

}  // namespace game
