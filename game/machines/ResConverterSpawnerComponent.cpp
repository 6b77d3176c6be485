#include "game/machines/ResConverterSpawnerComponent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(ResConverterSpawnerComponent, ZX_BASES(game::IComponent));

}  // namespace game
