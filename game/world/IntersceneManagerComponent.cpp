/*
 * Registers the component with runtime as its one listed field.
 */
#include "game/world/IntersceneManagerComponent.h"

#include "engine/core/TypeRegistry.h"
#include "game/world/IntersceneRuntime.h"

namespace game {

ZX_REGISTER(IntersceneManagerComponent, ZX_BASES(game::IComponent), runtime);

}  // namespace game
