#include "game/machines/CharacterMoveComponent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(CharacterMoveComponent, ZX_BASES(game::IComponent));

}  // namespace game
