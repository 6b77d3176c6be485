#include "game/resources/ResKeeperComponent.h"

#include "engine/core/TypeRegistry.h"
#include "game/resources/ResItem.h"

namespace game {

ZX_REGISTER(ResKeeperComponent, ZX_BASES(game::IComponent), targetItems);

}  // namespace game
