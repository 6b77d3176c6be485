#include "game/dormant/HealthComponent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(HealthComponent, ZX_BASES(game::IComponent));

}  // namespace game
