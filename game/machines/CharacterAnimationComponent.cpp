#include "game/machines/CharacterAnimationComponent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(CharacterAnimationComponent, ZX_BASES(game::IComponent));

}  // namespace game
