/*
 * Registers the level and the experience gathered inside it.
 */
#include "game/dormant/PlayerEXPHolderComponent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(PlayerEXPHolderComponent, ZX_BASES(game::IComponent), currentLevel, currentEXP);

}  // namespace game
