#include "game/machines/BuildingTransactorComponent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(BuildingTransactorComponent, ZX_BASES(game::IComponent));

}  // namespace game
