#include "game/machines/CharacterSpawnerComponent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(CharacterSpawnerComponent, ZX_BASES(game::IComponent));

}  // namespace game
