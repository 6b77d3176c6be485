/*
 * Registers the proxy with its entity reference as an authored field.
 */
#include "game/common/EntityComponentProxy.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(EntityComponentProxy, ZX_BASES(engine::Behaviour), entityComponent);

}  // namespace game
