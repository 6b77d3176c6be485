/*
 * Registers the UI coordinator's marker component with its one data field.
 */
#include "game/host/UICoordinatorComponent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(UICoordinatorComponent, ZX_BASES(game::IComponent), data);

}  // namespace game
