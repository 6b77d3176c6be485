#include "game/resources/ResCollectorComponent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(ResCollectorComponent, ZX_BASES(game::IComponent));

}  // namespace game
