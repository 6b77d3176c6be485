#include "game/machines/ResConverterToKeeperComponent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(ResConverterToKeeperComponent, ZX_BASES(game::IComponent));

}  // namespace game
