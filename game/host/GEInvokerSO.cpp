/*
 * Registers the common action base, which concrete actions name in ZX_BASES.
 */
#include "game/host/GEInvokerSO.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(GEInvokerSO, ZX_BASES(engine::Asset));

}  // namespace game
