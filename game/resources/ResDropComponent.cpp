#include "game/resources/ResDropComponent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(ResDropComponent, ZX_BASES(game::IComponent));

}  // namespace game
