#include "game/dormant/HealthBarComponent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(HealthBarComponent, ZX_BASES(game::IComponent));

}  // namespace game
