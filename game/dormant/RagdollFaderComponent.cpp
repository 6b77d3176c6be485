#include "game/dormant/RagdollFaderComponent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(RagdollFaderComponent, ZX_BASES(game::IComponent));

}  // namespace game
