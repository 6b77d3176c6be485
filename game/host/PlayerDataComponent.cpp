/*
 * Registers the player's record as a component, without listing its two counters.
 */
#include "game/host/PlayerDataComponent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(PlayerDataComponent, ZX_BASES(game::IComponent));

}  // namespace game
