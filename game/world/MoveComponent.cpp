/*
 * Registers MoveComponent with the type registry under its base IComponent, listing no fields.
 */
#include "game/world/MoveComponent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(MoveComponent, ZX_BASES(game::IComponent));

}  // namespace game
