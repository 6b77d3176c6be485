/*
 * Registers the polluter record with canInitiallyPollute as its one listed field.
 */
#include "game/world/pollution/PolluterComponent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(PolluterComponent, ZX_BASES(game::IComponent), canInitiallyPollute);

}  // namespace game
