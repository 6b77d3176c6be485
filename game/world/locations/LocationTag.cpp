/*
 * Registers LocationTag as an engine asset with tagID as field.
 */
#include "game/world/locations/LocationTag.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(LocationTag, ZX_BASES(engine::Asset), tagID);

}  // namespace game
