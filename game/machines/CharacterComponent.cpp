/*
 * Registers the character marker and its single field with the type registry.
 */
#include "game/machines/CharacterComponent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(CharacterComponent, ZX_BASES(game::IComponent), selfTargetType);

}  // namespace game
