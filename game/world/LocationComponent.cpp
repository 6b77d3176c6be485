/*
 * Registers the component with its IComponent base and lists no fields.
 */
#include "game/world/LocationComponent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(LocationComponent, ZX_BASES(game::IComponent));

}  // namespace game
