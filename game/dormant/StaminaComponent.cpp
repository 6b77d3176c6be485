/*
 * Registers the stamina settings together with the current stamina, and declares the base maximum
 * non-negative.
 */
#include "game/dormant/StaminaComponent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(StaminaComponent, ZX_BASES(game::IComponent), baseMaxStamina, isInitiallyShowStaminaBar, staminaBarPrefab,
            staminaBarPos, currentStamina);
ZX_NON_NEGATIVE(StaminaComponent, baseMaxStamina);

}  // namespace game
