#include "game/machines/CollideToVFXComponent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(CollideToVFXComponent, ZX_BASES(game::IComponent));

}  // namespace game
