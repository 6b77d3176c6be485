#include "game/resources/ResDropDisplayerComponent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(ResDropDisplayerComponent, ZX_BASES(game::IComponent));

}  // namespace game
