#include "game/dormant/StaminaBarComponent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(StaminaBarComponent, ZX_BASES(game::IComponent));

}  // namespace game
