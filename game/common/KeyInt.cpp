/*
 * Registers the key asset with its integer as its field.
 */
#include "game/common/KeyInt.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(KeyInt, ZX_BASES(engine::Asset), key);

}  // namespace game
