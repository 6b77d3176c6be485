#include "game/dormant/HealingAreaComponent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(HealingAreaComponent, ZX_BASES(game::IComponent));

}  // namespace game
