/*
 * Registers PlayerInputComponent with the type registry under IComponent, listing no fields.
 */
#include "game/world/PlayerInputComponent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(PlayerInputComponent, ZX_BASES(game::IComponent));

}  // namespace game
