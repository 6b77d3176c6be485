#include "game/dormant/SelfExploderComponent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(SelfExploderComponent, ZX_BASES(game::IComponent));

}  // namespace game
