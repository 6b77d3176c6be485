/*
 * Registers dropCount, the experience handed over by one drop.
 */
#include "game/dormant/PlayerEXPDropperComponent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(PlayerEXPDropperComponent, ZX_BASES(game::IComponent), dropCount);

}  // namespace game
