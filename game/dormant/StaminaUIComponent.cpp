/*
 * Registers the stamina-bar template holder with its single field.
 */
#include "game/dormant/StaminaUIComponent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(StaminaUIComponent, ZX_BASES(game::IComponent), staminaBarPrefab);

}  // namespace game
