/*
 * Registers the component's type, listing resKeeperEC but not the pile cached from it.
 */
#include "game/machines/ResConverterToKeeperComponent.h"

#include "engine/core/TypeRegistry.h"
#include "game/framework/EntityComponent.h"

namespace game {

ZX_REGISTER(ResConverterToKeeperComponent, ZX_BASES(game::IComponent), resKeeperEC);

}  // namespace game
