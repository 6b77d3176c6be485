/*
 * Registers the canvas holder record with its default sign template.
 */
#include "game/machines/StaticDotPoleUIComponent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(StaticDotPoleUIComponent, ZX_BASES(game::IComponent), defaultDotPolePrefab);

}  // namespace game
