/*
 * Registers the component with its IComponent base and lists no fields.
 */
#include "game/world/BranchActivatorComponent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(BranchActivatorComponent, ZX_BASES(game::IComponent));

}  // namespace game
