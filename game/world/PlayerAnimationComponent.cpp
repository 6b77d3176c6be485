/*
 * Registers PlayerAnimationComponent with the type registry under IComponent, listing no fields.
 */
#include "game/world/PlayerAnimationComponent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(PlayerAnimationComponent, ZX_BASES(game::IComponent));

}  // namespace game
