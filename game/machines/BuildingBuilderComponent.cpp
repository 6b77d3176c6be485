#include "game/machines/BuildingBuilderComponent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(BuildingBuilderComponent, ZX_BASES(game::IComponent));

}  // namespace game
