#include "game/shop/CollectorComponent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(CollectorComponent, ZX_BASES(game::IComponent));

}  // namespace game
