/*
 * Registers the canvas holder's default sign prefab by name.
 */
#include "game/machines/ResDotPoleUIComponent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(ResDotPoleUIComponent, ZX_BASES(game::IComponent), resDotPolePrefab);

}  // namespace game
