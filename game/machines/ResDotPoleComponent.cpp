#include "game/machines/ResDotPoleComponent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(ResDotPoleComponent, ZX_BASES(game::IComponent));

}  // namespace game
