#include "game/dormant/RagdollActivatorComponent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(RagdollActivatorComponent, ZX_BASES(game::IComponent));

}  // namespace game
