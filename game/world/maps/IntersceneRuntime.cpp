/*
 * Registers the runtime asset, listing isInitialLoad as its one field.
 */
#include "game/world/maps/IntersceneRuntime.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(IntersceneRuntime, ZX_BASES(engine::Asset), isInitialLoad);

}  // namespace game
