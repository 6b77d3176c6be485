/*
 * Registers the dropper record with its prefab field under the type's own name.
 */
#include "game/resources/DynamicResDropperComponent.h"

#include "engine/core/TypeRegistry.h"
#include "game/framework/EntityComponent.h"

namespace game {

ZX_REGISTER(DynamicResDropperComponent, ZX_BASES(game::IComponent), dynamicPropPrefab);

}  // namespace game
