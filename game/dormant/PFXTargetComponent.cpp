/*
 * Registers the starting flag and attachment points; isActive is set at entity set-up.
 */
#include "game/dormant/PFXTargetComponent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(PFXTargetComponent, ZX_BASES(game::IComponent), isInitiallyActive, pos);

}  // namespace game
