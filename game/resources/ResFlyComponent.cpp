#include "game/resources/ResFlyComponent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(ResFlyComponent, ZX_BASES(game::IComponent));

}  // namespace game
