/*
 * Registers PlayerComponent with the type registry, exposing its `id` field.
 */
#include "game/world/player/PlayerComponent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(PlayerComponent, ZX_BASES(game::IComponent), id);

}  // namespace game
