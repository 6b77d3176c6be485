#include "game/dormant/PlayerSkinSwapperComponent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(PlayerSkinSwapperComponent, ZX_BASES(game::IComponent));

}  // namespace game
