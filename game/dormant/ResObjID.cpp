/*
 * Registers the resource kind asset's fields with the type registry.
 */
#include "game/dormant/ResObjID.h"

#include "engine/core/TypeRegistry.h"
#include "game/dormant/ResObjTag.h"

namespace game {

ZX_REGISTER(ResObjID, ZX_BASES(engine::Asset), id, tags);

}  // namespace game
