/*
 * Registers the resurrector's cooldown and return point by name, and declares the cooldown
 * non-negative.
 */
#include "game/dormant/ResurrectorComponent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(ResurrectorComponent, ZX_BASES(game::IComponent), cooldownDuration, resurrectPos);
ZX_NON_NEGATIVE(ResurrectorComponent, cooldownDuration);

}  // namespace game
