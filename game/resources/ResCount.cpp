/*
 * Registers both amount structs and their two fields with the type registry, with a non-negative
 * rule on count.
 */
#include "game/resources/ResCount.h"

#include "engine/core/TypeRegistry.h"
#include "game/resources/ResItem.h"

namespace game {

ZX_REGISTER(ResCount, ZX_NO_BASES, item, count);
ZX_NON_NEGATIVE(ResCount, count);
ZX_REGISTER(ResRuntime, ZX_NO_BASES, item, count);
ZX_NON_NEGATIVE(ResRuntime, count);

}  // namespace game
