#include "game/dormant/UpgradeDotPoleComponent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(UpgradeDotPoleComponent, ZX_BASES(game::IComponent));

}  // namespace game
