/*
 * Registers the sign record; targetPos and looks are left out as runtime state.
 */
#include "game/machines/StaticDotPoleComponent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(StaticDotPoleComponent, ZX_BASES(game::SignLookRecord, game::IComponent), text, iconImage);

}  // namespace game
