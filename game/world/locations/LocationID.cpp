/*
 * Registers the fields of the location asset and declares its id field as a unique id.
 */
#include "game/world/locations/LocationID.h"

#include "engine/core/TypeRegistry.h"
#include "game/world/locations/LocationTag.h"

namespace game {

ZX_REGISTER(LocationID, ZX_BASES(engine::Asset), id, tags, displayName, dotColor, gpsIconColor, icon);
ZX_UNIQUE_ID(LocationID, id);

}  // namespace game
