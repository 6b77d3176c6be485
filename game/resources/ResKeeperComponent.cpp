#include "game/resources/ResKeeperComponent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(ResKeeperComponent, ZX_BASES(game::IComponent));

}  // namespace game
