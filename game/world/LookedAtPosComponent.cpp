/*
 * Registers the component with lookedAtPos as its one listed field.
 */
#include "game/world/LookedAtPosComponent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(LookedAtPosComponent, ZX_BASES(game::IComponent), lookedAtPos);

}  // namespace game
