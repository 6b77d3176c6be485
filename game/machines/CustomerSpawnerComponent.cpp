#include "game/machines/CustomerSpawnerComponent.h"

#include "engine/core/TypeRegistry.h"

namespace game {

ZX_REGISTER(CustomerSpawnerComponent, ZX_BASES(game::IComponent));

}  // namespace game
